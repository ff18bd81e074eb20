/*
 * Adds the sound handler when enabled and removes the same binding when disabled, so showing the
 * object repeatedly does not stack handlers.
 */
#include "ui/ButtonClick.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "ui/UiSound.h"

namespace woffin {

void ButtonClick::OnEnable() {
  if (auto* button = gameObject().GetComponent<Button>()) button->onClick() += Delegate<>::Bind(this, &ButtonClick::OnClick);
}

void ButtonClick::OnDisable() {
  if (auto* button = gameObject().GetComponent<Button>()) button->onClick() -= Delegate<>::Bind(this, &ButtonClick::OnClick);
}

void ButtonClick::OnClick() { PlayClickSound(); }

}  // namespace woffin
