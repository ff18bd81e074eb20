#pragma once
// A picture filling its rectangle: a sprite id (a path under assets/art without the extension;
// empty draws a plain rectangle of the colour), a tint, and an optional fill that shows only a
// part of it (progress bars, countdown rings).
//
// A sliced picture (nine-slice: panel frames, buttons, bars) has a border: its corners keep their
// size, its edges stretch along one axis and its middle along both, so one frame fits panels of
// any size. The border is in the picture's own units (its SVG units), which are canvas units:
// a 40-unit corner is drawn 40 canvas units wide. When the rectangle is smaller than the two
// borders, the borders shrink in proportion.

#include <algorithm>
#include <string>
#include <utility>

#include "platform/ui/Graphic.h"

namespace woffin {

enum class ImageFillMethod { None, Horizontal, Vertical, Radial360 };

struct SliceBorder {
  float left = 0, bottom = 0, right = 0, top = 0;
  bool empty() const { return left <= 0 && bottom <= 0 && right <= 0 && top <= 0; }
  friend bool operator==(const SliceBorder&, const SliceBorder&) = default;
};

class Image : public Graphic {
 public:
  Image() : Graphic(true) {}

  const std::string& sprite() const { return sprite_; }
  void SetSprite(std::string sprite) { sprite_ = std::move(sprite); }

  // Fill: Horizontal grows from the left, Vertical from the bottom, Radial360 clockwise from the
  // top. The amount is clamped to 0..1; with None the whole picture shows.
  ImageFillMethod fillMethod() const { return fillMethod_; }
  void SetFillMethod(ImageFillMethod method) { fillMethod_ = method; }
  float fillAmount() const { return fillAmount_; }
  void SetFillAmount(float amount) { fillAmount_ = std::clamp(amount, 0.0f, 1.0f); }

  const SliceBorder& sliceBorder() const { return sliceBorder_; }
  void SetSliceBorder(const SliceBorder& border) { sliceBorder_ = border; }
  bool sliced() const { return !sliceBorder_.empty(); }

  // Keeps the picture's own aspect inside the rectangle instead of stretching it.
  bool preserveAspect() const { return preserveAspect_; }
  void SetPreserveAspect(bool value) { preserveAspect_ = value; }

 private:
  std::string sprite_;
  ImageFillMethod fillMethod_ = ImageFillMethod::None;
  float fillAmount_ = 1;
  SliceBorder sliceBorder_;
  bool preserveAspect_ = false;
};

}  // namespace woffin
