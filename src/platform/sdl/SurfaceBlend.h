#pragma once
// Blending straight into the 32-bit surface a software renderer draws on, for what SDL's software
// renderer does slowly: a translucent rectangle (SDL fills it one pixel at a time, and a dimmer
// over a 1080 x 1920 frame costs most of the frame budget), and a straight-alpha picture copied
// unscaled with a colour or alpha modulation (a fading panel's texts and images; SDL takes its
// generic blitter for those), or unmodulated (a popup's frame and tiles, which SDL blends one
// pixel at a time). The blend is SDL's: colour times alpha plus the pixel times one minus alpha
// on every channel, an opaque pixel staying opaque; a modulated copy's values may differ from
// SDL's by its rounding, an unmodulated copy's are SDL's own.

#include <cstdint>
#include <vector>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace woffin {

struct FillRect {
  int x = 0, y = 0, width = 0, height = 0;
};

// A translucent or opaque rectangle of colour (r, g, b) at alpha `a` (0..255), drawn inside
// `clip`.
struct BlendBox {
  FillRect rect, clip;
  std::uint8_t r = 0, g = 0, b = 0, a = 0;
};

// A picture of the surface's size (ARGB8888, `width` pixels a row) copied into the surface under
// boxes: inside any of the `areas` but outside the `kept` rectangles, where the surface already
// holds what it must.
struct PictureUnder {
  const std::uint32_t* pixels = nullptr;
  int width = 0, height = 0;
  std::vector<FillRect> areas;
  std::vector<FillRect> kept;
};

// Blends `boxes` over the parts of the surface inside their rectangles and clips, in their
// order, as if one were drawn after another, but reading and writing each pixel once: rows are
// cut into spans at the boxes' edges, and each span's stack of boxes is composed into one blend
// (kept part and added colour) before the pixels are touched. With `under`, its picture is
// copied in first, in the same pass: where a box lies over it, the blend reads the picture's
// pixel instead of the surface's. Values may differ by one from a box-by-box blend, which
// rounds after every box. The surface must hold 32-bit pixels of 8-bit channels (ARGB8888 or
// alike; ARGB8888 for a picture under the boxes).
void BlendBoxes(SDL_Surface* surface, const std::vector<BlendBox>& boxes, const PictureUnder* under = nullptr);

// Leaves out of `boxes` the pixels inside `hole` (a box partly inside it is cut into the parts
// around it): where a later opaque picture hides what the boxes would blend. Each pixel keeps the
// stack of boxes it had, so the blend elsewhere is the same.
void CutAway(std::vector<BlendBox>& boxes, const FillRect& hole);

// Blends `width` x `height` straight-alpha ARGB8888 pixels (`pitch` bytes a row) with their top-
// left at (x, y), each channel modulated by (r, g, b, a) / 255, over the part inside the surface
// and `clip`. A large picture's rows are shared among threads, as BlendBoxes shares a pass; so
// are CopyWithAlpha's.
void BlendCopy(SDL_Surface* surface, const void* pixels, int pitch, int width, int height, int x, int y,
               const FillRect& clip, std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a);

// Copies `width` x `height` straight-alpha ARGB8888 pixels (`pitch` bytes a row) with their top-
// left at (x, y) over the part inside the surface and `clip`, unmodulated, giving the very bytes
// of SDL's own blended copy (its blitter of 32-bit pixels with per-pixel alpha): an opaque pixel
// replaces the target's, a transparent one leaves it, and between, each colour channel is
// (s * sa >> 8) + (d * (255 - sa) >> 8), the alpha (255 * sa >> 8) + (d * (255 - sa) >> 8). SDL
// takes those pixel by pixel; here eight at a time, eight opaque or transparent ones at once.
void CopyWithAlpha(SDL_Surface* surface, const void* pixels, int pitch, int width, int height, int x, int y,
                   const FillRect& clip);

// Where a turned (rotated, possibly scaled) picture lands: for the centre (x, y) of a target
// pixel, the texel (u, v) = (u0 + dudx x + dudy y, v0 + dvdx x + dvdy y), in texels from the
// picture's top-left; `bounds` holds every pixel the picture may cover.
struct TexelMap {
  float u0 = 0, dudx = 1, dudy = 0;
  float v0 = 0, dvdx = 0, dvdy = 1;
  FillRect bounds;
};

// Blends a `width` x `height` straight-alpha ARGB8888 picture (`pitch` bytes a row) placed by
// `map`, each target pixel taking its nearest texel, modulated by (r, g, b, a) / 255, over the
// part inside the surface and `clip`: CopyWithAlpha's blend when unmodulated, BlendCopy's
// otherwise. SDL's software renderer draws a turned picture as two textured triangles a pixel at a
// time, which for a large turning picture (the lucky wheel) costs most of a frame; this reads
// each covered pixel once, a large picture's rows in strips shared among threads.
void BlendTurned(SDL_Surface* surface, const void* pixels, int pitch, int width, int height, const TexelMap& map,
                 const FillRect& clip, std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a);

// Writes into `out` (`outPitch` bytes a row), for each pixel of `area` (target pixels), the
// nearest texel of the picture as `map` places it, or a transparent pixel where none is: the
// turned picture as an upright straight-alpha copy of `area`, which CopyWithAlpha or BlendCopy
// then blend exactly as BlendTurned would blend the picture itself.
void SampleTurned(void* out, int outPitch, const FillRect& area, const void* pixels, int pitch, int width, int height,
                  const TexelMap& map);

// An ARGB8888 texture of the surface's pixels that can be locked (a streaming texture), so that
// BlendCopy and CopyWithAlpha can read it; null when it cannot be made.
SDL_Texture* LockableTexture(SDL_Renderer* renderer, SDL_Surface* surface);

}  // namespace woffin
