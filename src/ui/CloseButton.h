#pragma once
// A button that hides a window: while enabled, a click on the button of its own object hides the
// object of `disableWindow`.

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"

namespace woffin {

class CloseButton : public Component {
 public:
  Ref<RectTransform> disableWindow;
  Ref<Button> closeButton;  // found on its own object when created

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Close();
};

}  // namespace woffin
