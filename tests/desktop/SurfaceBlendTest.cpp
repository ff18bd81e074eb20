// The faded-picture blend into a software target's pixels, against the blend written out one
// channel at a time: the wide loop works on groups of pixels and skips groups that are wholly
// transparent, so rows whose lengths, offsets and clips cut groups at every place, and sources
// mixing transparent runs with partly covered pixels, must give the very same bytes.

#include <SDL2/SDL.h>

#include <cstdint>
#include <cstring>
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

}  // namespace
}  // namespace woffin
