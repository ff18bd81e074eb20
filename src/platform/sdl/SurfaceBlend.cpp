#include "platform/sdl/SurfaceBlend.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>
#include <thread>

#include "platform/sdl/StripWorkers.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#define WOFFIN_AVX2_KERNELS 1
#endif

namespace woffin {

namespace {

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

namespace {

// A run of pixels of one row under the same stack of boxes, with the stack's blend in one step:
// each byte becomes (byte * keep / 65536 + share[byte % 4] / 256), rounded, which is the boxes
// blended one after another, in their order, without rounding in between. The bytes are read
// from the surface, or from the picture copied in under the boxes.
struct SpanBlend {
  int x0 = 0, x1 = 0;
  bool boxed = false;        // under at least one box; else only copied
  bool fromPicture = false;  // the pixels under the boxes come from the picture
  std::uint16_t keep = 0;       // the part of the pixel kept, in 65536ths (0: the stack is opaque)
  std::uint16_t share[4] = {};  // the boxes' colours, times their shares, in 256ths, memory order
};

// A pass over at least twice this many pixels is cut into strips of rows of about this many
// pixels, shared among kept threads (StripWorkers.h): more strips than threads, so that a thread
// that starts late takes fewer of them.
constexpr std::int64_t kPixelsPerStrip = 1 << 17;
constexpr std::int64_t kMaxStrips = 32;

// Threads besides the drawing one that share a pass: the pass is bound by the memory's speed,
// which a few cores use up; more would only take cores from the rest of the machine.
int HelperThreads() {
  return static_cast<int>(std::clamp<unsigned>(std::thread::hardware_concurrency(), 1, 8)) - 1;
}

// Runs rows(from, to) over the rows [top, bottom) of a pass that writes `work` pixels: at once
// when they are few, else in strips shared among the kept threads, since a pass over much of a
// large surface is bound by the memory's speed, which one core cannot use up. The strips are
// disjoint, so the pixels are those of one pass.
template <typename Rows>
void InStrips(int top, int bottom, std::int64_t work, const Rows& rows) {
  const int strips = static_cast<int>(std::clamp<std::int64_t>(work / kPixelsPerStrip, 1, kMaxStrips));
  if (strips == 1) {
    rows(top, bottom);
    return;
  }
  static StripWorkers workers(HelperThreads());
  workers.Run(strips, [&](int k) { rows(top + (bottom - top) * k / strips, top + (bottom - top) * (k + 1) / strips); });
}

// Spans at least this long are written with streaming stores (see BlendSpanAvx2).
constexpr int kStreamedSpan = 256;

inline std::uint8_t BlendByte(std::uint8_t p, std::uint16_t keep, std::uint16_t share) {
  const auto kept = static_cast<std::uint16_t>((static_cast<std::uint32_t>(p << 8) * keep) >> 16);
  return static_cast<std::uint8_t>((kept + share + 128u) >> 8);
}

void BlendSpanScalar(std::uint8_t* to, const std::uint8_t* from, int pixels, const SpanBlend& s) {
  for (int i = 0; i < pixels * 4; ++i) to[i] = BlendByte(from[i], s.keep, s.share[i % 4]);
}

#if defined(__SSE2__)
// Four pixels at a time: each byte widened to the high half of a 16-bit lane (times 256), so
// that the high half of its product with `keep` is the kept part in 256ths.
void BlendSpanSse2(std::uint8_t* to, const std::uint8_t* from, int pixels, const SpanBlend& s) {
  const __m128i keep = _mm_set1_epi16(static_cast<short>(s.keep));
  const __m128i share = _mm_setr_epi16(static_cast<short>(s.share[0] + 128), static_cast<short>(s.share[1] + 128),
                                       static_cast<short>(s.share[2] + 128), static_cast<short>(s.share[3] + 128),
                                       static_cast<short>(s.share[0] + 128), static_cast<short>(s.share[1] + 128),
                                       static_cast<short>(s.share[2] + 128), static_cast<short>(s.share[3] + 128));
  const __m128i zero = _mm_setzero_si128();
  int i = 0;
  for (; i + 4 <= pixels; i += 4) {
    const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + i * 4));
    const __m128i low = _mm_srli_epi16(_mm_add_epi16(_mm_mulhi_epu16(_mm_unpacklo_epi8(zero, d), keep), share), 8);
    const __m128i high = _mm_srli_epi16(_mm_add_epi16(_mm_mulhi_epu16(_mm_unpackhi_epi8(zero, d), keep), share), 8);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(to + i * 4), _mm_packus_epi16(low, high));
  }
  BlendSpanScalar(to + i * 4, from + i * 4, pixels - i, s);
}
#endif

