#include "platform/sdl/SurfaceBlend.h"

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

// Built twice, for AVX2 and for any x86-64, the better one picked when the program starts.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
#define WOFFIN_WIDE_LOOPS __attribute__((target_clones("avx2", "default")))
#else
#define WOFFIN_WIDE_LOOPS
#endif

WOFFIN_WIDE_LOOPS void BlendFill(SDL_Surface* surface, const FillRect& rect, const FillRect& clip, std::uint8_t r, std::uint8_t g,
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

WOFFIN_WIDE_LOOPS void BlendCopy(SDL_Surface* surface, const void* pixels, int pitch, int width, int height, int x, int y,
               const FillRect& clip, std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) {
  if (surface == nullptr || surface->format->format != SDL_PIXELFORMAT_ARGB8888 || a == 0) return;
  const int x0 = std::max({x, clip.x, 0}), y0 = std::max({y, clip.y, 0});
  const int x1 = std::min({x + width, clip.x + clip.width, surface->w});
  const int y1 = std::min({y + height, clip.y + clip.height, surface->h});
  if (x1 <= x0 || y1 <= y0) return;
  SDL_LockSurface(surface);
  for (int row = y0; row < y1; ++row) {
    const auto* src = reinterpret_cast<const Uint32*>(static_cast<const std::uint8_t*>(pixels) + (row - y) * pitch) + (x0 - x);
    auto* dst = reinterpret_cast<Uint32*>(static_cast<std::uint8_t*>(surface->pixels) + row * surface->pitch) + x0;
    for (int i = 0, n = x1 - x0; i < n; ++i) {
      const Uint32 s = src[i];
      const std::uint16_t sa = Div255(static_cast<std::uint16_t>((s >> 24) * a));
      if (sa == 0) continue;
      const std::uint16_t keep = static_cast<std::uint16_t>(255 - sa);
      const Uint32 d = dst[i];
      auto channel = [&](int shift, std::uint8_t mod) -> Uint32 {
        const std::uint16_t c = Div255(static_cast<std::uint16_t>(((s >> shift) & 0xff) * mod));
        return Div255(static_cast<std::uint16_t>(c * sa + ((d >> shift) & 0xff) * keep));
      };
      const Uint32 da = Div255(static_cast<std::uint16_t>(255 * sa + (d >> 24) * keep));
      dst[i] = (da << 24) | (channel(16, r) << 16) | (channel(8, g) << 8) | channel(0, b);
    }
  }
  SDL_UnlockSurface(surface);
}

SDL_Texture* LockableTexture(SDL_Renderer* renderer, SDL_Surface* surface) {
  SDL_Surface* argb = surface->format->format == SDL_PIXELFORMAT_ARGB8888
                          ? surface
                          : SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
  if (argb == nullptr) return nullptr;
  SDL_Texture* texture =
      SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, argb->w, argb->h);
  if (texture != nullptr) SDL_UpdateTexture(texture, nullptr, argb->pixels, argb->pitch);
  if (argb != surface) SDL_FreeSurface(argb);
  return texture;
}

}  // namespace woffin
