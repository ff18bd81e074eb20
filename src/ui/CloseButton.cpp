/*
 * Awake caches the button, then OnEnable and OnDisable add and remove the same binding on it; a
 * missing button or window is skipped.
 */
#include "ui/CloseButton.h"

#include "platform/scene/GameObject.h"

namespace woffin {

void CloseButton::Awake() { closeButton = gameObject().GetComponent<Button>(); }

void CloseButton::OnEnable() {
  if (closeButton) closeButton->onClick() += Delegate<>::Bind(this, &CloseButton::Close);
}

void CloseButton::OnDisable() {
  if (closeButton) closeButton->onClick() -= Delegate<>::Bind(this, &CloseButton::Close);
}

void CloseButton::Close() {
  if (disableWindow) disableWindow->gameObject().SetActive(false);
}

}  // namespace woffin
