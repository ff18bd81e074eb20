/*
 * Taps a widget at its rectangle's screen centre, or returns false without tapping when it has no
 * RectTransform.
 */
#include "platform/headless/HeadlessHost.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace woffin {

bool HeadlessHost::TapAt(const GameObject& widget, float dt) {
  const RectTransform* rt = widget.GetComponent<RectTransform>();
  if (rt == nullptr) return false;
  TapAt(rt->ScreenCentre(), dt);
  return true;
}

}  // namespace woffin
