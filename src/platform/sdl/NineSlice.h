#pragma once
// Drawing a sliced picture (platform/ui/Image.h): the nine pieces of a texture, corners at their
// own size, edges stretched along one axis, the middle along both.

#include <array>

#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace woffin {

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

}  // namespace woffin
