#pragma once
// Motions of UI elements that the tween facility has only for world objects: a jump of an
// element's anchored position, the anchored position that puts an element over a point of
// another element, a canvas group's fade and a counting label.

#include <string>

#include "platform/math/Vector3.h"
#include "platform/tween/Tween.h"

namespace woffin {

class CanvasGroup;
class Object;
class RectTransform;
class Text;

// The anchored position at which `element`'s pivot lies on `canvasPoint` (canvas units).
Vector2 AnchoredPositionAt(const RectTransform& element, Vector2 canvasPoint);
// Where `target`'s pivot lies on the canvas.
Vector2 CanvasPositionOf(const RectTransform& target);

// One arc from the element's anchored position (read when the tween starts) to `end`, rising
// `height` canvas units above the straight line at its middle; bound to the element's object.
Tween JumpAnchored(RectTransform& element, Vector2 end, float height, float duration);

// Fades `group`'s opacity to `end` over `duration`; bound to the group.
Tween FadeGroup(CanvasGroup& group, float end, float duration);

// Counts the number shown in `text` from `from` to `to` over `duration`, in plain decimal after
// `prefix`; bound to `target`. Without a text only the count runs (its start and end callbacks).
Tween CountText(const Object& target, Text* text, int from, int to, float duration, const std::string& prefix = "");

}  // namespace woffin
