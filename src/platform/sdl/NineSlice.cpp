/*
 * Draws a picture whose borders keep their size while its middle stretches, either piece by piece
 * or as a ready-made texture. SlicePieces does the geometry, pairing y-up target rectangles with
 * y-down source rectangles. DrawSliced sends such pieces through a map to the renderer;
 * SlicedTextures::Get instead composes them on a surface and caches the texture by picture, size,
 * scale and border. The cache owns its textures and counts time in EndFrame calls, which also
 * destroy entries long unused, so a texture from Get should be asked for again each frame rather
 * than kept.
 */
#include "platform/sdl/NineSlice.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/sdl/Pictures.h"
#include "platform/sdl/SurfaceBlend.h"

namespace woffin {

namespace {

// Clamping comes first because converting a float outside Uint8's range is undefined.
Uint8 TintChannel(float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

// Splits a length into start border, middle and end border, shrinking the borders in proportion
// when they do not fit.
std::array<float, 4> Cuts(float origin, float length, float start, float end) {
  // Negative borders count as 0. Borders of 80 and 120 on a length of 100 are halved to 40 and 60,
  // so both inner cuts fall at 40 and the middle has no width.
  float s = std::max(start, 0.0f), e = std::max(end, 0.0f);
  if (s + e > length && s + e > 0) {
    const float k = length / (s + e);
    s *= k, e *= k;
  }
  return {origin, origin + s, origin + length - e, origin + length};
}

}  // namespace

// Pairs each target cell with its source cell at index row * 3 + col. All nine entries are
// returned, and those without area have a width or height of 0, so whoever uses them must skip
// these.
std::array<SlicePiece, 9> SlicePieces(const Rect& rect, const SliceBorder& border, Vector2 textureSize,
                                      const SliceBorder& textureBorder) {
  const auto xs = Cuts(rect.x, rect.width, border.left, border.right);
  const auto ys = Cuts(rect.y, rect.height, border.bottom, border.top);  // up from the bottom
  const auto us = Cuts(0, textureSize.x, textureBorder.left, textureBorder.right);
  // Top comes first here and bottom first in ys, because the texture runs downwards; the row swap
  // below relies on it.
  const auto vs = Cuts(0, textureSize.y, textureBorder.top, textureBorder.bottom);  // down from the top
  std::array<SlicePiece, 9> out{};
  for (int row = 0; row < 3; ++row) {    // 0 = bottom row on screen
    for (int col = 0; col < 3; ++col) {
      SlicePiece& p = out[static_cast<std::size_t>(row * 3 + col)];
      p.target = {xs[col], ys[row], xs[col + 1] - xs[col], ys[row + 1] - ys[row]};
      const int vrow = 2 - row;  // the bottom row of the target is the texture's last row
      p.source = {us[col], vs[vrow], us[col + 1] - us[col], vs[vrow + 1] - vs[vrow]};
    }
  }
  return out;
}

// Changes the texture's blend mode and modulation while drawing. The blend mode is put back as it
// was, but the modulation ends at plain white and opaque whatever it was before.
void DrawSliced(SDL_Renderer* renderer, SDL_Texture* texture, const Affine2& map, const std::array<SlicePiece, 9>& pieces,
                const Color& tint) {
  int tw = 0, th = 0;
  if (texture == nullptr || SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th) != 0 || tw <= 0 || th <= 0) return;
  const SDL_Color c{TintChannel(tint.r), TintChannel(tint.g), TintChannel(tint.b), TintChannel(tint.a)};
  SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
  SDL_GetTextureBlendMode(texture, &mode);
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  // The modulation tints the SDL_RenderCopy path only; SDL_RenderGeometry ignores it and takes the
  // tint from the vertices.
  SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
  SDL_SetTextureAlphaMod(texture, c.a);
  // SDL_RenderCopy fills an upright rectangle only, so a map that turns, skews or mirrors the
  // element goes through triangles instead.
  const bool axisAligned = std::fabs(map.b) < 1e-4f && std::fabs(map.c) < 1e-4f && map.a > 0 && map.d < 0;
  for (const SlicePiece& p : pieces) {
    if (p.target.width <= 0 || p.target.height <= 0 || p.source.width <= 0 || p.source.height <= 0) continue;
    const Vector2 tl = map.Apply({p.target.x, p.target.y + p.target.height});
    const Vector2 br = map.Apply({p.target.x + p.target.width, p.target.y});
    if (axisAligned) {
      // Whole pixels that meet exactly, so that no seam shows between the pieces.
      const int x0 = static_cast<int>(std::lround(tl.x)), y0 = static_cast<int>(std::lround(tl.y));
      const int x1 = static_cast<int>(std::lround(br.x)), y1 = static_cast<int>(std::lround(br.y));
      // A thin piece can round away: edges at 10.2 and 10.4 both land on 10.
      if (x1 <= x0 || y1 <= y0) continue;
      // A source strip narrower than half a pixel would round to 0, so at least one texel is taken
      // to stretch.
      const SDL_Rect src{static_cast<int>(std::lround(p.source.x)), static_cast<int>(std::lround(p.source.y)),
                         std::max(1, static_cast<int>(std::lround(p.source.width))),
                         std::max(1, static_cast<int>(std::lround(p.source.height)))};
      const SDL_Rect dst{x0, y0, x1 - x0, y1 - y0};
      SDL_RenderCopy(renderer, texture, &src, &dst);
      continue;
    }
    const Vector2 tr = map.Apply({p.target.x + p.target.width, p.target.y + p.target.height});
    const Vector2 bl = map.Apply({p.target.x, p.target.y});
    // SDL_RenderGeometry wants texture coordinates from 0 to 1, hence the division by the
    // texture's size.
    const float u0 = p.source.x / static_cast<float>(tw), u1 = (p.source.x + p.source.width) / static_cast<float>(tw);
    const float v0 = p.source.y / static_cast<float>(th), v1 = (p.source.y + p.source.height) / static_cast<float>(th);
    const SDL_Vertex v[4] = {{{tl.x, tl.y}, c, {u0, v0}}, {{tr.x, tr.y}, c, {u1, v0}}, {{br.x, br.y}, c, {u1, v1}},
                             {{bl.x, bl.y}, c, {u0, v1}}};
    // Two triangles sharing the diagonal from top left to bottom right.
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer, texture, v, 4, indices, 6);
  }
  SDL_SetTextureColorMod(texture, 255, 255, 255);
  SDL_SetTextureAlphaMod(texture, 255);
  SDL_SetTextureBlendMode(texture, mode);
}