#if defined(WOFFIN_AVX2_KERNELS)
// Eight pixels of BlendSpanSse2 at once. The 256-bit unpacks work within each 128-bit half, and
// so does the pack, so the pixels come back in their places; every half holds two whole pixels'
// factors.
__attribute__((target("avx2"))) inline __m256i BlendEight(const std::uint8_t* from, __m256i keep, __m256i share) {
  const __m256i zero = _mm256_setzero_si256();
  const __m256i d = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(from));
  const __m256i low = _mm256_mulhi_epu16(_mm256_unpacklo_epi8(zero, d), keep);
  const __m256i high = _mm256_mulhi_epu16(_mm256_unpackhi_epi8(zero, d), keep);
  return _mm256_packus_epi16(_mm256_srli_epi16(_mm256_add_epi16(low, share), 8),
                             _mm256_srli_epi16(_mm256_add_epi16(high, share), 8));
}

// The last few pixels go through a buffer of eight, so that no narrower code runs after the wide
// loop (which, with the wide registers' upper halves in use, can be slow).
__attribute__((target("avx2"))) void BlendSpanAvx2(std::uint8_t* to, const std::uint8_t* from, int pixels,
                                                   const SpanBlend& s) {
  const __m256i keep = _mm256_set1_epi16(static_cast<short>(s.keep));
  const __m256i share = _mm256_set1_epi64x(static_cast<long long>(
      (std::uint64_t{s.share[0] + 128u}) | (std::uint64_t{s.share[1] + 128u} << 16) |
      (std::uint64_t{s.share[2] + 128u} << 32) | (std::uint64_t{s.share[3] + 128u} << 48)));
  int i = 0;
  if (pixels >= kStreamedSpan) {
    // A long span is written past the caches: the surface is far larger than they are, and
    // the writes then need not read the pixels they replace first.
    for (; (reinterpret_cast<std::uintptr_t>(to + i * 4) & 31) != 0 && i + 8 <= pixels; i += 8)
      _mm256_storeu_si256(reinterpret_cast<__m256i*>(to + i * 4), BlendEight(from + i * 4, keep, share));
    for (; i + 8 <= pixels; i += 8)
      _mm256_stream_si256(reinterpret_cast<__m256i*>(to + i * 4), BlendEight(from + i * 4, keep, share));
    _mm_sfence();
  }
  for (; i + 8 <= pixels; i += 8)
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(to + i * 4), BlendEight(from + i * 4, keep, share));
  if (i < pixels) {
    alignas(32) std::uint8_t rest[32] = {};
    const auto bytes = static_cast<std::size_t>(pixels - i) * 4;
    std::memcpy(rest, from + i * 4, bytes);
    _mm256_store_si256(reinterpret_cast<__m256i*>(rest), BlendEight(rest, keep, share));
    std::memcpy(to + i * 4, rest, bytes);
  }
  _mm256_zeroupper();
}

// A long span copied with streaming stores, as BlendSpanAvx2 writes one.
__attribute__((target("avx2"))) void CopySpanAvx2(std::uint8_t* to, const std::uint8_t* from, int pixels) {
  int i = 0;
  for (; (reinterpret_cast<std::uintptr_t>(to + i * 4) & 31) != 0 && i < pixels; ++i) std::memcpy(to + i * 4, from + i * 4, 4);
  for (; i + 8 <= pixels; i += 8)
    _mm256_stream_si256(reinterpret_cast<__m256i*>(to + i * 4),
                        _mm256_loadu_si256(reinterpret_cast<const __m256i*>(from + i * 4)));
  _mm_sfence();
  std::memcpy(to + i * 4, from + i * 4, static_cast<std::size_t>(pixels - i) * 4);
  _mm256_zeroupper();
}
#endif

#if defined(WOFFIN_AVX2_KERNELS)
bool HasAvx2() {
  static const bool has = __builtin_cpu_supports("avx2");
  return has;
}
#endif

using SpanKernel = void (*)(std::uint8_t*, const std::uint8_t*, int, const SpanBlend&);

SpanKernel PickSpanKernel() {
#if defined(WOFFIN_AVX2_KERNELS)
  if (__builtin_cpu_supports("avx2")) return BlendSpanAvx2;
#endif
#if defined(__SSE2__)
  return BlendSpanSse2;
#else
  return BlendSpanScalar;
#endif
}

void BlendSpan(std::uint8_t* to, const std::uint8_t* from, const SpanBlend& s) {
  const int pixels = s.x1 - s.x0;
  if (!s.boxed) {
    if (from == to) return;
#if defined(WOFFIN_AVX2_KERNELS)
    if (pixels >= kStreamedSpan && HasAvx2()) {
      CopySpanAvx2(to, from, pixels);
      return;
    }
#endif
    std::memcpy(to, from, static_cast<std::size_t>(pixels) * 4);
  } else if (s.keep == 0) {
    // An opaque stack: the pixel is the stack's colour, whatever was under it.
    std::uint8_t bytes[4];
    for (int c = 0; c < 4; ++c) bytes[c] = BlendByte(0, 0, s.share[c]);
    Uint32 colour = 0;
    std::memcpy(&colour, bytes, 4);
    std::fill_n(reinterpret_cast<Uint32*>(to), pixels, colour);
  } else {
    static const SpanKernel kernel = PickSpanKernel();
    kernel(to, from, pixels, s);
  }
}

