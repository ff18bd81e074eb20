// The blends into a software target's pixels, against the blends written out one channel at a
// time, and the unmodulated copy against SDL's own. The pictures' wide loops work on groups of
// pixels and skip groups that are wholly transparent (the copy stores wholly opaque ones as they
// are), so rows whose lengths, offsets and clips cut groups at every place, and sources mixing
// transparent runs with partly covered pixels, must give the very same bytes.

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>
#include <vector>

#include "platform/sdl/SurfaceBlend.h"

namespace woffin {
namespace {

int Rounded(int numerator) { return (numerator + 127) / 255; }  // x / 255 rounded, x >= 0

// One source pixel modulated by (r, g, b, a) over one target pixel, as the blend is defined.
Uint32 Expected(Uint32 s, Uint32 d, int r, int g, int b, int a) {
  const int sa = Rounded(static_cast<int>(s >> 24) * a);
  if (sa == 0) return d;
  auto channel = [&](int shift, int mod) {
    const int c = Rounded(static_cast<int>((s >> shift) & 0xff) * mod);
    return static_cast<Uint32>(Rounded(c * sa + static_cast<int>((d >> shift) & 0xff) * (255 - sa)));
  };
  const Uint32 da = static_cast<Uint32>(Rounded(255 * sa + static_cast<int>(d >> 24) * (255 - sa)));
  return (da << 24) | (channel(16, r) << 16) | (channel(8, g) << 8) | channel(0, b);
}

// A source with runs of fully transparent pixels (long enough to cover whole groups and short
// enough to share groups with covered ones), faint, half and opaque pixels.
std::vector<Uint32> Source(int width, int height) {
  std::vector<Uint32> pixels(static_cast<size_t>(width * height));
  std::uint32_t state = 12345;
  for (int i = 0; i < width * height; ++i) {
    state = state * 1664525u + 1013904223u;
    const int kind = static_cast<int>((state >> 28) % 4);
    const Uint32 alpha = (i / 7) % 3 == 0 ? 0 : kind == 0 ? 1 : kind == 1 ? 128 : kind == 2 ? 255 : (state >> 8) & 0xff;
    pixels[static_cast<size_t>(i)] = (alpha << 24) | (state & 0xffffff);
  }
  return pixels;
}

struct BlendCase {
  const char* name;
  int width, height, x, y;  // the source and where its top-left lands
  FillRect clip;
  int r, g, b, a;
};

// A new ARGB surface holding the given pixels, row after row (nullptr when SDL cannot make one).
SDL_Surface* SurfaceOf(const std::vector<Uint32>& pixels, int width, int height) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  for (int row = 0; surface != nullptr && row < height; ++row)
    std::memcpy(static_cast<std::uint8_t*>(surface->pixels) + row * surface->pitch,
                &pixels[static_cast<size_t>(row * width)], static_cast<size_t>(width) * 4);
  return surface;
}

// How many pixels of two surfaces of one size differ; the first three are reported by place.
int DifferingPixels(const SDL_Surface* got, const SDL_Surface* want, const char* what) {
  int wrong = 0;
  for (int py = 0; py < got->h; ++py)
    for (int px = 0; px < got->w; ++px) {
      Uint32 a = 0, b = 0;
      std::memcpy(&a, static_cast<const std::uint8_t*>(got->pixels) + py * got->pitch + px * 4, 4);
      std::memcpy(&b, static_cast<const std::uint8_t*>(want->pixels) + py * want->pitch + px * 4, 4);
      if (a != b && ++wrong <= 3)
        ADD_FAILURE() << what << ": pixel (" << px << ", " << py << ") is " << std::hex << a << ", not " << b;
    }
  return wrong;
}

TEST(SurfaceBlend, FadedPicturesGiveTheBlendOfEveryPixel) {
  const BlendCase cases[] = {
      {"one pixel", 1, 1, 3, 2, {0, 0, 64, 16}, 255, 255, 255, 128},
      {"a row shorter than a group", 3, 2, 5, 1, {0, 0, 64, 16}, 200, 100, 50, 255},
      {"whole groups", 32, 4, 0, 0, {0, 0, 64, 16}, 255, 255, 255, 77},
      {"groups and a tail, odd offset", 37, 5, 7, 3, {0, 0, 64, 16}, 90, 255, 10, 250},
      {"cut by the left and top edges", 40, 12, -9, -5, {0, 0, 64, 16}, 255, 255, 255, 200},
      {"cut by the right and bottom edges", 40, 12, 41, 9, {0, 0, 64, 16}, 255, 0, 128, 33},
      {"cut by a clip inside the target", 60, 14, 2, 1, {11, 3, 29, 7}, 128, 128, 128, 255},
      {"almost faded out", 50, 6, 4, 4, {0, 0, 64, 16}, 255, 255, 255, 1},
  };
  for (const BlendCase& c : cases) {
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 64, 16, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(target, nullptr) << SDL_GetError();
    std::vector<Uint32> before(64 * 16);
    for (int i = 0; i < 64 * 16; ++i)  // mostly opaque, some translucent target pixels
      before[static_cast<size_t>(i)] = (i % 5 == 0 ? 0x60000000u : 0xff000000u) | static_cast<Uint32>(i * 2654435761u >> 8);
    for (int row = 0; row < 16; ++row)
      std::memcpy(static_cast<std::uint8_t*>(target->pixels) + row * target->pitch, &before[static_cast<size_t>(row * 64)],
                  64 * 4);
    const std::vector<Uint32> source = Source(c.width, c.height);
    BlendCopy(target, source.data(), c.width * 4, c.width, c.height, c.x, c.y, c.clip, static_cast<std::uint8_t>(c.r),
              static_cast<std::uint8_t>(c.g), static_cast<std::uint8_t>(c.b), static_cast<std::uint8_t>(c.a));
    int wrong = 0;
    for (int py = 0; py < 16; ++py)
      for (int px = 0; px < 64; ++px) {
        const Uint32 d = before[static_cast<size_t>(py * 64 + px)];
        const bool inside = px >= c.x && px < c.x + c.width && py >= c.y && py < c.y + c.height && px >= c.clip.x &&
                            px < c.clip.x + c.clip.width && py >= c.clip.y && py < c.clip.y + c.clip.height;
        const Uint32 want =
            inside ? Expected(source[static_cast<size_t>((py - c.y) * c.width + (px - c.x))], d, c.r, c.g, c.b, c.a) : d;
        Uint32 got = 0;
        std::memcpy(&got, static_cast<const std::uint8_t*>(target->pixels) + py * target->pitch + px * 4, 4);
        if (got != want && ++wrong <= 3)
          ADD_FAILURE() << c.name << ": pixel (" << px << ", " << py << ") is " << std::hex << got << ", not " << want;
      }
    EXPECT_EQ(wrong, 0) << c.name;
    SDL_FreeSurface(target);
  }
}

// SDL's software renderer copying `source` (width x height, straight alpha) unscaled and
// unmodulated with its blend mode to (x, y) of `target`, inside `clip`.
void CopyBySdl(SDL_Surface* target, const std::vector<Uint32>& source, int width, int height, int x, int y,
               const FillRect& clip) {
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
  ASSERT_NE(renderer, nullptr) << SDL_GetError();
  SDL_Surface* picture = SurfaceOf(source, width, height);
  ASSERT_NE(picture, nullptr) << SDL_GetError();
  SDL_Texture* texture = LockableTexture(renderer, picture);
  SDL_FreeSurface(picture);
  ASSERT_NE(texture, nullptr) << SDL_GetError();
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  const SDL_Rect inside{clip.x, clip.y, clip.width, clip.height}, to{x, y, width, height};
  SDL_RenderSetClipRect(renderer, &inside);
  SDL_RenderCopy(renderer, texture, nullptr, &to);
  SDL_RenderFlush(renderer);
  SDL_DestroyTexture(texture);
  SDL_DestroyRenderer(renderer);
}

// The unmodulated copy gives the very bytes of SDL's own: first for every source alpha, source
// channel and target channel (and target alpha) at once, then over rows whose runs of transparent,
// opaque and partly covered pixels start and end at every place of the wide loop's groups (runs
// of eight or more of one kind are skipped or stored whole), with offsets, the target's edges and
// clips cutting them.
TEST(SurfaceBlend, UnmodulatedCopiesGiveSdlsOwnBytes) {
  {
    constexpr int kSide = 4096;  // 2^24 pixels: alpha, source and target values, each 0..255
    std::vector<Uint32> source(static_cast<size_t>(kSide) * kSide), before(source.size());
    for (Uint32 i = 0; i < source.size(); ++i) {
      const Uint32 a = i & 0xff, c = (i >> 8) & 0xff, d = i >> 16;
      source[i] = (a << 24) | (c << 16) | (d << 8) | (255 - c);
      before[i] = (d << 24) | (d << 16) | (c << 8) | ((d * 37 + c) & 0xff);
    }
    SDL_Surface* bySdl = SurfaceOf(before, kSide, kSide);
    SDL_Surface* ours = SurfaceOf(before, kSide, kSide);
    ASSERT_TRUE(bySdl != nullptr && ours != nullptr) << SDL_GetError();
    const FillRect all{0, 0, kSide, kSide};
    CopyBySdl(bySdl, source, kSide, kSide, 0, 0, all);
    CopyWithAlpha(ours, source.data(), kSide * 4, kSide, kSide, 0, 0, all);
    EXPECT_EQ(DifferingPixels(ours, bySdl, "every value"), 0);
    SDL_FreeSurface(bySdl);
    SDL_FreeSurface(ours);
  }
  // Runs of one kind of pixel, 1 to 19 long.
  auto runs = [](int width, int height) {
    std::vector<Uint32> pixels(static_cast<size_t>(width * height));
    std::uint32_t state = 777;
    for (size_t i = 0; i < pixels.size();) {
      state = state * 1664525u + 1013904223u;
      const int kind = static_cast<int>((state >> 29) % 3), length = 1 + static_cast<int>((state >> 16) % 19);
      for (int k = 0; k < length && i < pixels.size(); ++k, ++i) {
        state = state * 1664525u + 1013904223u;
        const Uint32 alpha = kind == 0 ? 0 : kind == 1 ? 255 : 1 + (state >> 24) % 254;
        pixels[i] = (alpha << 24) | (state & 0xffffff);
      }
    }
    return pixels;
  };
  struct CopyCase {
    const char* name;
    int width, height, x, y;  // the source and where its top-left lands
    FillRect clip;
  };
  const CopyCase cases[] = {
      {"one pixel", 1, 1, 3, 2, {0, 0, 64, 16}},
      {"a row shorter than a group", 3, 2, 5, 1, {0, 0, 64, 16}},
      {"whole groups", 32, 4, 0, 0, {0, 0, 64, 16}},
      {"groups and a tail, odd offset", 37, 5, 7, 3, {0, 0, 64, 16}},
      {"cut by the left and top edges", 40, 12, -9, -5, {0, 0, 64, 16}},
      {"cut by the right and bottom edges", 40, 12, 41, 9, {0, 0, 64, 16}},
      {"cut by a clip inside the target", 60, 14, 2, 1, {11, 3, 29, 7}},
  };
  for (const CopyCase& c : cases) {
    std::vector<Uint32> before(64 * 16);
    for (int i = 0; i < 64 * 16; ++i)  // mostly opaque, some translucent target pixels
      before[static_cast<size_t>(i)] = (i % 5 == 0 ? 0x60000000u : 0xff000000u) | static_cast<Uint32>(i * 2654435761u >> 8);
    SDL_Surface* bySdl = SurfaceOf(before, 64, 16);
    SDL_Surface* ours = SurfaceOf(before, 64, 16);
    ASSERT_TRUE(bySdl != nullptr && ours != nullptr) << SDL_GetError();
    const std::vector<Uint32> source = runs(c.width, c.height);
    CopyBySdl(bySdl, source, c.width, c.height, c.x, c.y, c.clip);
    CopyWithAlpha(ours, source.data(), c.width * 4, c.width, c.height, c.x, c.y, c.clip);
    EXPECT_EQ(DifferingPixels(ours, bySdl, c.name), 0) << c.name;
    SDL_FreeSurface(bySdl);
    SDL_FreeSurface(ours);
  }
}

// A stack of boxes blended in one pass against the same boxes blended one after another without
// rounding in between: every channel must be that blend rounded (within the factors' fixed-point
// error), pixels outside every box untouched. Boxes overlap partly in both orders, are cut by
// their clips and by the target's edges, touch without overlapping, are opaque over translucent
// ones and translucent over opaque ones, and their spans start and end at every offset of the
// wide loops' groups. With a picture copied in under them, the boxes blend over the picture
// inside its area, except in the rectangles kept as they are, and over the target elsewhere.
TEST(SurfaceBlend, StackedBoxesGiveTheBoxByBoxBlend) {
  constexpr int kW = 67, kH = 19;
  const FillRect all{0, 0, kW, kH};
  struct Under {
    FillRect area;
    std::vector<FillRect> kept;
  };
  struct BoxCase {
    const char* name;
    std::vector<BlendBox> boxes;
    std::optional<Under> under = std::nullopt;
  };
  const BlendBox dimmer{all, all, 0, 0, 0, 153}, panel{{8, 2, 51, 15}, all, 250, 235, 199, 100};
  const std::vector<BoxCase> cases = {
      {"one translucent box", {{{3, 2, 41, 9}, all, 200, 30, 90, 153}}},
      {"cut by every edge of the target", {{{-5, -3, kW + 9, kH + 7}, all, 0, 0, 0, 153}}},
      {"two overlapping, red over blue",
       {{{1, 1, 40, 12}, all, 10, 20, 250, 90}, {{17, 5, 45, 11}, all, 240, 15, 5, 200}}},
      {"the same two, blue over red",
       {{{17, 5, 45, 11}, all, 240, 15, 5, 200}, {{1, 1, 40, 12}, all, 10, 20, 250, 90}}},
      {"clipped each to its own rectangle",
       {{{0, 0, kW, kH}, {5, 3, 29, 11}, 0, 0, 0, 128}, {{2, 2, 60, 15}, {20, 0, 40, 9}, 250, 235, 200, 255},
        {{10, 1, 30, 17}, {0, 8, 64, 5}, 220, 70, 60, 77}}},
      {"a clip that misses its box, an empty box, a box of alpha 0",
       {{{4, 4, 20, 8}, {40, 0, 10, 10}, 255, 0, 0, 200}, {{9, 9, 0, 5}, all, 0, 255, 0, 200},
        {{0, 0, kW, kH}, all, 0, 0, 255, 0}}},
      {"touching without overlapping", {{{0, 0, 13, kH}, all, 90, 90, 90, 100}, {{13, 0, 19, kH}, all, 30, 200, 60, 180},
                                        {{32, 4, 35, 6}, all, 250, 250, 0, 255}, {{32, 10, 35, 6}, all, 5, 5, 5, 60}}},
      {"translucent over opaque over translucent",
       {{{0, 0, kW, kH}, all, 0, 0, 0, 153}, {{6, 2, 50, 14}, all, 250, 235, 199, 255},
        {{9, 5, 40, 3}, all, 92, 56, 41, 128}, {{2, 6, 63, 4}, all, 219, 69, 61, 201}}},
      {"faint and almost opaque", {{{1, 1, 61, 15}, all, 255, 255, 255, 1}, {{7, 3, 33, 9}, all, 0, 40, 80, 254}}},
      {"a panel fading in: dimmer, panel, frame bars, ribbon",
       {{{0, 0, kW, kH}, all, 0, 0, 0, 46}, {{8, 2, 51, 15}, all, 250, 235, 199, 77},
        {{7, 1, 53, 1}, all, 92, 56, 41, 77}, {{7, 17, 53, 1}, all, 92, 56, 41, 77},
        {{7, 1, 1, 17}, all, 92, 56, 41, 77}, {{59, 1, 1, 17}, all, 92, 56, 41, 77},
        {{3, 3, 61, 4}, all, 219, 69, 61, 77}}},
      {"a picture alone, all but two rectangles", {}, Under{all, {{5, 3, 9, 6}, {30, 10, 14, 20}}}},
      {"a picture under a dimmer and a panel", {dimmer, panel}, Under{all, {{5, 3, 9, 6}, {30, 10, 14, 20}}}},
      {"a picture in part of the target, a kept rectangle across its edge",
       {dimmer, panel}, Under{{4, 1, 50, 14}, {{40, 8, 20, 20}, {0, 0, 3, 3}}}},
      {"a picture with boxes beside it only", {{{55, 0, 12, kH}, all, 30, 60, 90, 128}}, Under{{0, 0, 50, kH}, {}}},
  };
  std::vector<Uint32> picture(kW * kH);
  for (int i = 0; i < kW * kH; ++i) picture[static_cast<size_t>(i)] = 0xff000000u | static_cast<Uint32>(i * 40503u);
  for (const BoxCase& c : cases) {
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(target, nullptr) << SDL_GetError();
    std::vector<Uint32> before(kW * kH);
    for (int i = 0; i < kW * kH; ++i)  // mostly opaque, some translucent target pixels
      before[static_cast<size_t>(i)] = (i % 7 == 0 ? 0x5a000000u : 0xff000000u) | static_cast<Uint32>(i * 2654435761u >> 8);
    for (int row = 0; row < kH; ++row)
      std::memcpy(static_cast<std::uint8_t*>(target->pixels) + row * target->pitch, &before[static_cast<size_t>(row * kW)],
                  kW * 4);
    PictureUnder under;
    if (c.under) under = {picture.data(), kW, kH, {c.under->area}, c.under->kept};
    BlendBoxes(target, c.boxes, c.under ? &under : nullptr);
    auto inside = [](const FillRect& r, int px, int py) {
      return px >= r.x && px < r.x + r.width && py >= r.y && py < r.y + r.height;
    };
    int wrong = 0;
    for (int py = 0; py < kH; ++py)
      for (int px = 0; px < kW; ++px) {
        const bool copied = c.under && inside(c.under->area, px, py) &&
                            std::none_of(c.under->kept.begin(), c.under->kept.end(),
                                         [&](const FillRect& k) { return inside(k, px, py); });
        const Uint32 d = (copied ? picture : before)[static_cast<size_t>(py * kW + px)];
        double want[4] = {static_cast<double>(d >> 24), static_cast<double>((d >> 16) & 0xff),
                          static_cast<double>((d >> 8) & 0xff), static_cast<double>(d & 0xff)};  // a, r, g, b
        bool covered = false;
        for (const BlendBox& b : c.boxes) {
          if (b.a == 0 || !inside(b.rect, px, py) || !inside(b.clip, px, py)) continue;
          covered = true;
          const double alpha = b.a / 255.0, colour[4] = {255, static_cast<double>(b.r), static_cast<double>(b.g),
                                                         static_cast<double>(b.b)};
          for (int ch = 0; ch < 4; ++ch) want[ch] = want[ch] * (1 - alpha) + colour[ch] * alpha;
        }
        Uint32 got = 0;
        std::memcpy(&got, static_cast<const std::uint8_t*>(target->pixels) + py * target->pitch + px * 4, 4);
        const int shown[4] = {static_cast<int>(got >> 24), static_cast<int>((got >> 16) & 0xff),
                              static_cast<int>((got >> 8) & 0xff), static_cast<int>(got & 0xff)};
        bool right = covered || got == d;
        for (int ch = 0; ch < 4 && covered; ++ch) right = right && std::fabs(shown[ch] - want[ch]) <= 0.52;
        if (!right && ++wrong <= 3)
          ADD_FAILURE() << c.name << ": pixel (" << px << ", " << py << ") is " << std::hex << got << " over " << d
                        << std::dec << ", not a " << want[0] << " r " << want[1] << " g " << want[2] << " b " << want[3];
      }
    EXPECT_EQ(wrong, 0) << c.name;
    SDL_FreeSurface(target);
  }
}

// Spans as long as a surface's rows are written another way (past the caches) than short ones:
// a copy of the picture and boxes over it or over the target, with spans starting at every offset
// of the wide writes' alignment and ending with every tail, give the very bytes of the same blend
// made strip by strip, each strip too narrow for the long-span path.
TEST(SurfaceBlend, LongSpansGiveTheBytesOfShortOnes) {
  constexpr int kW = 1031, kH = 3, kStrip = 97;
  struct LongCase {
    const char* name;
    FillRect span;  // the rectangle copied and blended over
    bool picture;   // the picture copied in under the boxes
    std::vector<BlendBox> boxes;
  };
  const std::vector<LongCase> cases = {
      {"a copy of whole rows", {0, 0, kW, kH}, true, {}},
      {"a copy from an odd column to an odd end", {3, 0, 1021, kH}, true, {}},
      {"a copy just long enough", {7, 1, 300, 2}, true, {}},
      {"a dimmer over the copy", {1, 0, 1029, kH}, true, {{{0, 0, kW, kH}, {0, 0, kW, kH}, 0, 0, 0, 153}}},
      {"a dimmer and a panel over the copy", {5, 0, 1013, kH}, true,
       {{{0, 0, kW, kH}, {0, 0, kW, kH}, 0, 0, 0, 77}, {{50, 0, 700, kH}, {0, 0, kW, kH}, 250, 235, 199, 128}}},
      {"a dimmer over the target itself", {2, 0, 1000, kH}, false,
       {{{2, 0, 1000, kH}, {0, 0, kW, kH}, 30, 60, 90, 200}}},
  };
  std::vector<Uint32> picture(kW * kH), before(kW * kH);
  for (int i = 0; i < kW * kH; ++i) {
    picture[static_cast<size_t>(i)] = 0xff000000u | static_cast<Uint32>(i * 40503u);
    before[static_cast<size_t>(i)] = 0xff000000u | static_cast<Uint32>(i * 2654435761u >> 8);
  }
  auto fresh = [&]() { return SurfaceOf(before, kW, kH); };
  for (const LongCase& c : cases) {
    SDL_Surface* whole = fresh();
    SDL_Surface* strips = fresh();
    ASSERT_TRUE(whole != nullptr && strips != nullptr) << SDL_GetError();
    auto blend = [&](SDL_Surface* target, const FillRect& part) {
      std::vector<BlendBox> boxes = c.boxes;
      for (BlendBox& b : boxes) {  // each box clipped to the part as well
        const int x0 = std::max(b.clip.x, part.x), x1 = std::min(b.clip.x + b.clip.width, part.x + part.width);
        b.clip = {x0, b.clip.y, std::max(0, x1 - x0), b.clip.height};
      }
      PictureUnder under{picture.data(), kW, kH, {part}, {}};
      BlendBoxes(target, boxes, c.picture ? &under : nullptr);
    };
    blend(whole, c.span);
    for (int x = c.span.x; x < c.span.x + c.span.width; x += kStrip)
      blend(strips, {x, c.span.y, std::min(kStrip, c.span.x + c.span.width - x), c.span.height});
    EXPECT_EQ(DifferingPixels(whole, strips, c.name), 0) << c.name;
    SDL_FreeSurface(whole);
    SDL_FreeSurface(strips);
  }
}

// A pass over most of a large surface is shared among threads by strips of rows: it must give the
// very bytes of the same blend made band by band, each band too small to be shared.
TEST(SurfaceBlend, SharedPassGivesTheBytesOfBandByBand) {
  constexpr int kW = 640, kH = 720, kBand = 45;
  const FillRect all{0, 0, kW, kH};
  struct SharedCase {
    const char* name;
    std::vector<BlendBox> boxes;
    std::optional<FillRect> picture;  // the area the picture is copied into under the boxes
    std::vector<FillRect> kept;
  };
  const BlendBox dimmer{all, all, 0, 0, 0, 153}, panel{{40, 90, 560, 600}, all, 250, 235, 199, 100},
      bar{{30, 80, 580, 12}, all, 92, 56, 41, 200};
  const std::vector<SharedCase> cases = {
      {"a picture under a dimmer, a panel and a bar", {dimmer, panel, bar}, all, {{100, 100, 37, 301}, {0, 700, 640, 20}}},
      {"a picture alone but for kept rectangles", {}, all, {{3, 5, 600, 7}, {500, 0, 140, 720}}},
      {"boxes over the target itself", {dimmer, panel, bar}, std::nullopt, {}},
      {"a pass over the lower part only", {{{0, 211, kW, 509}, all, 20, 40, 60, 120}, bar}, FillRect{0, 205, kW, 515}, {}},
  };
  std::vector<Uint32> picture(kW * kH), before(kW * kH);
  for (int i = 0; i < kW * kH; ++i) {
    picture[static_cast<size_t>(i)] = 0xff000000u | static_cast<Uint32>(i * 40503u);
    before[static_cast<size_t>(i)] = (i % 11 == 0 ? 0x5a000000u : 0xff000000u) | static_cast<Uint32>(i * 2654435761u >> 8);
  }
  auto fresh = [&]() { return SurfaceOf(before, kW, kH); };
  auto within = [](const FillRect& r, const FillRect& c) {
    const int x0 = std::max(r.x, c.x), y0 = std::max(r.y, c.y);
    const int x1 = std::min(r.x + r.width, c.x + c.width), y1 = std::min(r.y + r.height, c.y + c.height);
    return FillRect{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
  };
  for (const SharedCase& c : cases) {
    SDL_Surface* whole = fresh();
    SDL_Surface* bands = fresh();
    ASSERT_TRUE(whole != nullptr && bands != nullptr) << SDL_GetError();
    auto blend = [&](SDL_Surface* target, const FillRect& part) {
      std::vector<BlendBox> boxes = c.boxes;
      for (BlendBox& b : boxes) b.clip = within(b.clip, part);
      PictureUnder under{picture.data(), kW, kH, {}, c.kept};
      if (c.picture) under.areas.push_back(within(*c.picture, part));
      BlendBoxes(target, boxes, c.picture ? &under : nullptr);
    };
    blend(whole, all);
    for (int y = 0; y < kH; y += kBand) blend(bands, {0, y, kW, kBand});
    EXPECT_EQ(DifferingPixels(whole, bands, c.name), 0) << c.name;
    SDL_FreeSurface(whole);
    SDL_FreeSurface(bands);
  }
}

// A large picture's copy is shared among threads by strips of rows too: faded or unmodulated, cut
// by the target's edges or a clip, it must give the very bytes of the same copy made band by
// band, each band too small to be shared.
TEST(SurfaceBlend, SharedCopiesGiveTheBytesOfBandByBand) {
  constexpr int kW = 900, kH = 1000, kBand = 37;
  struct CopyCase {
    const char* name;
    int x, y;  // where the picture's top-left lands
    FillRect clip;
    std::uint8_t a;  // the modulation's alpha; 255 for an unmodulated copy
  };
  const CopyCase cases[] = {
      {"unmodulated, whole", 0, 0, {0, 0, kW, kH}, 255},
      {"unmodulated, cut by the edges and a clip", -13, 29, {5, 0, 801, 977}, 255},
      {"faded, whole", 0, 0, {0, 0, kW, kH}, 77},
      {"faded, cut by the edges and a clip", 17, -21, {0, 11, 873, 960}, 200},
  };
  const std::vector<Uint32> source = Source(kW, kH);
  std::vector<Uint32> before(static_cast<size_t>(kW) * kH);
  for (int i = 0; i < kW * kH; ++i)
    before[static_cast<size_t>(i)] = (i % 11 == 0 ? 0x5a000000u : 0xff000000u) | static_cast<Uint32>(i * 2654435761u >> 8);
  for (const CopyCase& c : cases) {
    SDL_Surface* whole = SurfaceOf(before, kW, kH);
    SDL_Surface* bands = SurfaceOf(before, kW, kH);
    ASSERT_TRUE(whole != nullptr && bands != nullptr) << SDL_GetError();
    auto copy = [&](SDL_Surface* target, const FillRect& clip) {
      if (c.a == 255) CopyWithAlpha(target, source.data(), kW * 4, kW, kH, c.x, c.y, clip);
      else BlendCopy(target, source.data(), kW * 4, kW, kH, c.x, c.y, clip, 255, 255, 255, c.a);
    };
    copy(whole, c.clip);
    for (int y = c.clip.y; y < c.clip.y + c.clip.height; y += kBand)
      copy(bands, {c.clip.x, y, c.clip.width, std::min(kBand, c.clip.y + c.clip.height - y)});
    EXPECT_EQ(DifferingPixels(whole, bands, c.name), 0) << c.name;
    SDL_FreeSurface(whole);
    SDL_FreeSurface(bands);
  }
}

// A turned picture, each pixel taking its nearest texel: turned by a quarter or half turn (where
// every pixel's centre falls inside one texel) it gives the very bytes of the upright copy of the
// picture turned in memory, modulated or not; placed upright, those of the upright copy.
TEST(SurfaceBlend, TurnedPicturesGiveTheCopyOfThePictureTurnedInMemory) {
  constexpr int kW = 64, kH = 40;
  enum class Turn { None, Quarter, Half };
  struct Case {
    const char* name;
    Turn turn;
    int w, h, x, y;  // the source, and the top-left of the turned copy
    FillRect clip;
    int a;
  } cases[] = {
      {"upright", Turn::None, 21, 13, 5, 4, {0, 0, kW, kH}, 255},
      {"upright, faded", Turn::None, 21, 13, 5, 4, {0, 0, kW, kH}, 120},
      {"a quarter turn clockwise", Turn::Quarter, 23, 11, 9, 3, {0, 0, kW, kH}, 255},
      {"a quarter turn, cut by the edges", Turn::Quarter, 30, 17, 50, -6, {0, 0, kW, kH}, 255},
      {"a half turn, clipped, faded", Turn::Half, 33, 19, 2, 7, {10, 9, 20, 11}, 200},
  };
  std::vector<Uint32> before(kW * kH);
  for (int i = 0; i < kW * kH; ++i) before[static_cast<size_t>(i)] = 0xff000000u | static_cast<Uint32>(i * 2654435761u >> 8);
  for (const Case& c : cases) {
    const std::vector<Uint32> source = Source(c.w, c.h);
    // The picture as it shows once turned, and where each of its pixels comes from.
    const bool quarter = c.turn == Turn::Quarter;
    const int tw = quarter ? c.h : c.w, th = quarter ? c.w : c.h;
    std::vector<Uint32> turned(static_cast<size_t>(tw * th));
    for (int ty = 0; ty < th; ++ty)
      for (int tx = 0; tx < tw; ++tx) {
        const int u = c.turn == Turn::None ? tx : quarter ? ty : c.w - 1 - tx;
        const int v = c.turn == Turn::None ? ty : quarter ? c.h - 1 - tx : c.h - 1 - ty;
        turned[static_cast<size_t>(ty * tw + tx)] = source[static_cast<size_t>(v * c.w + u)];
      }
    TexelMap map;
    map.bounds = {c.x, c.y, tw, th};
    if (c.turn == Turn::None) {
      map = {static_cast<float>(-c.x), 1, 0, static_cast<float>(-c.y), 0, 1, map.bounds};
    } else if (quarter) {
      map = {static_cast<float>(-c.y), 0, 1, static_cast<float>(c.x + c.h), -1, 0, map.bounds};
    } else {
      map = {static_cast<float>(c.x + c.w), -1, 0, static_cast<float>(c.y + c.h), 0, -1, map.bounds};
    }
    SDL_Surface* ours = SurfaceOf(before, kW, kH);
    SDL_Surface* want = SurfaceOf(before, kW, kH);
    ASSERT_TRUE(ours != nullptr && want != nullptr) << SDL_GetError();
    const auto a = static_cast<std::uint8_t>(c.a);
    BlendTurned(ours, source.data(), c.w * 4, c.w, c.h, map, c.clip, 255, 255, 255, a);
    if (c.a == 255) CopyWithAlpha(want, turned.data(), tw * 4, tw, th, c.x, c.y, c.clip);
    else BlendCopy(want, turned.data(), tw * 4, tw, th, c.x, c.y, c.clip, 255, 255, 255, a);
    EXPECT_EQ(DifferingPixels(ours, want, c.name), 0) << c.name;
    SDL_FreeSurface(ours);
    SDL_FreeSurface(want);
  }
}

// At any angle, the turned blend (which walks only the columns a row's pixels can take from the
// picture, eight at a time where the processor can) leaves exactly the pixels of the plain walk
// over the whole box: SampleTurned's upright copy of that box, blended as an upright picture.
TEST(SurfaceBlend, PicturesTurnedAtAnyAngleGiveTheCopySampledOverTheirWholeBox) {
  struct Case {
    const char* name;
    int w, h;        // the source
    int sw, sh;      // the target
    float cx, cy;    // where the picture's centre lands
    float degrees, scale;
    FillRect clip;
    int a;
  } cases[] = {
      {"17 degrees", 37, 23, 64, 48, 30.5f, 22.25f, 17, 1, {0, 0, 64, 48}, 255},
      {"45 degrees, faded", 40, 40, 72, 72, 36, 36, 45, 1.1f, {0, 0, 72, 72}, 140},
      {"133 degrees, enlarged, clipped", 19, 31, 80, 80, 41.7f, 38.2f, 133, 1.9f, {12, 8, 50, 61}, 255},
      {"301 degrees, shrunk, cut by the edges", 61, 29, 48, 40, 6.3f, 35.9f, 301, 0.7f, {0, 0, 48, 40}, 255},
      {"a nearly still wheel", 53, 53, 70, 70, 35, 35, 0.01f, 1, {0, 0, 70, 70}, 255},
      {"large enough to be cut into strips", 500, 300, 720, 720, 360.4f, 359.6f, 37, 1.2f, {0, 0, 720, 720}, 255},
  };
  for (const Case& c : cases) {
    const std::vector<Uint32> source = Source(c.w, c.h);
    const float turn = c.degrees * 3.14159265f / 180, cosine = std::cos(turn) / c.scale, sine = std::sin(turn) / c.scale;
    TexelMap map;
    map.dudx = cosine, map.dudy = sine, map.u0 = 0.5f * static_cast<float>(c.w) - (cosine * c.cx + sine * c.cy);
    map.dvdx = -sine, map.dvdy = cosine, map.v0 = 0.5f * static_cast<float>(c.h) - (-sine * c.cx + cosine * c.cy);
    map.bounds = {-3, -2, c.sw + 5, c.sh + 4};  // wider than the target: the walk must find the picture itself
    std::vector<Uint32> before(static_cast<size_t>(c.sw * c.sh));
    for (size_t i = 0; i < before.size(); ++i) before[i] = 0xff000000u | static_cast<Uint32>(i * 2654435761u >> 8);
    SDL_Surface* ours = SurfaceOf(before, c.sw, c.sh);
    SDL_Surface* want = SurfaceOf(before, c.sw, c.sh);
    ASSERT_NE(ours, nullptr);
    ASSERT_NE(want, nullptr);
    const auto a = static_cast<std::uint8_t>(c.a);
    BlendTurned(ours, source.data(), c.w * 4, c.w, c.h, map, c.clip, 255, 255, 255, a);
    const FillRect box = map.bounds;
    std::vector<Uint32> sampled(static_cast<size_t>(box.width * box.height));
    SampleTurned(sampled.data(), box.width * 4, box, source.data(), c.w * 4, c.w, c.h, map);
    if (c.a == 255) CopyWithAlpha(want, sampled.data(), box.width * 4, box.width, box.height, box.x, box.y, c.clip);
    else BlendCopy(want, sampled.data(), box.width * 4, box.width, box.height, box.x, box.y, c.clip, 255, 255, 255, a);
    EXPECT_EQ(DifferingPixels(ours, want, c.name), 0) << c.name;
    SDL_FreeSurface(ours);
    SDL_FreeSurface(want);
  }
}

}  // namespace
}  // namespace woffin
