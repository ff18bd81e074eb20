/*
 * Works out how an element is drawn from the current state of the objects above it. DrawTransform
 * and ClipRectOf each walk from the element's own object up through its parents, while
 * AppearanceOf looks only at the image's own object. Nothing is cached or changed here, so results
 * reflect the button states and masks at the moment of the call.
 */
#include "platform/ui/UiDrawing.h"

#include <algorithm>

#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask.h"

namespace woffin {

namespace {

Color Multiply(const Color& a, const Color& b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// The canvas-space axis-aligned bounds of a rectangle drawn through a map.
Rect Bounds(const Rect& r, const Affine2& map) {
  // All four corners are mapped because a rotation can make any of them the outermost.
  const Vector2 corners[4] = {map.Apply({r.x, r.y}), map.Apply({r.x + r.width, r.y}),
                              map.Apply({r.x, r.y + r.height}), map.Apply({r.x + r.width, r.y + r.height})};
  float x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
  for (const Vector2& c : corners) {
    x0 = std::min(x0, c.x), x1 = std::max(x1, c.x);
    y0 = std::min(y0, c.y), y1 = std::max(y1, c.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace

Affine2 DrawTransform(const RectTransform& rect) {
  Affine2 map = rect.LocalToCanvas();
  // Each pressed button above scales everything under it about its own pivot.
  for (const GameObject* go = &rect.gameObject(); go != nullptr; go = go->parentObject()) {
    const Button* button = go->GetComponent<Button>();
    const RectTransform* own = go->GetComponent<RectTransform>();
    // Only the pressed state scales; objects without a button or a rectangle are passed over, but
    // the walk goes on above them.
    if (button == nullptr || own == nullptr || button->state() != ButtonState::Pressed) continue;
    const float s = button->look().pressedScale;
    // Scaling happens in the button's frame, so its origin stays put: with the origin at x = 100
    // and a scale of 0.9, a point at 200 moves to 190. Multiplying on the left applies inner
    // buttons before outer ones.
    const Affine2 toButton = own->LocalToCanvas();
    // canvas -> button frame -> scaled -> canvas
    map = toButton * Affine2{s, 0, 0, s, 0, 0} * toButton.Inverse() * map;
  }
  return map;
}

ImageAppearance AppearanceOf(const Image& image) {
  ImageAppearance out{image.sprite(), image.color()};
  const Button* button = image.gameObject().GetComponent<Button>();
  if (button == nullptr) return out;
  const ButtonLook& look = button->look();
  switch (button->state()) {
    case ButtonState::Normal: break;
    case ButtonState::Pressed:
      // An empty sprite name in the look keeps the image's own picture; the tint applies either
      // way.
      if (!look.pressedSprite.empty()) out.sprite = look.pressedSprite;
      out.color = Multiply(out.color, look.pressedTint);
      break;
    case ButtonState::Disabled:
      if (!look.disabledSprite.empty()) out.sprite = look.disabledSprite;
      out.color = Multiply(out.color, look.disabledTint);
      break;
  }
  return out;
}

std::optional<Rect> ClipRectOf(const RectTransform& rect) {
  std::optional<Rect> clip;
  for (const GameObject* go = &rect.gameObject(); go != nullptr; go = go->parentObject()) {
    const RectMask* mask = go->GetComponent<RectMask>();
    const RectTransform* own = go->GetComponent<RectTransform>();
    if (mask == nullptr || !mask->enabled() || own == nullptr) continue;
    // Uses LocalToCanvas, not DrawTransform, so a pressed button does not shrink the clip.
    const Rect r = Bounds(own->rect(), own->LocalToCanvas());
    if (!clip) {
      clip = r;
      continue;
    }
    const float x0 = std::max(clip->x, r.x), y0 = std::max(clip->y, r.y);
    const float x1 = std::min(clip->x + clip->width, r.x + r.width), y1 = std::min(clip->y + clip->height, r.y + r.height);
    // Masks that do not overlap give a zero-sized rectangle, not an empty optional, which would
    // mean no clipping. Spans 0 to 100 and 150 to 200 give x0 = 150, x1 = 100 and width 0.
    clip = Rect{x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
  }
  return clip;
}

}  // namespace woffin