// A rectangle inside the surface: a box with its colour's bytes in memory order, or a part of
// the copied picture's area.
struct Placed {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  double colour[4] = {};
  double alpha = 0;  // 0..1
  bool covers(int left, int top, int right, int bottom) const {
    return x0 <= left && x1 >= right && y0 <= top && y1 >= bottom;
  }
};

std::optional<Placed> Inside(const SDL_Surface& surface, const FillRect& r, const FillRect& c) {
  Placed p;
  p.x0 = std::max({r.x, c.x, 0}), p.y0 = std::max({r.y, c.y, 0});
  p.x1 = std::min({r.x + r.width, c.x + c.width, surface.w});
  p.y1 = std::min({r.y + r.height, c.y + c.height, surface.h});
  if (p.x1 <= p.x0 || p.y1 <= p.y0) return std::nullopt;
  return p;
}

}  // namespace

void BlendBoxes(SDL_Surface* surface, const std::vector<BlendBox>& boxes, const PictureUnder* under) {
  if (surface == nullptr || surface->format->BytesPerPixel != 4) return;
  const SDL_PixelFormat& f = *surface->format;
  std::vector<Placed> placed, area, kept;
  std::vector<int> rows;
  auto edges = [&rows](const Placed& p) { rows.insert(rows.end(), {p.y0, p.y1}); };
  for (const BlendBox& box : boxes) {
    auto p = Inside(*surface, box.rect, box.clip);
    if (!p || box.a == 0) continue;
    // An opaque pixel stays opaque: the box's alpha byte blends in as 255.
    const Uint32 colour = SDL_MapRGBA(surface->format, box.r, box.g, box.b, f.Amask ? 255 : 0);
    std::uint8_t bytes[4];
    std::memcpy(bytes, &colour, 4);
    for (int c = 0; c < 4; ++c) p->colour[c] = bytes[c];
    p->alpha = box.a / 255.0;
    placed.push_back(*p);
    edges(*p);
  }
  if (under != nullptr && under->pixels != nullptr && surface->format->format == SDL_PIXELFORMAT_ARGB8888) {
    const FillRect picture{0, 0, under->width, under->height};
    for (const FillRect& a : under->areas)
      if (auto p = Inside(*surface, a, picture)) area.push_back(*p), edges(*p);
    if (!area.empty())
      for (const FillRect& k : under->kept)
        if (auto q = Inside(*surface, k, picture)) kept.push_back(*q), edges(*q);
  }
  if (rows.empty()) return;
  std::sort(rows.begin(), rows.end());
  rows.erase(std::unique(rows.begin(), rows.end()), rows.end());

  std::vector<int> columns;
  // Bands of rows that the same rectangles cover, then spans of columns under the same stack.
  struct Band {
    int top = 0, bottom = 0;
    std::vector<SpanBlend> spans;
  };
  std::vector<Band> bands;
  std::int64_t work = 0;  // pixels to write
  for (std::size_t band = 0; band + 1 < rows.size(); ++band) {
    const int top = rows[band], bottom = rows[band + 1];
    columns.clear();
    for (const auto* list : {&placed, &area, &kept})
      for (const Placed& p : *list)
        if (p.y0 <= top && p.y1 >= bottom) columns.insert(columns.end(), {p.x0, p.x1});
    if (columns.empty()) continue;
    std::sort(columns.begin(), columns.end());
    columns.erase(std::unique(columns.begin(), columns.end()), columns.end());
    std::vector<SpanBlend> spans;
    for (std::size_t k = 0; k + 1 < columns.size(); ++k) {
      const int left = columns[k], right = columns[k + 1];
      auto covering = [&](const std::vector<Placed>& list) {
        return std::any_of(list.begin(), list.end(),
                           [&](const Placed& p) { return p.covers(left, top, right, bottom); });
      };
      SpanBlend s;
      s.x0 = left, s.x1 = right;
      s.fromPicture = covering(area) && !covering(kept);
      double keep = 1, share[4] = {0, 0, 0, 0};
      for (const Placed& b : placed) {
        if (!b.covers(left, top, right, bottom)) continue;
        s.boxed = true;
        keep *= 1 - b.alpha;
        for (int c = 0; c < 4; ++c) share[c] = share[c] * (1 - b.alpha) + b.colour[c] * b.alpha;
      }
      if (!s.boxed && !s.fromPicture) continue;
      s.keep = static_cast<std::uint16_t>(std::clamp<long>(std::lround(keep * 65536), 0, 65535));
      for (int c = 0; c < 4; ++c)
        s.share[c] = static_cast<std::uint16_t>(std::clamp<long>(std::lround(share[c] * 256), 0, 255 * 256));
      spans.push_back(s);
      work += std::int64_t{right - left} * (bottom - top);
    }
    if (!spans.empty()) bands.push_back({top, bottom, std::move(spans)});
  }
  if (bands.empty()) return;

  auto blendRows = [&](int from, int to) {
    for (const Band& band : bands)
      for (int y = std::max(band.top, from); y < std::min(band.bottom, to); ++y) {
        std::uint8_t* row = static_cast<std::uint8_t*>(surface->pixels) + y * surface->pitch;
        const std::uint8_t* pictureRow = nullptr;
        if (under != nullptr)
          pictureRow = reinterpret_cast<const std::uint8_t*>(under->pixels + std::ptrdiff_t{y} * under->width);
        for (const SpanBlend& s : band.spans)
          BlendSpan(row + s.x0 * 4, s.fromPicture ? pictureRow + s.x0 * 4 : row + s.x0 * 4, s);
      }
  };
  SDL_LockSurface(surface);
  InStrips(bands.front().top, bands.back().bottom, work, blendRows);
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

#if defined(WOFFIN_AVX2_KERNELS)
// Div255 on sixteen 16-bit lanes.
__attribute__((target("avx2"))) inline __m256i Div255x16(__m256i x) {
  const __m256i y = _mm256_add_epi16(x, _mm256_set1_epi16(128));
  return _mm256_srli_epi16(_mm256_add_epi16(y, _mm256_srli_epi16(y, 8)), 8);
}

// BlendTwo on four pixels: the 256-bit shuffles work within each 128-bit half, which holds two
// whole pixels.
__attribute__((target("avx2"))) inline __m256i BlendFour(__m256i s, __m256i d, __m256i mod, __m256i alphaLanes) {
  const __m256i c = Div255x16(_mm256_mullo_epi16(s, mod));
  __m256i sa = _mm256_shufflelo_epi16(c, _MM_SHUFFLE(3, 3, 3, 3));
  sa = _mm256_shufflehi_epi16(sa, _MM_SHUFFLE(3, 3, 3, 3));
  const __m256i colour = _mm256_or_si256(_mm256_andnot_si256(alphaLanes, c), alphaLanes);
  const __m256i keep = _mm256_sub_epi16(_mm256_set1_epi16(255), sa);
  return Div255x16(_mm256_add_epi16(_mm256_mullo_epi16(colour, sa), _mm256_mullo_epi16(d, keep)));
}

// Eight pixels of a row at a time through `eight` (the source's pixels and the target's place in,
// the pixels to store out); eight fully transparent ones are skipped without touching the target.
// The unpacks and the pack of the 256-bit blends work within each 128-bit half, so the pixels come
// back in their places. Returns how many pixels it did, the rest being fewer than eight.
template <typename Eight>
__attribute__((target("avx2"))) inline int WideRow(const Uint32* src, Uint32* dst, int n, const Eight eight) {
  const __m256i alphaBits = _mm256_set1_epi32(static_cast<int>(0xff000000u));
  int i = 0;
  for (; i + 8 <= n; i += 8) {
    const __m256i s = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src + i));
    if (_mm256_movemask_epi8(_mm256_cmpeq_epi32(_mm256_and_si256(s, alphaBits), _mm256_setzero_si256())) == -1) continue;
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst + i), eight(s, dst + i));
  }
  _mm256_zeroupper();
  return i;
}

