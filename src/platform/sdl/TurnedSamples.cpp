/*
 * Keeps one entry per texture and exact placement, and turns it into an upright copy once the same
 * key and fingerprint come up again without a gap in frames. The first sighting only records the
 * frame and fingerprint; later ones build the copy or return the one held. The entries own their
 * copies, so every path that drops an entry destroys its texture first.
 */
#include "platform/sdl/TurnedSamples.h"

#include <bit>
#include <functional>

namespace woffin {

namespace {

// A few texels of the source and its size: enough to tell a texture re-made at a freed address.
std::uint32_t Fingerprint(const void* pixels, int pitch, int width, int height) {
  std::uint32_t h = 2166136261u;
  const auto mix = [&](std::uint32_t value) { h = (h ^ value) * 16777619u; };
  mix(static_cast<std::uint32_t>(width));
  mix(static_cast<std::uint32_t>(height));
  for (int k = 0; k < 8; ++k) {
    // The factor 3 scatters the rows while the columns run left to right: in an 8 x 8 picture,
    // columns 0 to 7 read rows 0, 3, 6, 1, 4, 7, 2, 5.
    const int x = (width - 1) * k / 7, y = (height - 1) * ((k * 3) % 8) / 7;
    mix(reinterpret_cast<const Uint32*>(static_cast<const std::uint8_t*>(pixels) + y * pitch)[x]);
  }
  return h;
}

}  // namespace

std::size_t TurnedSamples::KeyHash::operator()(const Key& k) const {
  std::size_t h = std::hash<const void*>{}(k.texture);
  for (const float f : {k.a, k.b, k.c, k.d, k.tx, k.ty}) h = h * 1000003u ^ std::bit_cast<std::uint32_t>(f);
  return h;
}

TurnedSamples::~TurnedSamples() {
  for (auto& [key, entry] : entries_)
    if (entry.sample != nullptr) SDL_DestroyTexture(entry.sample);
}

SDL_Texture* TurnedSamples::Sample(SDL_Texture* texture, const void* pixels, int pitch, int width, int height,
                                   const Affine2& map, const TexelMap& texels, std::uint64_t frame) {
  const Key key{texture, map.a, map.b, map.c, map.d, map.tx, map.ty};
  const std::uint32_t fingerprint = Fingerprint(pixels, pitch, width, height);
  Entry& entry = entries_[key];
  // Last seen at frame 10, a picture still counts at 10 (drawn twice) or 11; at 12 it starts over.
  const bool stoodStill = entry.lastFrame + 1 == frame || entry.lastFrame == frame;
  if (entry.fingerprint != fingerprint || !stoodStill) {
    if (entry.sample != nullptr) SDL_DestroyTexture(entry.sample);
    entry = Entry{frame, fingerprint, nullptr};
    return nullptr;
  }
  entry.lastFrame = frame;
  // A null sample here means no copy was made yet or an earlier try failed, so the steps below run
  // again on each later call.
  if (entry.sample != nullptr) return entry.sample;
  const FillRect& box = texels.bounds;
  if (box.width <= 0 || box.height <= 0) return nullptr;
  entry.sample = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, box.width, box.height);
  if (entry.sample == nullptr) return nullptr;
  void* out = nullptr;
  int outPitch = 0;
  if (SDL_LockTexture(entry.sample, nullptr, &out, &outPitch) != 0) {
    SDL_DestroyTexture(entry.sample);
    // Cleared so that Forget and the destructor don't destroy the texture a second time.
    entry.sample = nullptr;
    return nullptr;
  }
  SampleTurned(out, outPitch, box, pixels, pitch, width, height, texels);
  SDL_UnlockTexture(entry.sample);
  SDL_SetTextureBlendMode(entry.sample, SDL_BLENDMODE_BLEND);
  ++samplesMade_;
  return entry.sample;
}

void TurnedSamples::Forget(std::uint64_t frame) {
  for (auto it = entries_.begin(); it != entries_.end();) {
    // Forget(12) keeps entries last drawn at 11 or later and frees those from 10.
    if (it->second.lastFrame + 1 >= frame) {
      ++it;
      continue;
    }
    if (it->second.sample != nullptr) SDL_DestroyTexture(it->second.sample);
    it = entries_.erase(it);
  }
}

}  // namespace woffin
