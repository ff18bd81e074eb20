/*
 * Builds tweens for canvas elements and converts between canvas points and anchored positions; a
 * point found by AnchoredPositionAt can serve as the end of JumpAnchored. The jump and the count
 * run on a shared value that their setter stores and their getter reads back, while the fade works
 * on the group's own alpha.
 */
#include "ui/UiMotion.h"

#include <memory>

#include "platform/scene/GameObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace woffin {

Vector2 CanvasPositionOf(const RectTransform& target) { return target.LocalToCanvas().Apply({0, 0}); }

// Corrects the current position: the canvas distance still to go is turned into the parent's units
// and added to it. Under a parent scaled by 2, a point 10 canvas units to the right adds 5. The
// parent's scale must not be zero, or there is no inverse.
Vector2 AnchoredPositionAt(const RectTransform& element, Vector2 canvasPoint) {
  const Vector2 now = CanvasPositionOf(element);
  Affine2 parent;
  if (const RectTransform* p = element.parentRect()) parent = p->LocalToCanvas();
  parent.tx = parent.ty = 0;  // only the parent's scale and rotation turn canvas offsets around
  const Vector2 delta = parent.Inverse().Apply({canvasPoint.x - now.x, canvasPoint.y - now.y});
  const Vector2 anchored = element.anchoredPosition();
  return {anchored.x + delta.x, anchored.y + delta.y};
}

Tween JumpAnchored(RectTransform& element, Vector2 end, float height, float duration) {
  // Shared with OnStart, which overwrites it, so a tween that starts late leaves from where the
  // element is by then.
  auto start = std::make_shared<Vector2>(element.anchoredPosition());
  RectTransform* rt = &element;
  auto progress = std::make_shared<float>(0.0f);
  return Tweens::To<float>(
             element.gameObject(), [progress] { return *progress; },
             [rt, start, end, height, progress](float t) {
               *progress = t;
               // A parabola, zero at both ends and highest at t = 0.5: with height 100, t = 0.25
               // gives 4 * 100 * 0.25 * 0.75 = 75.
               const float arc = 4 * height * t * (1 - t);
               rt->SetAnchoredPosition({start->x + (end.x - start->x) * t, start->y + (end.y - start->y) * t + arc});
             },
             1.0f, duration)
      .SetEase(Ease::Linear)
      .OnStart([rt, start, progress] {
        *start = rt->anchoredPosition();
        *progress = 0;
      });
}

Tween FadeGroup(CanvasGroup& group, float end, float duration) {
  CanvasGroup* g = &group;
  return Fade(group, [g] { return g->alpha(); }, [g](float a) { g->SetAlpha(a); }, end, duration);
}

// The tween is bound to `target` but writes through the raw `text` pointer, so the label must live
// as long as the count runs.
Tween CountText(const Object& target, Text* text, int from, int to, float duration, const std::string& prefix) {
  auto value = std::make_shared<int>(from);
  return Tweens::To<int>(
      target, [value] { return *value; },
      [value, text, prefix](int v) {
        *value = v;
        if (text != nullptr) text->SetText(prefix + std::to_string(v));
      },
      to, duration);
}

}  // namespace woffin