// The faded copy of eight pixels (BlendFour on each half).
struct FadedEight {
  short b, g, r, a;  // the modulation, by value, so the compiler knows the stores leave it alone
  __attribute__((target("avx2"))) __m256i operator()(__m256i s, const Uint32* to) const {
    const __m256i mod16 = _mm256_setr_epi16(b, g, r, a, b, g, r, a, b, g, r, a, b, g, r, a);
    const __m256i alphaLanes = _mm256_setr_epi16(0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0, 255);
    const __m256i zero = _mm256_setzero_si256();
    const __m256i d = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(to));
    const __m256i low = BlendFour(_mm256_unpacklo_epi8(s, zero), _mm256_unpacklo_epi8(d, zero), mod16, alphaLanes);
    const __m256i high = BlendFour(_mm256_unpackhi_epi8(s, zero), _mm256_unpackhi_epi8(d, zero), mod16, alphaLanes);
    return _mm256_packus_epi16(low, high);
  }
};
#endif

// The pixels of a picture of width x height with its top-left at (x, y) that lie inside the
// surface and the clip: x0 <= x < x1, y0 <= y < y1.
struct CopiedArea {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  bool empty() const { return x1 <= x0 || y1 <= y0; }
};
CopiedArea Clipped(const SDL_Surface& surface, int width, int height, int x, int y, const FillRect& clip) {
  return {std::max({x, clip.x, 0}), std::max({y, clip.y, 0}), std::min({x + width, clip.x + clip.width, surface.w}),
          std::min({y + height, clip.y + clip.height, surface.h})};
}

