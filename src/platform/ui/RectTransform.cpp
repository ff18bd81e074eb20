/*
 * Computes a UI element's rectangle and its map to canvas units from the stored anchors, pivot,
 * offsets and the object's transform. Both rect and LocalToCanvas recurse through parentRect up to
 * a root and cache nothing, so a change to a parent shows in the next call. The centre and hit
 * queries build on those two.
 */
#include "platform/ui/RectTransform.h"

#include <cmath>
#include <numbers>

#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"

namespace woffin {

Affine2 Affine2::Inverse() const {
  const float det = a * d - b * c;
  if (std::fabs(det) < 1e-12f) return {};
  const float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
  // The translation is the original one sent through the inverted matrix and negated, so that the
  // two maps cancel.
  return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
}

void RectTransform::Stretch() {
  anchorMin_ = {0, 0};
  anchorMax_ = {1, 1};
  sizeDelta_ = {0, 0};
  anchoredPosition_ = {0, 0};
}

RectTransform* RectTransform::parentRect() const {
  // A Canvas ends the chain even when its object has a parent, so a nested canvas is sized and
  // placed as a root.
  if (gameObject().GetComponent<Canvas>() != nullptr) return nullptr;
  GameObject* parent = gameObject().parentObject();
  return parent ? parent->GetComponent<RectTransform>() : nullptr;
}

Rect RectTransform::rect() const {
  Vector2 size = sizeDelta_;
  if (const RectTransform* parent = parentRect()) {
    const Rect p = parent->rect();
    // Anchors 0 to 1 in a 1080-wide parent with a size delta of -40 give 1040.
    size.x += (anchorMax_.x - anchorMin_.x) * p.width;
    size.y += (anchorMax_.y - anchorMin_.y) * p.height;
  } else if (gameObject().GetComponent<Canvas>() != nullptr) {
    const Engine& engine = gameObject().engine();
    size = Canvas::SizeOn(engine.screenWidth(), engine.screenHeight());
  }
  return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

Vector2 RectTransform::CanvasCentre() const {
  const Rect r = rect();
  return LocalToCanvas().Apply({r.x + r.width / 2, r.y + r.height / 2});
}

Vector2 RectTransform::ScreenCentre() const {
  const Engine& engine = gameObject().engine();
  return Canvas::CanvasToScreen(CanvasCentre(), engine.screenWidth(), engine.screenHeight());
}

Affine2 RectTransform::LocalToCanvas() const {
  Affine2 parentMap;
  Vector2 pivotInParent;
  if (const RectTransform* parent = parentRect()) {
    parentMap = parent->LocalToCanvas();
    const Rect p = parent->rect();
    // The pivot's share of the anchor box: anchors 0.2 and 0.6 with pivot 0.5 give 0.4 of the
    // parent's width.
    const float refX = anchorMin_.x + (anchorMax_.x - anchorMin_.x) * pivot_.x;
    const float refY = anchorMin_.y + (anchorMax_.y - anchorMin_.y) * pivot_.y;
    pivotInParent = {p.x + refX * p.width + anchoredPosition_.x, p.y + refY * p.height + anchoredPosition_.y};
  } else {
    // A canvas root covers the screen; any other root sits at its anchored position.
    const Rect r = rect();
    // Puts the unrotated, unscaled rectangle's bottom-left corner at the anchored position,
    // whatever the pivot.
    pivotInParent = {-r.x + anchoredPosition_.x, -r.y + anchoredPosition_.y};
  }
  const Vector3 scale = transform().localScale();
  const float radians = transform().localEulerAngles().z * std::numbers::pi_v<float> / 180.0f;
  const float cs = std::cos(radians), sn = std::sin(radians);
  // Scales first, then rotates, then moves the pivot into place.
  const Affine2 local{cs * scale.x, sn * scale.x, -sn * scale.y, cs * scale.y, pivotInParent.x, pivotInParent.y};
  return parentMap * local;
}

bool RectTransform::ContainsCanvasPoint(Vector2 canvasPoint) const {
  // Testing in the element's own frame lets a plain axis-aligned check serve rotated elements.
  return rect().Contains(LocalToCanvas().Inverse().Apply(canvasPoint));
}

}  // namespace woffin
