/*
 * Gives a popup's backdrop its oversized rectangle and press-catching image, and answers whether
 * such a backdrop is showing. The answer comes from walking the canvases' hierarchies at each
 * call, so there is no counter to keep in step.
 */
#include "platform/ui/ModalDimmer.h"

#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace woffin {

void ModalDimmer::Awake() {
  RectTransform* rt = gameObject().GetComponent<RectTransform>();
  if (rt == nullptr) rt = &gameObject().AddComponent<RectTransform>();
  // Past every edge, so that a popup scaled or moved by its animation still covers the screen.
  rt->Stretch();
  rt->SetSizeDelta({4000, 4000});
  Image* image = gameObject().GetComponent<Image>();
  if (image == nullptr) {
    image = &gameObject().AddComponent<Image>();
    image->SetColor(kDefaultColor);
  }
  // Set on an existing image too, whose own colour is kept.
  image->SetRaycastTarget(true);
}

bool ModalDimmer::AnyShown(Engine& engine) {
  for (Canvas* canvas : Canvas::AllInDrawOrder(engine)) {
    bool found = false;
    canvas->gameObject().ForEachInHierarchy(
        [&](GameObject& go) {
          // The walk cannot be cut short from here, so later objects are passed over once one is
          // found.
          if (found) return;
          if (const ModalDimmer* dimmer = go.GetComponent<ModalDimmer>(); dimmer && dimmer->isActiveAndEnabled())
            found = true;
        },
        false);
    if (found) return true;
  }
  return false;
}

}  // namespace woffin
