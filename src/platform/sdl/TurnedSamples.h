#pragma once
// Turned UI pictures that hold still, kept as upright copies. A picture drawn turned (the lucky
// wheel at rest, the icons on its segments) costs a texel look-up per pixel of its bounding box
// every frame; once the same picture has stood at the same place two frames running, its turned
// texels are sampled once (SampleTurned) into an upright copy of that box, which is then blended
// like any upright picture, to the same pixels. A picture that moves every frame (the wheel while
// it turns) is never sampled: each frame's placement is new. Copies not drawn in the last frame
// are freed.

#include <SDL2/SDL.h>

#include <cstdint>
#include <unordered_map>

#include "platform/sdl/SurfaceBlend.h"
#include "platform/ui/RectTransform.h"

namespace woffin {

class TurnedSamples {
 public:
  explicit TurnedSamples(SDL_Renderer* renderer) : renderer_(renderer) {}
  ~TurnedSamples();
  TurnedSamples(const TurnedSamples&) = delete;
  TurnedSamples& operator=(const TurnedSamples&) = delete;

  // The upright copy of `texture` (its locked `pixels`, `width` x `height`) as `map` places it
  // (`texels`: the same placement as BlendTurned takes it), for frame `frame`; null while the
  // picture has not yet stood there for two frames running (draw it turned).
  SDL_Texture* Sample(SDL_Texture* texture, const void* pixels, int pitch, int width, int height, const Affine2& map,
                      const TexelMap& texels, std::uint64_t frame);
  // Frees what was not drawn in the frame before `frame`.
  void Forget(std::uint64_t frame);

  std::size_t samplesMade() const { return samplesMade_; }

 private:
  struct Key {
    SDL_Texture* texture;
    float a, b, c, d, tx, ty;
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    std::size_t operator()(const Key& k) const;
  };
  struct Entry {
    std::uint64_t lastFrame = 0;
    std::uint32_t fingerprint = 0;  // of the source's texels, so that a texture re-made at the same address is seen
    SDL_Texture* sample = nullptr;
  };

  SDL_Renderer* renderer_;
  std::unordered_map<Key, Entry, KeyHash> entries_;
  std::size_t samplesMade_ = 0;
};

}  // namespace woffin