// One straight-alpha source pixel over `d` as SDL's blitter of 32-bit pixels with per-pixel alpha
// blends it: copied when opaque, left out when transparent, else each colour channel
// (s * sa >> 8) + (d * (255 - sa) >> 8) and the alpha (255 * sa >> 8) + (d * (255 - sa) >> 8).
inline Uint32 CopyPixel(Uint32 s, Uint32 d) {
  const Uint32 sa = s >> 24;
  if (sa == 0) return d;
  if (sa == 255) return s;
  auto channel = [&](int shift, Uint32 factor) -> Uint32 {
    return ((((s >> shift) & 0xff) * factor) >> 8) + ((((d >> shift) & 0xff) * (255 - sa)) >> 8);
  };
  return (channel(24, 255) << 24) | (channel(16, sa) << 16) | (channel(8, sa) << 8) | channel(0, sa);
}

#if defined(__SSE2__)
// Two pixels (eight 16-bit channels) of CopyPixel's blend, before the choice of the source or the
// target for opaque and transparent pixels. The alpha lanes of `alphaLanes` are 255, the others 0.
inline __m128i CopyTwo(__m128i s, __m128i d, __m128i alphaLanes) {
  __m128i sa = _mm_shufflelo_epi16(s, _MM_SHUFFLE(3, 3, 3, 3));
  sa = _mm_shufflehi_epi16(sa, _MM_SHUFFLE(3, 3, 3, 3));
  const __m128i factor = _mm_or_si128(sa, alphaLanes);            // the alpha scaled by 255
  const __m128i keep = _mm_xor_si128(sa, _mm_set1_epi16(0xff));  // 255 - sa
  return _mm_add_epi16(_mm_srli_epi16(_mm_mullo_epi16(s, factor), 8), _mm_srli_epi16(_mm_mullo_epi16(d, keep), 8));
}

// Picks, per 32-bit pixel, `a` where `mask` is set, else `b`.
inline __m128i Pick(__m128i mask, __m128i a, __m128i b) {
  return _mm_or_si128(_mm_and_si128(mask, a), _mm_andnot_si128(mask, b));
}
#endif

#if defined(WOFFIN_AVX2_KERNELS)
// CopyTwo on four pixels: the 256-bit shuffles work within each 128-bit half.
__attribute__((target("avx2"))) inline __m256i CopyFour(__m256i s, __m256i d, __m256i alphaLanes) {
  __m256i sa = _mm256_shufflelo_epi16(s, _MM_SHUFFLE(3, 3, 3, 3));
  sa = _mm256_shufflehi_epi16(sa, _MM_SHUFFLE(3, 3, 3, 3));
  const __m256i factor = _mm256_or_si256(sa, alphaLanes);
  const __m256i keep = _mm256_xor_si256(sa, _mm256_set1_epi16(0xff));
  return _mm256_add_epi16(_mm256_srli_epi16(_mm256_mullo_epi16(s, factor), 8),
                          _mm256_srli_epi16(_mm256_mullo_epi16(d, keep), 8));
}

// The unmodulated copy of eight pixels (CopyFour on each half): eight opaque ones are the
// source's as they are, without reading the target.
struct CopiedEight {
  __attribute__((target("avx2"))) __m256i operator()(__m256i s, const Uint32* to) const {
    const __m256i alphaLanes = _mm256_setr_epi16(0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0, 255);
    const __m256i alphaBits = _mm256_set1_epi32(static_cast<int>(0xff000000u));
    const __m256i zero = _mm256_setzero_si256();
    const __m256i alpha = _mm256_and_si256(s, alphaBits);
    const __m256i opaque = _mm256_cmpeq_epi32(alpha, alphaBits);
    if (_mm256_movemask_epi8(opaque) == -1) return s;
    const __m256i d = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(to));
    const __m256i low = CopyFour(_mm256_unpacklo_epi8(s, zero), _mm256_unpacklo_epi8(d, zero), alphaLanes);
    const __m256i high = CopyFour(_mm256_unpackhi_epi8(s, zero), _mm256_unpackhi_epi8(d, zero), alphaLanes);
    const __m256i blended = _mm256_packus_epi16(low, high);
    return _mm256_blendv_epi8(_mm256_blendv_epi8(blended, s, opaque), d, _mm256_cmpeq_epi32(alpha, zero));
  }
};
#endif

