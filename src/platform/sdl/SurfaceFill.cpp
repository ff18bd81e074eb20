#include "platform/sdl/SurfaceFill.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>

namespace woffin {

namespace {

constexpr int kChunk = 64;  // bytes blended per inner loop, a whole number of pixels

// x / 255 rounded, for x up to 255 * 255: in 16 bits throughout, so that the loops below run on
// eight or sixteen channels at once.
inline std::uint8_t Div255(std::uint16_t x) {
  const std::uint16_t y = static_cast<std::uint16_t>(x + 128);
  return static_cast<std::uint8_t>(static_cast<std::uint16_t>(y + (y >> 8)) >> 8);
}

}  // namespace

void BlendFill(SDL_Surface* surface, const FillRect& rect, const FillRect& clip, std::uint8_t r, std::uint8_t g,
               std::uint8_t b, std::uint8_t a) {
  if (surface == nullptr || surface->format->BytesPerPixel != 4 || a == 0) return;
  const int x0 = std::max({rect.x, clip.x, 0}), y0 = std::max({rect.y, clip.y, 0});
  const int x1 = std::min({rect.x + rect.width, clip.x + clip.width, surface->w});
  const int y1 = std::min({rect.y + rect.height, clip.y + clip.height, surface->h});
  if (x1 <= x0 || y1 <= y0) return;

  // The colour's share of each byte of a pixel, in memory order, times 255.
  const SDL_PixelFormat& f = *surface->format;
  const Uint32 colour = SDL_MapRGBA(surface->format, r, g, b, f.Amask ? 255 : 0);
  std::uint8_t bytes[4];
  std::memcpy(bytes, &colour, 4);
  std::uint16_t share[kChunk];
  for (int i = 0; i < kChunk; ++i) share[i] = static_cast<std::uint16_t>(bytes[i % 4] * a);
  const std::uint16_t keep = static_cast<std::uint16_t>(255 - a);

  SDL_LockSurface(surface);
  for (int y = y0; y < y1; ++y) {
    std::uint8_t* p = static_cast<std::uint8_t*>(surface->pixels) + y * surface->pitch + x0 * 4;
    int left = (x1 - x0) * 4;
    for (; left >= kChunk; left -= kChunk, p += kChunk)
      for (int i = 0; i < kChunk; ++i) p[i] = Div255(static_cast<std::uint16_t>(p[i] * keep + share[i]));
    for (int i = 0; i < left; ++i) p[i] = Div255(static_cast<std::uint16_t>(p[i] * keep + share[i]));
  }
  SDL_UnlockSurface(surface);
}

}  // namespace woffin
