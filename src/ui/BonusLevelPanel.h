#pragma once
// The bonus-level offer: a rewarded advert makes the next level a bonus level; declining plays a
// normal one. Either way the panel fades out and runs `_closeAction` once (the step that spawns
// the next level). Built with the adverts it asks (which must outlive it).

#include <functional>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/CanvasGroup.h"
#include "ui/UiAdverts.h"

namespace woffin {

class BonusLevelPanel : public Component {
 public:
  static constexpr float kFade = 0.75f;
  static constexpr float kCloseAfterReward = 0.25f;

  explicit BonusLevelPanel(IUiAdverts& adverts) : adverts_(adverts) {}

  std::function<void()> _closeAction;
  Ref<CanvasGroup> _canvasGroup;
  bool isonclick = false;  // closing

  void OnEnable() override;
  void Show();
  // Bound to the play-bonus button.
  void WatchAds();
  // Bound to the decline button; ignored while closing.
  void Close();

 private:
  Routine CloseLater();

  IUiAdverts& adverts_;
};

}  // namespace woffin