// Copies the rows of a picture (its top-left at (x, y)) into the area of the surface, with the
// surface locked, a large picture's rows in strips shared among threads (InStrips): each row
// eight pixels at a time through `wide` (AVX2, where the processor has it; it returns how many
// pixels it did), then four at a time through `four` (the source's and the target's pixels in,
// the pixels to store out; four wholly transparent ones leave the target as it is), then one at a
// time through `one`.
template <typename Wide, typename Four, typename One>
inline void CopyRows(SDL_Surface* surface, const void* pixels, int pitch, int x, int y, const CopiedArea& area,
                     [[maybe_unused]] Wide wide, [[maybe_unused]] Four four, One one) {
#if defined(__SSE2__)
  const __m128i alphaBits = _mm_set1_epi32(static_cast<int>(0xff000000u));
  const __m128i zero = _mm_setzero_si128();
#endif
  const int n = area.x1 - area.x0;
  auto copyRows = [&](int from, int to) {
    for (int row = from; row < to; ++row) {
      const auto* src =
          reinterpret_cast<const Uint32*>(static_cast<const std::uint8_t*>(pixels) + (row - y) * pitch) + (area.x0 - x);
      auto* dst = reinterpret_cast<Uint32*>(static_cast<std::uint8_t*>(surface->pixels) + row * surface->pitch) + area.x0;
      int i = 0;
#if defined(WOFFIN_AVX2_KERNELS)
      if (HasAvx2()) i = wide(src, dst, n);
#endif
#if defined(__SSE2__)
      for (; i + 4 <= n; i += 4) {
        const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(_mm_and_si128(s, alphaBits), zero)) == 0xffff) continue;
        const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + i));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), four(s, d));
      }
#endif
      for (; i < n; ++i) dst[i] = one(src[i], dst[i]);
    }
  };
  SDL_LockSurface(surface);
  InStrips(area.y0, area.y1, std::int64_t{n} * (area.y1 - area.y0), copyRows);
  SDL_UnlockSurface(surface);
}

}  // namespace

WOFFIN_WIDE_LOOPS void CopyWithAlpha(SDL_Surface* surface, const void* pixels, int pitch, int width, int height, int x,
                                     int y, const FillRect& clip) {
  if (surface == nullptr || surface->format->format != SDL_PIXELFORMAT_ARGB8888) return;
  const CopiedArea area = Clipped(*surface, width, height, x, y, clip);
  if (area.empty()) return;
#if defined(__SSE2__)
  const __m128i alphaLanes = _mm_setr_epi16(0, 0, 0, 255, 0, 0, 0, 255);
  const __m128i alphaBits = _mm_set1_epi32(static_cast<int>(0xff000000u));
  const __m128i zero = _mm_setzero_si128();
#endif
  CopyRows(
      surface, pixels, pitch, x, y, area,
      [](const Uint32* src, Uint32* dst, int n) {
#if defined(WOFFIN_AVX2_KERNELS)
        return WideRow(src, dst, n, CopiedEight{});
#else
        return 0;
#endif
      },
      [&](auto s, auto d) {
#if defined(__SSE2__)
        const __m128i alpha = _mm_and_si128(s, alphaBits);
        const __m128i low = CopyTwo(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero), alphaLanes);
        const __m128i high = CopyTwo(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero), alphaLanes);
        return Pick(_mm_cmpeq_epi32(alpha, zero), d,
                    Pick(_mm_cmpeq_epi32(alpha, alphaBits), s, _mm_packus_epi16(low, high)));
#else
        return d;
#endif
      },
      CopyPixel);
}

WOFFIN_WIDE_LOOPS void BlendCopy(SDL_Surface* surface, const void* pixels, int pitch, int width, int height, int x, int y,
               const FillRect& clip, std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) {
  if (surface == nullptr || surface->format->format != SDL_PIXELFORMAT_ARGB8888 || a == 0) return;
  const CopiedArea area = Clipped(*surface, width, height, x, y, clip);
  if (area.empty()) return;
  const std::uint8_t mod[4] = {b, g, r, a};
#if defined(__SSE2__)
  const __m128i mod16 = _mm_setr_epi16(b, g, r, a, b, g, r, a);
  const __m128i alphaLanes = _mm_setr_epi16(0, 0, 0, 255, 0, 0, 0, 255);
  const __m128i zero = _mm_setzero_si128();
#endif
  // Four pixels at a time where eight do not fit; four fully transparent ones (a picture's empty
  // margins, the space around a text's letters) are skipped without touching the target.
  CopyRows(
      surface, pixels, pitch, x, y, area,
      [&mod](const Uint32* src, Uint32* dst, int n) {
#if defined(WOFFIN_AVX2_KERNELS)
        return WideRow(src, dst, n, FadedEight{mod[0], mod[1], mod[2], mod[3]});
#else
        return 0;
#endif
      },
      [&](auto s, auto d) {
#if defined(__SSE2__)
        const __m128i low = BlendTwo(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero), mod16, alphaLanes);
        const __m128i high = BlendTwo(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero), mod16, alphaLanes);
        return _mm_packus_epi16(low, high);
#else
        return d;
#endif
      },
      [&mod](Uint32 s, Uint32 d) { return BlendPixel(s, d, mod); });
}

