#pragma once
// The unchanging part of the world (the background, homes, barriers, props and accepted lines:
// every sprite and line that has looked the same for a few frames) kept drawn in a texture of
// the target's size, and redrawn only when that part changes. A frame copies it (one opaque
// copy, which also stands for the clear and the camera's fill) and then redraws only the
// rectangles where something moves, from the camera's fill up, every renderer in its draw order,
// clipped to the rectangle. Pixels are the same as drawing everything, since outside those
// rectangles nothing moving draws.

#include <cstdint>
#include <vector>

#include "platform/sdl/SceneRenderer.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace woffin {

class WorldLayer {
 public:
  explicit WorldLayer(SDL_Renderer* renderer) : renderer_(renderer) {}
  ~WorldLayer();
  WorldLayer(const WorldLayer&) = delete;
  WorldLayer& operator=(const WorldLayer&) = delete;

  // False when this renderer cannot draw into textures: the caller draws every item live.
  bool usable();
  // Binds the layer as the target, clipped to `viewport`, when what it must hold (`content`, a
  // digest of the items and the viewport) differs from what it holds; returns whether it did,
  // that is whether the caller must now draw the layer's items and call End().
  bool BeginRedraw(std::uint64_t content, const PixelRect& viewport);
  // `keepPixels`: read the redrawn layer back for keptPixels().
  void EndRedraw(bool keepPixels);
  // Copies the layer's viewport into the bound target, opaquely.
  void CopyTo(const PixelRect& viewport);
  // The layer's pixels (ARGB8888, `width()` a row) when EndRedraw kept them, else null.
  const std::uint32_t* keptPixels() const { return pixels_.empty() ? nullptr : pixels_.data(); }
  int width() const { return width_; }
  int height() const { return height_; }
  // How many times the layer was redrawn (each a change of the unchanging part).
  std::uint64_t redraws() const { return redraws_; }

 private:
  SDL_Renderer* renderer_;
  SDL_Texture* texture_ = nullptr;
  int width_ = 0, height_ = 0;
  std::uint64_t content_ = 0;
  bool valid_ = false;
  bool unsupported_ = false;
  std::uint64_t redraws_ = 0;
  std::vector<std::uint32_t> pixels_;
};

}  // namespace woffin