// Destroying an SDL renderer frees its textures too, so this object has to go before the renderer
// does.
SlicedTextures::~SlicedTextures() {
  for (auto& [_, entry] : entries_)
    if (entry.texture) SDL_DestroyTexture(entry.texture);
}

namespace {

// Panels smaller than this are not worth a look for an opaque middle.
constexpr int kSmallestCover = 64;

// The part of a put-together picture inside its border (`drawn`, in its pixels) when every pixel
// there is opaque, else an empty rectangle.
FillRect OpaqueMiddle(const SDL_Surface& out, const SliceBorder& drawn) {
  // Borders are rounded up so that a pixel partly in the border stays out: 12.3 on both sides of a
  // width of 200 leaves columns 13 to 186.
  const int x0 = static_cast<int>(std::ceil(drawn.left)), x1 = out.w - static_cast<int>(std::ceil(drawn.right));
  const int y0 = static_cast<int>(std::ceil(drawn.top)), y1 = out.h - static_cast<int>(std::ceil(drawn.bottom));
  if (x1 - x0 < kSmallestCover || y1 - y0 < kSmallestCover) return {};
  for (int row = y0; row < y1; ++row) {
    // Rows are stepped by pitch, which is in bytes and may be more than four per pixel of width.
    // Reading whole Uint32 values with alpha in the top byte relies on the ARGB8888 surface that
    // Get creates.
    const auto* pixels = reinterpret_cast<const Uint32*>(static_cast<const std::uint8_t*>(out.pixels) + row * out.pitch);
    for (int x = x0; x < x1; ++x)
      if (pixels[x] >> 24 != 0xff) return {};
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace

// Looks the composition up by its key and builds it on a miss. The texture stays owned by the
// cache.
SDL_Texture* SlicedTextures::Get(const std::string& id, const SliceBorder& border, int width, int height,
                                 float pixelsPerUnit, FillRect* opaqueInside) {
  // Cleared first, so that the early return below also leaves an empty rectangle.
  if (opaqueInside != nullptr) *opaqueInside = {};
  if (width <= 0 || height <= 0 || width > 4096 || height > 4096) return nullptr;
  // Floats go into the key as whole thousandths, so tiny differences share an entry: 0.33333 and
  // 0.33334 both become 333.
  auto milli = [](float v) { return static_cast<int>(std::lround(v * 1000)); };
  Key key{id, width, height, milli(pixelsPerUnit), milli(border.left), milli(border.bottom), milli(border.right), milli(border.top)};
  if (auto it = entries_.find(key); it != entries_.end()) {
    // Marks the entry as used in this frame, which keeps EndFrame from dropping it.
    it->second.lastUsed = frame_;
    if (opaqueInside != nullptr) *opaqueInside = it->second.opaqueInside;
    return it->second.texture;
  }
  // A null texture is cached as well, so a picture that cannot be made is not tried again on every
  // frame.
  Entry entry{nullptr, frame_, {}};
  ++compositions_;
  const auto natural = pictures_.NaturalSize(id);
  if (natural && natural->x > 0 && natural->y > 0) {
    // The whole picture at the drawn scale: its corners come out one to one.
    const int sw = std::max(1, static_cast<int>(std::lround(natural->x * 100 * pixelsPerUnit)));
    // A natural height of 0.64 at 1.5 pixels per unit gives 0.64 * 100 * 1.5 = 96 pixels.
    const int sh = std::max(1, static_cast<int>(std::lround(natural->y * 100 * pixelsPerUnit)));
    if (SDL_Surface* source = pictures_.Rasterize(id, std::min(sw, 4096), std::min(sh, 4096))) {
      SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
      if (out != nullptr) {
        SDL_FillRect(out, nullptr, 0);
        // Pixels are copied with their alpha. Blending them onto the cleared surface would darken
        // the translucent ones.
        SDL_SetSurfaceBlendMode(source, SDL_BLENDMODE_NONE);
        // Taken from the real surface size, since rounding and the 4096 limit can make it differ
        // from pixelsPerUnit: a natural width of 60 at scale 1 asks for 6000, gets 4096, and sx is
        // about 0.68.
        const float sx = static_cast<float>(source->w) / (natural->x * 100), sy = static_cast<float>(source->h) / (natural->y * 100);
        const SliceBorder drawn{border.left * pixelsPerUnit, border.bottom * pixelsPerUnit, border.right * pixelsPerUnit,
                                border.top * pixelsPerUnit};
        const SliceBorder inSource{border.left * sx, border.bottom * sy, border.right * sx, border.top * sy};
        const auto pieces = SlicePieces({0, 0, static_cast<float>(width), static_cast<float>(height)}, drawn,
                                        {static_cast<float>(source->w), static_cast<float>(source->h)}, inSource);
        for (const SlicePiece& p : pieces) {
          // Targets are y-up from the bottom; the surface is y-down.
          const int x0 = static_cast<int>(std::lround(p.target.x)), x1 = static_cast<int>(std::lround(p.target.x + p.target.width));
          // Flips to rows counted from the top: with height 100, a target from 0 to 20 covers rows
          // 80 to 100. Rounding the edges rather than the sizes makes neighbouring pieces meet.
          const int y0 = height - static_cast<int>(std::lround(p.target.y + p.target.height));
          const int y1 = height - static_cast<int>(std::lround(p.target.y));
          SDL_Rect src{static_cast<int>(std::lround(p.source.x)), static_cast<int>(std::lround(p.source.y)),
                       static_cast<int>(std::lround(p.source.width)), static_cast<int>(std::lround(p.source.height))};
          SDL_Rect dst{x0, y0, x1 - x0, y1 - y0};
          if (src.w <= 0 || src.h <= 0 || dst.w <= 0 || dst.h <= 0) continue;
          // Pieces of equal size, as corners usually are, are copied without resampling and stay
          // sharp.
          if (src.w == dst.w && src.h == dst.h) SDL_BlitSurface(source, &src, out, &dst);
          else SDL_BlitScaled(source, &src, out, &dst);
        }
        // Lockable, so that a faded copy of it is blended into a software target directly
        // (SurfaceBlend.h) instead of by SDL's generic blitter.
        entry.texture = LockableTexture(renderer_, out);
        if (entry.texture) SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
        // Needs the surface's pixels, so it runs before the surface is freed, and only when there
        // is a texture that could hide anything.
        if (entry.texture) entry.opaqueInside = OpaqueMiddle(*out, drawn);
        SDL_FreeSurface(out);
      }
      SDL_FreeSurface(source);
    }
  }
  // The key is moved from here and must not be used afterwards.
  entries_.emplace(std::move(key), entry);
  if (opaqueInside != nullptr) *opaqueInside = entry.opaqueInside;
  return entry.texture;
}

// Call once at the end of a frame. An entry last used at frame 10 survives until the counter
// reaches 131, the first value more than 120 past it, and its texture is then destroyed.
void SlicedTextures::EndFrame() {
  ++frame_;
  for (auto it = entries_.begin(); it != entries_.end();) {
    if (frame_ - it->second.lastUsed > 120) {
      if (it->second.texture) SDL_DestroyTexture(it->second.texture);
      // erase returns the next entry; advancing the erased iterator would be invalid.
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace woffin
