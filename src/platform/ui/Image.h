#pragma once
// A picture filling its rectangle: a sprite id (a path under assets/art without the extension;
// empty draws a plain rectangle of the colour), a tint, and an optional fill that shows only a
// part of it (progress bars, countdown rings).

#include <algorithm>
#include <string>
#include <utility>

#include "platform/ui/Graphic.h"

namespace woffin {

enum class ImageFillMethod { None, Horizontal, Vertical, Radial360 };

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

  // Keeps the picture's own aspect inside the rectangle instead of stretching it.
  bool preserveAspect() const { return preserveAspect_; }
  void SetPreserveAspect(bool value) { preserveAspect_ = value; }

 private:
  std::string sprite_;
  ImageFillMethod fillMethod_ = ImageFillMethod::None;
  float fillAmount_ = 1;
  bool preserveAspect_ = false;
};

}  // namespace woffin
