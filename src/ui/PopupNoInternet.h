#pragma once
// The no-internet popup, which the skin-progress reward opens instead of moving on when the
// device has no network (under the remote switch "enableNoInternet"). Each activation fades it in
// from nothing and lets its body spring to full size; its close button fades and shrinks it away, then
// deactivates it. Closing while it still opens is safe: the button is disabled at once and the
// closing sequence replaces the opening one.

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/scene/Transform.h"

namespace woffin {

class PopupNoInternet : public Component {
 public:
  static constexpr float kFadeIn = 0.5f, kGrow = 1.0f;
  static constexpr float kFadeOut = 0.25f, kShrink = 0.5f;

  Ref<GameObject> mainContent;  // the body that scales
  Ref<Button> btnClose;

  void OnEnable() override;
  void OnDisable() override;
  void CloseObject();

 private:
  CanvasGroup* Group();
  void KillSequence();
  Sequence sequence_;
  bool hasSequence_ = false;
};

}  // namespace woffin