void CutAway(std::vector<BlendBox>& boxes, const FillRect& hole) {
  if (hole.width <= 0 || hole.height <= 0) return;
  std::vector<BlendBox> kept;
  kept.reserve(boxes.size());
  const int hx1 = hole.x + hole.width, hy1 = hole.y + hole.height;
  for (const BlendBox& box : boxes) {
    const FillRect& r = box.rect;
    const int x1 = r.x + r.width, y1 = r.y + r.height;
    if (r.x >= hx1 || hole.x >= x1 || r.y >= hy1 || hole.y >= y1) {
      kept.push_back(box);
      continue;
    }
    // Above and below the hole across the box's width, then left and right of it beside it.
    const int top = std::max(r.y, hole.y), bottom = std::min(y1, hy1);
    const FillRect parts[4] = {{r.x, r.y, r.width, top - r.y},
                               {r.x, bottom, r.width, y1 - bottom},
                               {r.x, top, std::max(r.x, hole.x) - r.x, bottom - top},
                               {std::min(x1, hx1), top, x1 - std::min(x1, hx1), bottom - top}};
    for (const FillRect& part : parts) {
      if (part.width <= 0 || part.height <= 0) continue;
      BlendBox piece = box;
      piece.rect = part;
      kept.push_back(piece);
    }
  }
  boxes = std::move(kept);
}

namespace {

// The part [from, to) of the columns [x0, x1) of a row whose pixel centres can fall on the
// picture: u = uRow + dudx·(x + 0.5) within [0, width) and v likewise within [0, height), solved
// for x and widened by two pixels, so that rounding never loses a pixel (each pixel is still
// tested on its own). A turned picture covers about half of its bounding box at 45 degrees.
struct ColumnSpan {
  int from, to;
};
ColumnSpan CoveredColumns(int x0, int x1, float uRow, float dudx, float extentU, float vRow, float dvdx, float extentV) {
  double lo = x0, hi = x1;
  const auto narrow = [&](double start, double step, double extent) {
    if (std::fabs(step) < 1e-9) {
      if (!(start >= -1 && start <= extent + 1)) hi = lo;  // this row lies off the picture
      return;
    }
    double a = -start / step - 0.5, b = (extent - start) / step - 0.5;
    if (a > b) std::swap(a, b);
    lo = std::max(lo, a - 2);
    hi = std::min(hi, b + 2);
  };
  narrow(uRow, dudx, extentU);
  narrow(vRow, dvdx, extentV);
  if (!(hi > lo)) return {x0, x0};
  return {static_cast<int>(std::floor(lo)), static_cast<int>(std::ceil(hi))};
}

// The nearest texel of the picture under the centre of column x of a row, or none (a transparent
// pixel, which every blend leaves out) where the centre lies off the picture.
struct TurnedTexels {
  const void* pixels;
  int pitch, width, height;
  const TexelMap& map;

  Uint32 At(float uRow, float vRow, int x) const {
    // Computed afresh for each pixel (not stepped along the row), so that SampleTurned takes the
    // very same texels whatever part it samples, and the eight-wide loop below the same as this.
    const float centreX = static_cast<float>(x) + 0.5f;
    const float u = uRow + map.dudx * centreX, v = vRow + map.dvdx * centreX;
    // Compared as floats first: a texel far outside must not be cast to int.
    if (!(u >= 0 && v >= 0 && u < static_cast<float>(width) && v < static_cast<float>(height))) return 0;
    const int tu = std::min(static_cast<int>(u), width - 1), tv = std::min(static_cast<int>(v), height - 1);
    return reinterpret_cast<const Uint32*>(static_cast<const std::uint8_t*>(pixels) + tv * pitch)[tu];
  }
};

#if defined(WOFFIN_AVX2_KERNELS)
// Eight pixels of a turned row at a time: the texels found as TurnedTexels::At finds them (the
// same single-precision products and sums, lane by lane, so the same texels) and gathered, then
// blended through `eight` as WideRow blends an upright picture's; eight off the picture or
// transparent leave the target as it is. Returns the column it stopped at, fewer than eight
// before `to`.
template <typename Eight>
__attribute__((target("avx2"))) int TurnedRowAvx2(Uint32* dst, int from, int to, float uRow, float vRow,
                                                  const TurnedTexels& t, const Eight eight) {
  const __m256 lanes = _mm256_setr_ps(0, 1, 2, 3, 4, 5, 6, 7);
  const __m256 half = _mm256_set1_ps(0.5f), zero = _mm256_setzero_ps();
  const __m256 fw = _mm256_set1_ps(static_cast<float>(t.width)), fh = _mm256_set1_ps(static_cast<float>(t.height));
  const __m256 dudx = _mm256_set1_ps(t.map.dudx), dvdx = _mm256_set1_ps(t.map.dvdx);
  const __m256 u0 = _mm256_set1_ps(uRow), v0 = _mm256_set1_ps(vRow);
  const __m256i lastU = _mm256_set1_epi32(t.width - 1), lastV = _mm256_set1_epi32(t.height - 1);
  const __m256i stride = _mm256_set1_epi32(t.pitch / 4);
  const __m256i alphaBits = _mm256_set1_epi32(static_cast<int>(0xff000000u));
  const auto* base = static_cast<const int*>(t.pixels);
  int x = from;
  for (; x + 8 <= to; x += 8) {
    // float(x + k) is exact here (columns are far below 2^24), as static_cast<float>(x) is.
    const __m256 centreX = _mm256_add_ps(_mm256_add_ps(_mm256_set1_ps(static_cast<float>(x)), lanes), half);
    const __m256 u = _mm256_add_ps(u0, _mm256_mul_ps(dudx, centreX));
    const __m256 v = _mm256_add_ps(v0, _mm256_mul_ps(dvdx, centreX));
    const __m256 inside = _mm256_and_ps(_mm256_and_ps(_mm256_cmp_ps(u, zero, _CMP_GE_OQ), _mm256_cmp_ps(v, zero, _CMP_GE_OQ)),
                                        _mm256_and_ps(_mm256_cmp_ps(u, fw, _CMP_LT_OQ), _mm256_cmp_ps(v, fh, _CMP_LT_OQ)));
    const int insideMask = _mm256_movemask_ps(inside);
    if (insideMask == 0) continue;
    const __m256i tu = _mm256_min_epi32(_mm256_cvttps_epi32(u), lastU);
    const __m256i tv = _mm256_min_epi32(_mm256_cvttps_epi32(v), lastV);
    const __m256i index = _mm256_add_epi32(_mm256_mullo_epi32(tv, stride), tu);
    const __m256i s = _mm256_mask_i32gather_epi32(_mm256_setzero_si256(), base, index, _mm256_castps_si256(inside), 4);
    if (_mm256_movemask_epi8(_mm256_cmpeq_epi32(_mm256_and_si256(s, alphaBits), _mm256_setzero_si256())) == -1) continue;
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst + x), eight(s, dst + x));
  }
  _mm256_zeroupper();
  return x;
}
#endif

}  // namespace

