/*
 * Works out afresh on each call whether the button may react, and makes both clicks and the
 * reported state depend on that answer.
 */
#include "platform/ui/Button.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/CanvasGroup.h"

namespace woffin {

bool Button::IsInteractable() const {
  return interactable_ && isActiveAndEnabled() && CanvasGroup::On(gameObject()).interactable;
}

void Button::Click() {
  if (IsInteractable()) onClick_.Invoke();
}

ButtonState Button::state() const {
  // Asked before pressed_, so a button switched off in mid-press reports Disabled.
  if (!IsInteractable()) return ButtonState::Disabled;
  return pressed_ ? ButtonState::Pressed : ButtonState::Normal;
}

}  // namespace woffin
