#pragma once
// The layout of a UI element inside its parent's rectangle: anchors (a box in the parent's
// normalised rectangle), a pivot (normalised point of the element's own rectangle), the anchored
// position (the pivot's offset from the anchors' reference point) and the size delta (the size
// beyond the anchor box). Rotation (z) and scale come from the object's transform, applied about
// the pivot, so scale and rotate tweens work on UI elements as on world objects.
//
// Units are canvas units: the reference canvas is 1080 x 1920 with the origin at its bottom-left
// and y up, whatever the window's size (a screen of another aspect widens or heightens the
// canvas, see Canvas.h).

#include "platform/math/Vector3.h"
#include "platform/scene/Component.h"

namespace woffin {

struct Rect {
  float x = 0, y = 0, width = 0, height = 0;
  bool Contains(Vector2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
  friend bool operator==(const Rect&, const Rect&) = default;
};

// A 2D affine map (canvas units): p' = (a*x + c*y + tx, b*x + d*y + ty).
struct Affine2 {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
  Vector2 Apply(Vector2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  Affine2 operator*(const Affine2& o) const {
    return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d, b * o.c + d * o.d,
            a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
  }
  // Inverse; a singular map (zero scale) inverts to the identity.
  Affine2 Inverse() const;
};

class RectTransform : public Component {
 public:
  Vector2 anchorMin() const { return anchorMin_; }
  Vector2 anchorMax() const { return anchorMax_; }
  Vector2 pivot() const { return pivot_; }
  Vector2 anchoredPosition() const { return anchoredPosition_; }
  Vector2 sizeDelta() const { return sizeDelta_; }
  void SetAnchorMin(Vector2 v) { anchorMin_ = v; }
  void SetAnchorMax(Vector2 v) { anchorMax_ = v; }
  void SetAnchors(Vector2 min, Vector2 max) { anchorMin_ = min, anchorMax_ = max; }
  void SetPivot(Vector2 v) { pivot_ = v; }
  void SetAnchoredPosition(Vector2 v) { anchoredPosition_ = v; }
  void SetSizeDelta(Vector2 v) { sizeDelta_ = v; }
  // Stretches over the whole parent rectangle.
  void Stretch();

  // The element's rectangle in its own frame (the pivot at the origin).
  Rect rect() const;
  // The parent's RectTransform, or null for a canvas root (which covers the reference canvas).
  RectTransform* parentRect() const;
  // From the element's own frame to canvas units, through every parent.
  Affine2 LocalToCanvas() const;
  // The centre of the rectangle in canvas units: where a finger taps the element.
  Vector2 CanvasCentre() const;
  // The same centre in pixels of its engine's screen (origin bottom-left): where the pointer
  // presses to tap the element.
  Vector2 ScreenCentre() const;
  // Whether a point in canvas units lies inside the (possibly rotated or scaled) rectangle.
  bool ContainsCanvasPoint(Vector2 canvasPoint) const;

 private:
  Vector2 anchorMin_{0.5f, 0.5f};
  Vector2 anchorMax_{0.5f, 0.5f};
  Vector2 pivot_{0.5f, 0.5f};
  Vector2 anchoredPosition_{};
  Vector2 sizeDelta_{100, 100};
};

}  // namespace woffin
