#pragma once
// Posed dogs drawn from cached rasters: each (rig, animation, frame of the animation at 60 per
// second, facing and scale on screen) is composed once from the rig's pictures into one
// straight-alpha texture, which then costs one unscaled copy per dog per frame instead of a
// textured quad per part. The raster is placed on whole pixels (a dog moves by at most half a
// pixel from where its parts would be drawn) and the animation time is rounded to its frame;
// pictures stay within the tolerance the frame tests check. Rasters unused for a while are freed.

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <tuple>

#include "platform/sdl/Rig.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace woffin {

class PoseRasters {
 public:
  // Draws one picture of the rig (its id, and the map of its centred unit square to pixels)
  // into whatever target is bound.
  using DrawPart = std::function<void(const std::string& pictureId, const Affine2& map)>;

  PoseRasters(SDL_Renderer* renderer, DrawPart drawPart) : renderer_(renderer), drawPart_(std::move(drawPart)) {}
  ~PoseRasters();
  PoseRasters(const PoseRasters&) = delete;
  PoseRasters& operator=(const PoseRasters&) = delete;

  // A composed pose: its texture and where its top-left corner lies from the dog's origin pixel.
  struct Raster {
    SDL_Texture* texture = nullptr;
    int x = 0, y = 0, width = 0, height = 0;
    std::uint64_t lastUsed = 0;
  };

  // The rig `rigId` posed for `seconds` of `animation`, drawn through `linear` (the rig's frame
  // to pixels, without the translation). Null when the pose cannot be composed (no render
  // targets on this renderer, or nothing to draw): the caller draws the parts itself.
  const Raster* Get(const Rig& rig, const std::string& rigId, const std::string& animation, double seconds, bool loop,
                    const Affine2& linear);
  // Frees the rasters not used for a while.
  void EndFrame();
  std::size_t rasterCount() const { return rasters_.size(); }

 private:
  using Key = std::tuple<std::string, std::string, int, int, int, int, int>;
  bool Compose(const Rig& rig, const std::string& animation, float seconds, const Affine2& linear, Raster& out);

  SDL_Renderer* renderer_;
  DrawPart drawPart_;
  std::map<Key, Raster> rasters_;
  std::uint64_t frame_ = 0;
  bool unsupported_ = false;
};

}  // namespace woffin
