/*
 * Works out both resting positions once, in the constructor, so a later change of the widget's
 * size or layout does not move them. Show and Hide share MoveTo.
 */
#include "ui/UIEdgeSnapPosition.h"

#include "platform/tween/Tweens.h"

namespace woffin {

UIEdgeSnapPosition::UIEdgeSnapPosition(RectTransform& rectTransform, Vector2 offset) : target(&rectTransform) {
  showPosition = rectTransform.anchoredPosition();
  const Rect r = rectTransform.rect();
  // The result is an anchored position in itself, not added to showPosition: an offset of -1.5 on
  // a width of 200 gives x = -300.
  hidePosition.x = offset.x != 0 ? offset.x * r.width : showPosition.x;
  hidePosition.y = offset.y != 0 ? offset.y * r.height : showPosition.y;
}

void UIEdgeSnapPosition::SetPositionVisibility(bool visible) {
  if (target) target->SetAnchoredPosition(visible ? showPosition : hidePosition);
}

Tween UIEdgeSnapPosition::Show(float duration, float delay, bool doKill) {
  return MoveTo(showPosition, duration, delay, doKill);
}

Tween UIEdgeSnapPosition::Hide(float duration, float delay, bool doKill) {
  return MoveTo(hidePosition, duration, delay, doKill);
}

Tween UIEdgeSnapPosition::MoveTo(Vector2 position, float duration, float delay, bool doKill) {
  RectTransform* rt = target.get();
  if (rt == nullptr) return {};
  // Without this, an earlier move of the same rect could keep running against the new one.
  if (doKill) Tweens::Kill(*rt);
  return AnchorMove(*rt, [rt] { return rt->anchoredPosition(); }, [rt](Vector2 p) { rt->SetAnchoredPosition(p); },
                    position, duration)
      .SetDelay(delay);
}

}  // namespace woffin
