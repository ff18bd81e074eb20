#pragma once
// What a back end needs to draw a UI element as the model means it, computed here so that tests
// can check it without a renderer: the element's drawing transform (pressed buttons drawn
// smaller), the picture and colour an image shows in its button's state, and the clip rectangle
// of the masks above it.

#include <optional>
#include <string>

#include "platform/math/Vector3.h"
#include "platform/ui/RectTransform.h"

namespace woffin {

class Image;

// From the element's own frame to canvas units as drawn: LocalToCanvas, with every pressed
// button above it (itself included) shrunk by its look's pressed scale about its pivot.
Affine2 DrawTransform(const RectTransform& rect);

struct ImageAppearance {
  std::string sprite;
  Color color;
};
// The picture and colour an image is drawn with (its button's pressed or disabled look applied
// when the image is on a button's own object).
ImageAppearance AppearanceOf(const Image& image);

// The intersection of the rectangles of the enabled RectMasks above the element (itself
// included), in canvas units; none when no mask clips it. Masks are axis-aligned: a rotated
// mask clips to its bounding box.
std::optional<Rect> ClipRectOf(const RectTransform& rect);

}  // namespace woffin
