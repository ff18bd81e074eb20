/*
 * Binds the close button only while the panel is enabled; Close hides the panel before raising
 * Closed, so listeners find it already inactive.
 */
#include "ui/StandInPanel.h"

#include "platform/scene/GameObject.h"
#include "ui/UiSound.h"

namespace woffin {

void StandInPanel::ShowPanel() { gameObject().SetActive(true); }

void StandInPanel::Close() {
  PlayClickSound();
  gameObject().SetActive(false);
  Closed.Invoke();
}

void StandInPanel::OnEnable() {
  if (closeButton) closeButton->onClick() += Delegate<>::Bind(this, &StandInPanel::Close);
}

void StandInPanel::OnDisable() {
  if (closeButton) closeButton->onClick() -= Delegate<>::Bind(this, &StandInPanel::Close);
}

}  // namespace woffin
