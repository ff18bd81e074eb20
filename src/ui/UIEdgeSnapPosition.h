#pragma once
// A slide-in mover for a button at a screen edge (a plain object, not a component): it remembers
// where the button is shown and where it hides (an offset in units of its own size), snaps to
// either, or moves there with a tween.

#include "platform/math/Vector3.h"
#include "platform/scene/Ref.h"
#include "platform/tween/Tween.h"
#include "platform/ui/RectTransform.h"

namespace woffin {

class UIEdgeSnapPosition {
 public:
  // showPosition = the widget's anchored position now; hidePosition = offset times its size on
  // each axis whose offset is not 0, the show position on the others.
  UIEdgeSnapPosition(RectTransform& rectTransform, Vector2 offset);

  void SetPositionVisibility(bool visible);
  Tween Show(float duration, float delay, bool doKill);
  Tween Hide(float duration, float delay, bool doKill);

  Ref<RectTransform> target;
  Vector2 showPosition;
  Vector2 hidePosition;

 private:
  Tween MoveTo(Vector2 position, float duration, float delay, bool doKill);
};

}  // namespace woffin
