#include "drivers/ScreenButtons.h"

#include <memory>

#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"

namespace woffin {

namespace {

// Whether a tween is moving this object or one of its components (a fade, a pop, a slide).
bool Animating(const GameObject& go, const TweenManager* tweens) {
  if (tweens == nullptr) return false;
  if (tweens->IsTweening(go) || tweens->IsTweening(go.transform())) return true;
  for (const std::unique_ptr<Component>& component : go.components())
    if (component && tweens->IsTweening(*component)) return true;
  return false;
}

}  // namespace

Button* LiveButton(GameObject* panel, const char* path) {
  if (panel == nullptr || !panel->activeInHierarchy() || CanvasGroup::On(*panel).alpha < 1) return nullptr;
  GameObject* go = panel->Find(path);
  if (go == nullptr || !go->activeInHierarchy()) return nullptr;
  // Settled: from the button up to the panel, everything at full size and nothing on its way in
  // or out (a fade that has only just begun still shows the panel whole).
  const TweenManager* tweens = TweenManager::Find(panel->engine());
  for (const GameObject* at = go;; at = at->parentObject()) {
    if (at == nullptr || at->transform().localScale().x < 1 || Animating(*at, tweens)) return nullptr;
    if (at == panel) break;
  }
  Button* button = go->GetComponent<Button>();
  return button != nullptr && button->IsInteractable() ? button : nullptr;
}

}  // namespace woffin