void BlendTurned(SDL_Surface* surface, const void* pixels, int pitch, int width, int height, const TexelMap& map,
                 const FillRect& clip, std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) {
  if (surface == nullptr || surface->format->format != SDL_PIXELFORMAT_ARGB8888 || a == 0 || width <= 0 ||
      height <= 0)
    return;
  const int x0 = std::max({0, clip.x, map.bounds.x}), y0 = std::max({0, clip.y, map.bounds.y});
  const int x1 = std::min({surface->w, clip.x + clip.width, map.bounds.x + map.bounds.width});
  const int y1 = std::min({surface->h, clip.y + clip.height, map.bounds.y + map.bounds.height});
  if (x1 <= x0 || y1 <= y0) return;
  const std::uint8_t mod[4] = {b, g, r, a};
  const bool plain = r == 255 && g == 255 && b == 255 && a == 255;
  const TurnedTexels texels{pixels, pitch, width, height, map};
#if defined(WOFFIN_AVX2_KERNELS)
  const bool wide = HasAvx2() && pitch % 4 == 0;
#endif
  auto turnedRows = [&](int from, int to) {
    for (int row = from; row < to; ++row) {
      auto* dst = reinterpret_cast<Uint32*>(static_cast<std::uint8_t*>(surface->pixels) + row * surface->pitch);
      const float centreY = static_cast<float>(row) + 0.5f;
      const float uRow = map.u0 + map.dudy * centreY, vRow = map.v0 + map.dvdy * centreY;
      const ColumnSpan span = CoveredColumns(x0, x1, uRow, map.dudx, static_cast<float>(width), vRow, map.dvdx,
                                             static_cast<float>(height));
      int x = std::max(x0, span.from);
      const int end = std::min(x1, span.to);
#if defined(WOFFIN_AVX2_KERNELS)
      if (wide)
        x = plain ? TurnedRowAvx2(dst, x, end, uRow, vRow, texels, CopiedEight{})
                  : TurnedRowAvx2(dst, x, end, uRow, vRow, texels, FadedEight{mod[0], mod[1], mod[2], mod[3]});
#endif
      for (; x < end; ++x) {
        const Uint32 texel = texels.At(uRow, vRow, x);
        if (texel >> 24 == 0) continue;
        dst[x] = plain ? CopyPixel(texel, dst[x]) : BlendPixel(texel, dst[x], mod);
      }
    }
  };
  SDL_LockSurface(surface);
  InStrips(y0, y1, std::int64_t{x1 - x0} * (y1 - y0), turnedRows);
  SDL_UnlockSurface(surface);
}

void SampleTurned(void* out, int outPitch, const FillRect& area, const void* pixels, int pitch, int width, int height,
                  const TexelMap& map) {
  if (out == nullptr || width <= 0 || height <= 0) return;
  const TurnedTexels texels{pixels, pitch, width, height, map};
  for (int j = 0; j < area.height; ++j) {
    auto* dst = reinterpret_cast<Uint32*>(static_cast<std::uint8_t*>(out) + j * outPitch);
    // The same texels BlendTurned takes for these pixels, found the same way.
    const float row = static_cast<float>(area.y + j) + 0.5f;
    const float uRow = map.u0 + map.dudy * row, vRow = map.v0 + map.dvdy * row;
    for (int i = 0; i < area.width; ++i) dst[i] = texels.At(uRow, vRow, area.x + i);
  }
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
