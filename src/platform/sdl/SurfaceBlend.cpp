#include "platform/sdl/SurfaceBlend.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

namespace {

// One straight-alpha source pixel modulated by `mod` (bytes in memory order: b, g, r, a) over
// `d`: each colour channel Div255(c * sa + d * (255 - sa)) with c = Div255(s * mod), the alpha
// Div255(255 * sa + d * (255 - sa)); a pixel whose modulated alpha is zero leaves `d` as it is.
inline Uint32 BlendPixel(Uint32 s, Uint32 d, const std::uint8_t* mod) {
  const std::uint16_t sa = Div255(static_cast<std::uint16_t>((s >> 24) * mod[3]));
  if (sa == 0) return d;
  const std::uint16_t keep = static_cast<std::uint16_t>(255 - sa);
  auto channel = [&](int shift, std::uint8_t m) -> Uint32 {
    const std::uint16_t c = Div255(static_cast<std::uint16_t>(((s >> shift) & 0xff) * m));
    return Div255(static_cast<std::uint16_t>(c * sa + ((d >> shift) & 0xff) * keep));
  };
  const Uint32 da = Div255(static_cast<std::uint16_t>(255 * sa + (d >> 24) * keep));
  return (da << 24) | (channel(16, mod[2]) << 16) | (channel(8, mod[1]) << 8) | channel(0, mod[0]);
}

#if defined(__SSE2__)
// Div255 on eight 16-bit lanes.
inline __m128i Div255x8(__m128i x) {
  const __m128i y = _mm_add_epi16(x, _mm_set1_epi16(128));
  return _mm_srli_epi16(_mm_add_epi16(y, _mm_srli_epi16(y, 8)), 8);
}

// Two pixels (eight 16-bit channels) of BlendPixel. `mod` holds the modulation per channel, the
// alpha lanes of `opaque` 255 and the others 0. Where the modulated alpha is zero the result is
// Div255(255 * d) = d, the pixel unchanged, with no branch.
inline __m128i BlendTwo(__m128i s, __m128i d, __m128i mod, __m128i alphaLanes) {
  const __m128i c = Div255x8(_mm_mullo_epi16(s, mod));
  __m128i sa = _mm_shufflelo_epi16(c, _MM_SHUFFLE(3, 3, 3, 3));
  sa = _mm_shufflehi_epi16(sa, _MM_SHUFFLE(3, 3, 3, 3));
  const __m128i colour = _mm_or_si128(_mm_andnot_si128(alphaLanes, c), alphaLanes);  // alpha blends 255
  const __m128i keep = _mm_sub_epi16(_mm_set1_epi16(255), sa);
  return Div255x8(_mm_add_epi16(_mm_mullo_epi16(colour, sa), _mm_mullo_epi16(d, keep)));
}
#endif

}  // namespace

WOFFIN_WIDE_LOOPS void BlendCopy(SDL_Surface* surface, const void* pixels, int pitch, int width, int height, int x, int y,
               const FillRect& clip, std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) {
  if (surface == nullptr || surface->format->format != SDL_PIXELFORMAT_ARGB8888 || a == 0) return;
  const int x0 = std::max({x, clip.x, 0}), y0 = std::max({y, clip.y, 0});
  const int x1 = std::min({x + width, clip.x + clip.width, surface->w});
  const int y1 = std::min({y + height, clip.y + clip.height, surface->h});
  if (x1 <= x0 || y1 <= y0) return;
  const std::uint8_t mod[4] = {b, g, r, a};
#if defined(__SSE2__)
  const __m128i mod16 = _mm_setr_epi16(b, g, r, a, b, g, r, a);
  const __m128i alphaLanes = _mm_setr_epi16(0, 0, 0, 255, 0, 0, 0, 255);
  const __m128i alphaBits = _mm_set1_epi32(static_cast<int>(0xff000000u));
  const __m128i zero = _mm_setzero_si128();
#endif
  SDL_LockSurface(surface);
  for (int row = y0; row < y1; ++row) {
    const auto* src = reinterpret_cast<const Uint32*>(static_cast<const std::uint8_t*>(pixels) + (row - y) * pitch) + (x0 - x);
    auto* dst = reinterpret_cast<Uint32*>(static_cast<std::uint8_t*>(surface->pixels) + row * surface->pitch) + x0;
    const int n = x1 - x0;
    int i = 0;
#if defined(__SSE2__)
    // Four pixels at a time; four fully transparent ones (a picture's empty margins, the space
    // around a text's letters) are skipped without touching the target.
    for (; i + 4 <= n; i += 4) {
      const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
      if (_mm_movemask_epi8(_mm_cmpeq_epi32(_mm_and_si128(s, alphaBits), zero)) == 0xffff) continue;
      const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + i));
      const __m128i low = BlendTwo(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero), mod16, alphaLanes);
      const __m128i high = BlendTwo(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero), mod16, alphaLanes);
      _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), _mm_packus_epi16(low, high));
    }
#endif
    for (; i < n; ++i) dst[i] = BlendPixel(src[i], dst[i], mod);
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
