/*
 * Folds the enabled groups from an object up to its root into one effect, computed on each call;
 * alphas of 0.5 and 0.5 give 0.25.
 */
#include "platform/ui/CanvasGroup.h"

#include "platform/scene/GameObject.h"

namespace woffin {

CanvasGroup::Effect CanvasGroup::On(const GameObject& object) {
  Effect effect;
  for (const GameObject* go = &object; go != nullptr; go = go->parentObject()) {
    for (const CanvasGroup* group : go->GetComponents<CanvasGroup>()) {
      // A disabled group is passed over, but the walk still reaches those above it.
      if (!group->enabled()) continue;
      effect.alpha *= group->alpha_;
      effect.interactable = effect.interactable && group->interactable_;
      effect.blocksRaycasts = effect.blocksRaycasts && group->blocksRaycasts_;
    }
  }
  return effect;
}

}  // namespace woffin
