/*
 * Owns a memory surface, a software renderer drawing into it and the scene renderer on top. Render
 * must come first, as SavePng and PixelAt read whatever the surface holds. If set-up fails, the
 * renderer stays null and these three methods do nothing useful but return early.
 */
#include "platform/sdl/Offscreen.h"

#include <SDL.h>
#include <SDL_image.h>

#include "platform/log/Log.h"
#include "platform/scene/Engine.h"
#include "platform/sdl/FontChain.h"
#include "platform/sdl/Pictures.h"
#include "platform/sdl/SceneRenderer.h"

namespace woffin {

// After an early return scene_ is still null, so check ok() before calling scene(); pictures()
// works either way.
OffscreenRenderer::OffscreenRenderer(int width, int height, const std::string& artRoot)
    : width_(width), height_(height), pictures_(std::make_unique<PictureLibrary>(artRoot)) {
  surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (surface_ == nullptr) {
    Log::Error(std::string("offscreen surface cannot be made: ") + SDL_GetError());
    return;
  }
  renderer_ = SDL_CreateSoftwareRenderer(surface_);
  if (renderer_ == nullptr) {
    Log::Error(std::string("software renderer cannot be made: ") + SDL_GetError());
    return;
  }
  fonts_ = std::make_unique<FontChain>();
  scene_ = std::make_unique<SceneRenderer>(renderer_, *pictures_, *fonts_);
  scene_->SetTargetSurface(surface_);
}

OffscreenRenderer::~OffscreenRenderer() {
  scene_.reset();  // its textures belong to the renderer
  fonts_.reset();
  // The renderer draws into the surface, so it goes first.
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (surface_) SDL_FreeSurface(surface_);
}

void OffscreenRenderer::Render(Engine& engine) {
  if (!ok()) return;
  engine.SetScreenSize(width_, height_);
  scene_->Draw(engine, {0, 0, width_, height_});
  // Presenting flushes SDL's queued draw commands, so the surface holds the finished frame.
  SDL_RenderPresent(renderer_);
}

bool OffscreenRenderer::SavePng(const std::string& path) const {
  if (!ok()) return false;
  if (IMG_SavePNG(surface_, path.c_str()) != 0) {
    Log::Error("screenshot cannot be written to " + path + ": " + IMG_GetError());
    return false;
  }
  return true;
}

Color OffscreenRenderer::PixelAt(int x, int y) const {
  if (!ok() || x < 0 || y < 0 || x >= width_ || y >= height_) return {0, 0, 0, 0};
  // The pitch is in bytes and may exceed four times the width, so the row is found with a byte
  // pointer.
  const auto* row = static_cast<const unsigned char*>(surface_->pixels) + y * surface_->pitch;
  const Uint32 p = reinterpret_cast<const Uint32*>(row)[x];
  Uint8 r = 0, g = 0, b = 0, a = 0;
  SDL_GetRGBA(p, surface_->format, &r, &g, &b, &a);
  return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
}

}  // namespace woffin
