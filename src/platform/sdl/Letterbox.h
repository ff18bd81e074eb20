#pragma once
// Fitting the portrait game into a window of any shape: a window taller than 9:16 is filled (the
// camera shows more above and below, the canvas grows taller) up to 9:22, the tallest phones;
// beyond that, and in windows wider than 9:16, the largest rectangle of the nearest of those
// shapes is centred with bars on the two other sides. Pointer positions in window
// pixels (origin top-left, as SDL reports them) become screen pixels of that rectangle (origin
// bottom-left, as the engine expects).

#include <algorithm>
#include <cmath>

#include "platform/math/Vector3.h"
#include "platform/sdl/SceneRenderer.h"

namespace woffin {

inline constexpr int kReferenceWidth = 1080;
inline constexpr int kReferenceHeight = 1920;

inline constexpr double kTallestAspect = 9.0 / 22.0;

inline PixelRect Letterbox(int drawableWidth, int drawableHeight) {
  if (drawableWidth <= 0 || drawableHeight <= 0) return {};
  const double aspect = static_cast<double>(kReferenceWidth) / kReferenceHeight;
  int w = drawableWidth, h = drawableHeight;
  if (static_cast<double>(drawableWidth) / drawableHeight > aspect) {
    w = std::max(1, static_cast<int>(std::lround(drawableHeight * aspect)));  // too wide: bars at the sides
  } else {
    h = std::min(drawableHeight, static_cast<int>(std::lround(drawableWidth / kTallestAspect)));  // taller: filled
  }
  return {(drawableWidth - w) / 2, (drawableHeight - h) / 2, w, std::max(h, 1)};
}

// `pixelScale` is drawable pixels per window coordinate (above 1 on HiDPI screens).
inline Vector2 WindowToScreen(Vector2 window, float pixelScale, const PixelRect& viewport) {
  const float x = window.x * pixelScale - static_cast<float>(viewport.x);
  const float y = window.y * pixelScale - static_cast<float>(viewport.y);
  return {x, static_cast<float>(viewport.height) - y};
}

}  // namespace woffin
