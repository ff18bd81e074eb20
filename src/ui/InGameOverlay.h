#pragma once
// The bar over a level: the level label (or the bonus-level label), the coin counter with its
// animated count, and a button that pays 50 coins for a rewarded advert. `UpdateCoin` and
// `UpdateCoinNoAnim` are how other screens credit coins and refresh the counter; it is the
// levels' coin counter (gameplay/CoinCounter.h), which coin blocks pay through. Built with the
// adverts its button asks (which must outlive it).

#include "gameplay/CoinCounter.h"
#include "localisation/LevelCaption.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Text.h"
#include "ui/UiAdverts.h"

namespace woffin {

class UIHandler;

class InGameOverlay : public CoinCounter, public ILevelCaption {
 public:
  static constexpr float kCountDuration = 0.75f;
  static constexpr int kAdvertCoins = 50;

  static inline Ref<InGameOverlay> Instance;

  explicit InGameOverlay(IUiAdverts& adverts) : adverts_(adverts) {}

  Ref<Text> _text;
  Ref<Text> _coinText;
  Ref<UIHandler> _ui;  // declared; not used
  Ref<GameObject> removeads_btn;
  int _index = 0;

  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void OnDestroy() override;

  void SetLevelText();
  void ChangeLevelIndexText();
  // A change of language rebuilds the level label.
  void RefreshLevelCaption() override { ChangeLevelIndexText(); }
  void UpdateCoin(int delta);
  void UpdateCoinNoAnim(int delta) override;
  void WatchAds();

 private:
  IUiAdverts& adverts_;
  Tween count_;
  int shown_ = 0;
};

}  // namespace woffin
