#pragma once
// Renders an engine's scene into a memory surface with SDL's software renderer, without a
// display, and saves it as PNG. The software renderer gives the same pixels on every machine
// and run, so tests compare pixels of these frames.

#include <memory>
#include <string>

#include "platform/math/Vector3.h"

struct SDL_Renderer;
struct SDL_Surface;

namespace woffin {

class Engine;
class FontChain;
class PictureLibrary;
class SceneRenderer;

class OffscreenRenderer {
 public:
  // `artRoot` is the art folder (assets/art).
  OffscreenRenderer(int width, int height, const std::string& artRoot);
  ~OffscreenRenderer();
  OffscreenRenderer(const OffscreenRenderer&) = delete;
  OffscreenRenderer& operator=(const OffscreenRenderer&) = delete;

  // False when SDL could not make the surface or renderer (the reason is in the log).
  bool ok() const { return renderer_ != nullptr; }
  int width() const { return width_; }
  int height() const { return height_; }

  // Sets the engine's screen size to the target's and draws one frame of it.
  void Render(Engine& engine);
  // Writes the last frame; false (with the reason in the log) when it cannot.
  bool SavePng(const std::string& path) const;
  // A pixel of the last frame, x from the left and y from the top, alpha included.
  Color PixelAt(int x, int y) const;

  SceneRenderer& scene() { return *scene_; }
  PictureLibrary& pictures() { return *pictures_; }

 private:
  int width_, height_;
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<PictureLibrary> pictures_;
  std::unique_ptr<FontChain> fonts_;
  std::unique_ptr<SceneRenderer> scene_;
};

}  // namespace woffin
