#pragma once
// A translucent rectangle blended straight into a 32-bit surface, many pixels at a time. SDL's
// own blended fill does one pixel at a time and costs a dimmer over a 1080 x 1920 frame most of
// the frame budget; this is the same blend (colour times alpha plus the pixel times one minus
// alpha, on every channel; an opaque pixel stays opaque), rounded to nearest.

#include <cstdint>

struct SDL_Surface;

namespace woffin {

struct FillRect {
  int x = 0, y = 0, width = 0, height = 0;
};

// Blends (r, g, b) at alpha `a` (0..255) over the part of `rect` inside the surface and `clip`.
// The surface must hold 32-bit pixels of 8-bit channels (ARGB8888 or alike).
void BlendFill(SDL_Surface* surface, const FillRect& rect, const FillRect& clip, std::uint8_t r, std::uint8_t g,
               std::uint8_t b, std::uint8_t a);

}  // namespace woffin
