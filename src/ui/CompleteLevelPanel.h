#pragma once
// The level-complete screen: it counts up the win's reward (30 coins, 50 on a bonus level whose
// number is a multiple of 10), offers to multiply it by a rewarded advert, flies coin images to
// the coin counter, and ends by crediting the coins through the overlay and opening the
// skin-progress panel, from which the player goes on to the next level.
//
// Opening runs each time the panel's object is shown, closing each time it is hidden; the hub
// shows it after its delay (UIHandler::ChangeCompletePanelState). Built with the adverts it asks
// (which must outlive it); opening the shop from it hides the rectangle banner.

#include <vector>

#include "gameplay/WinReward.h"
#include "platform/events/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/UiAdverts.h"
#include <any>

namespace woffin {

class GetSkinPanel;
class UIHandler;
class ShopPanel;
class PopupRate;

class CompleteLevelPanel : public Component {
 public:
  static constexpr int kRateEvery = 15;
  static constexpr float kCountDelay = 0.5f;
  static constexpr float kCountDuration = 0.75f;
  static constexpr float kContinueAfter = 4;
  static constexpr float kContinueGrow = 0.5f;
  static constexpr float kMultiplyCount = 1.25f;
  static constexpr float kFlyAfterMultiply = 0.5f;
  static constexpr float kCoinJump = 0.2f;  // world units
  static constexpr float kCoinFlight = 0.4f;
  static constexpr float kCoinStagger = 0.05f;
  static constexpr float kTotalCountDelay = 0.35f;
  static constexpr float kTotalCountPerCoin = 0.15f;
  static constexpr float kEndFade = 1;

  explicit CompleteLevelPanel(IUiAdverts& adverts) : adverts_(adverts) {}

  Ref<UIHandler> uIHandler;
  Ref<RectTransform> TargetCoinPosition;
  Ref<Text> bonusCoinText;
  Ref<Text> totalCoinText;
  std::vector<Ref<RectTransform>> flyingCoins;
  float _fadeDuration = 0.2f;
  Ref<CanvasGroup> _canvasGroup;
  Event<> OpenedCompletePanel;
  int CoinCollect = kWinReward;
  bool onAction = false;
  Ref<GetSkinPanel> skinPanel;
  Ref<ShopPanel> shopPanel;
  int bonusMultiplier = 2;
  Ref<Text> multiCoinText;
  Ref<PopupRate> popupRate;
  Ref<Button> _taptoContinue;
  Ref<GameObject> btnUpperCoin;

  void OnEnable() override;
  void OnDisable() override;

  void Show();
  void ShowContinue();
  void X2Coin();
  void FlyingCoin();
  // `count` coin images for a flight: the hidden images of the pool in order, then copies of the
  // first one under the same parent when too few are hidden (copies are not pool members).
  std::vector<RectTransform*> GetPool(int count);
  void ResetPool();
  void NextLevelAction();
  void UpdateCoin(int delta);
  void OpenShop();
  // A multiplier drawn like the opening's: 4 (21 %), 3 (30 %) or 2 (49 %).
  static int GetRandom();
  // The multiplier of a draw r in 0..99.
  static int MultiplierOf(int r);

 private:
  void OnCoinChange(const std::any& param);
  Routine ShowContinueLater();
  Routine FlyAfterMultiply();
  Routine EndLater(float seconds);
  void SetBonusText(int value);

  IUiAdverts& adverts_;
  std::vector<Ref<RectTransform>> copies_;
};

}  // namespace woffin
