/*
 * Keeps a drawn picture in a target texture and redraws it only when its content digest changes.
 * usable() comes first, since it makes the texture and remakes it when the output size changes.
 * When BeginRedraw returns true, the caller draws and then calls EndRedraw, which unbinds the
 * texture so that CopyTo can read from it.
 */
#include "platform/sdl/WorldLayer.h"

#include <SDL.h>

namespace woffin {

WorldLayer::~WorldLayer() {
  if (texture_) SDL_DestroyTexture(texture_);
}

bool WorldLayer::usable() {
  if (unsupported_) return false;
  int w = 0, h = 0;
  // A target already bound gives false for this call only, as unsupported_ stays unset.
  if (SDL_GetRenderTarget(renderer_) != nullptr || SDL_GetRendererOutputSize(renderer_, &w, &h) != 0) return false;
  if (texture_ == nullptr || w != width_ || h != height_) {
    if (texture_) SDL_DestroyTexture(texture_);
    texture_ = SDL_RenderTargetSupported(renderer_)
                   ? SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h)
                   : nullptr;
    // The new texture holds nothing drawn yet, so an equal digest must not skip the redraw.
    valid_ = false;
    pixels_.clear();
    if (texture_ == nullptr) {
      unsupported_ = true;
      return false;
    }
    SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_NONE);
    width_ = w, height_ = h;
  }
  return true;
}

bool WorldLayer::BeginRedraw(std::uint64_t content, const PixelRect& viewport) {
  if (valid_ && content == content_) return false;
  if (SDL_SetRenderTarget(renderer_, texture_) != 0) {
    unsupported_ = true;
    return false;
  }
  const SDL_Rect clip{viewport.x, viewport.y, viewport.width, viewport.height};
  SDL_RenderSetClipRect(renderer_, &clip);
  content_ = content;
  valid_ = true;
  ++redraws_;
  return true;
}

void WorldLayer::EndRedraw(bool keepPixels) {
  pixels_.clear();
  if (keepPixels) {
    pixels_.resize(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_));
    // Reads the bound target, so this must come before the unbinding below.
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels_.data(), width_ * 4) != 0)
      pixels_.clear();
  }
  SDL_SetRenderTarget(renderer_, nullptr);
}

void WorldLayer::CopyTo(const PixelRect& viewport) {
  const SDL_Rect rect{viewport.x, viewport.y, viewport.width, viewport.height};
  SDL_RenderCopy(renderer_, texture_, &rect, &rect);
}

}  // namespace woffin
