/*
 * Flattens a posed rig into a single texture. Get rounds the animation time to a frame and looks
 * the pose up; on a miss Compose measures the parts, draws them into a temporary render target,
 * reads the pixels back, corrects their alpha and uploads them to a lasting texture. A failed
 * target or read-back sets unsupported_, after which Get returns null at once. EndFrame advances
 * the clock by which unused rasters are freed.
 */
#include "platform/sdl/PoseRasters.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace woffin {

namespace {

constexpr double kFramesPerSecond = 60;
constexpr std::uint64_t kRasterIdleFrames = 180;  // a raster unused this long is freed
constexpr int kPad = 2;                     // pixels around the parts, for the rasteriser's rounding

// Makes a float usable as a key: 0.7071 becomes 707, so transforms that agree to about a
// thousandth share a raster.
int Milli(float v) { return static_cast<int>(std::lround(v * 1000)); }

Affine2 Shift(float x, float y) { return {1, 0, 0, 1, x, y}; }
Affine2 Scale(float x, float y) { return {x, 0, 0, y, 0, 0}; }

}  // namespace

PoseRasters::~PoseRasters() {
  for (auto& [_, raster] : rasters_)
    if (raster.texture) SDL_DestroyTexture(raster.texture);
}

// The pointer leads into the map and stays good until EndFrame drops that entry. The rig is known
// by rigId alone, so two different rigs must not share one.
const PoseRasters::Raster* PoseRasters::Get(const Rig& rig, const std::string& rigId, const std::string& animation,
                                            double seconds, bool loop, const Affine2& linear) {
  if (unsupported_) return nullptr;
  const float t = rig.AnimationTime(animation, seconds, loop);
  // A time of 0.51 s is 30.6 frames, so frame 31 is composed, at 31 / 60 s. Composing at the
  // rounded time makes the raster independent of which request came first.
  const int frame = static_cast<int>(std::lround(t * kFramesPerSecond));
  const Key key{rigId, animation, frame, Milli(linear.a), Milli(linear.b), Milli(linear.c), Milli(linear.d)};
  auto it = rasters_.find(key);
  if (it == rasters_.end()) {
    Raster raster;
    if (!Compose(rig, animation, static_cast<float>(frame / kFramesPerSecond), linear, raster)) return nullptr;
    it = rasters_.emplace(key, raster).first;
  }
  it->second.lastUsed = frame_;
  return &it->second;
}

bool PoseRasters::Compose(const Rig& rig, const std::string& animation, float seconds, const Affine2& linear,
                          Raster& out) {
  // The time is already wrapped, so looping is off: in a one-second animation 0.995 s rounds to
  // frame 60, and wrapping 1.0 again would show the start instead of the end.
  const std::vector<RigDrawItem> items = rig.Pose(animation, seconds, false);
  // The parts' extent in pixels around the dog's origin.
  float x0 = std::numeric_limits<float>::max(), y0 = x0, x1 = -x0, y1 = -x0;
  std::vector<Affine2> maps;
  for (const RigDrawItem& item : items) {
    // Applied from the right: the unit square is scaled to the picture's size, placed in the rig,
    // then taken to pixels.
    const Affine2 map = linear * item.placement * Scale(item.picture->width, item.picture->height);
    maps.push_back(map);
    for (const Vector2 corner : {Vector2{-0.5f, -0.5f}, Vector2{0.5f, -0.5f}, Vector2{0.5f, 0.5f}, Vector2{-0.5f, 0.5f}}) {
      const Vector2 p = map.Apply(corner);
      x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
    }
  }
  if (maps.empty()) return false;
  // Rounds outwards to whole pixels. With x from -10.3 to 20.2, left is -11 - 2 = -13 and width is
  // 21 + 2 + 13 = 36.
  const int left = static_cast<int>(std::floor(x0)) - kPad, top = static_cast<int>(std::floor(y0)) - kPad;
  const int width = static_cast<int>(std::ceil(x1)) + kPad - left, height = static_cast<int>(std::ceil(y1)) + kPad - top;
  // Refuses this pose only; unsupported_ stays unset, so others can still be composed.
  if (width <= 0 || height <= 0 || width > 4096 || height > 4096) return false;

  SDL_Texture* target =
      SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
  if (target == nullptr) {
    unsupported_ = true;
    return false;
  }
  // Get may be called while another target is bound, so that one is put back after the read.
  SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
  if (SDL_SetRenderTarget(renderer_, target) != 0) {
    SDL_DestroyTexture(target);
    unsupported_ = true;
    return false;
  }
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
  SDL_RenderClear(renderer_);
  // Drawn in pose order, since later parts cover earlier ones. The shift moves the pixel (left,
  // top) to the texture's corner.
  for (std::size_t i = 0; i < items.size(); ++i)
    drawPart_(items[i].picture->id, Shift(static_cast<float>(-left), static_cast<float>(-top)) * maps[i]);

  // Blending onto transparent pixels leaves premultiplied colour; the copy onto the scene
  // blends straight alpha, so divide the colour by the alpha once here.
  std::vector<Uint32> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  // Reads whichever target is bound, so it has to come before the switch back.
  const bool read = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), width * 4) == 0;
  SDL_SetRenderTarget(renderer_, previous);
  SDL_DestroyTexture(target);
  if (!read) {
    unsupported_ = true;
    return false;
  }
  for (Uint32& p : pixels) {
    const Uint32 a = p >> 24;
    if (a == 0) {
      p = 0;
    } else if (a < 255) {
      auto un = [a](Uint32 c) { return std::min<Uint32>(255, (c * 255 + a / 2) / a); };
      p = (a << 24) | (un((p >> 16) & 0xff) << 16) | (un((p >> 8) & 0xff) << 8) | un(p & 0xff);
    }
  }
  SDL_Texture* texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width, height);
  if (texture == nullptr) return false;
  SDL_UpdateTexture(texture, nullptr, pixels.data(), width * 4);
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  // left and top are kept as the offset from the dog's origin, usually negative, for the caller to
  // place the copy.
  out = {texture, left, top, width, height, frame_};
  return true;
}

void PoseRasters::EndFrame() {
  ++frame_;
  for (auto it = rasters_.begin(); it != rasters_.end();) {
    // There is no size budget here: age alone decides, and a raster goes at the 181st EndFrame
    // after its last use.
    if (frame_ - it->second.lastUsed > kRasterIdleFrames) {
      if (it->second.texture) SDL_DestroyTexture(it->second.texture);
      it = rasters_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace woffin
