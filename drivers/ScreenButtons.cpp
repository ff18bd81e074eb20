#include "drivers/ScreenButtons.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"

namespace woffin {

Button* LiveButton(GameObject* panel, const char* path) {
  if (panel == nullptr || !panel->activeInHierarchy() || CanvasGroup::On(*panel).alpha < 1) return nullptr;
  GameObject* go = panel->Find(path);
  if (go == nullptr || !go->activeInHierarchy() || go->transform().localScale().x < 1) return nullptr;
  Button* button = go->GetComponent<Button>();
  return button != nullptr && button->IsInteractable() ? button : nullptr;
}

}  // namespace woffin
