#pragma once
// Drawing a sliced picture (platform/ui/Image.h): the nine pieces of a texture, corners at their
// own size, edges stretched along one axis, the middle along both.

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <tuple>

#include "platform/sdl/SurfaceBlend.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace woffin {

class PictureLibrary;

struct SlicePiece {
  Rect target;  // in the element's own frame (canvas units, y up)
  Rect source;  // in texture pixels (y down)
};

// The nine pieces for a rectangle, a border in canvas units and the same border in texture
// pixels of a texture of the given size. Borders wider than the rectangle shrink in proportion;
// pieces of no area are left out (width or height 0).
std::array<SlicePiece, 9> SlicePieces(const Rect& rect, const SliceBorder& border, Vector2 textureSize,
                                      const SliceBorder& textureBorder);

// Draws the pieces through `map` (element frame to target pixels) with a tint.
void DrawSliced(SDL_Renderer* renderer, SDL_Texture* texture, const Affine2& map, const std::array<SlicePiece, 9>& pieces,
                const Color& tint);

// Sliced pictures put together once per drawn size, so that a frame copies one unscaled texture
// instead of stretching nine pieces (the software renderer's slow path). The textures can be
// locked (LockableTexture, SurfaceBlend.h), so that a faded copy is blended into a software
// target by the renderer itself. Kept while in use.
class SlicedTextures {
 public:
  SlicedTextures(SDL_Renderer* renderer, PictureLibrary& pictures) : renderer_(renderer), pictures_(pictures) {}
  ~SlicedTextures();
  SlicedTextures(const SlicedTextures&) = delete;
  SlicedTextures& operator=(const SlicedTextures&) = delete;

  // The picture sliced to exactly width x height pixels, drawn at `pixelsPerUnit` pixels per
  // picture unit (so its corners are the border at that scale); null when the picture is missing.
  // `opaqueInside`, when given, receives the part inside the border when every pixel there is
  // opaque (a panel's solid middle, which hides whatever was drawn under it), else an empty
  // rectangle; in the texture's pixels.
  SDL_Texture* Get(const std::string& id, const SliceBorder& border, int width, int height, float pixelsPerUnit,
                   FillRect* opaqueInside = nullptr);
  void EndFrame();
  std::size_t count() const { return entries_.size(); }
  // Sliced pictures put together so far (each miss is one).
  std::size_t compositions() const { return compositions_; }

 private:
  using Key = std::tuple<std::string, int, int, int, int, int, int, int>;
  struct Entry {
    SDL_Texture* texture = nullptr;
    std::uint64_t lastUsed = 0;
    FillRect opaqueInside;
  };
  SDL_Renderer* renderer_;
  PictureLibrary& pictures_;
  std::map<Key, Entry> entries_;
  std::uint64_t frame_ = 0;
  std::size_t compositions_ = 0;
};

}  // namespace woffin
