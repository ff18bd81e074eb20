#pragma once
// The particle effects the back end draws for a ParticleSystem's effect id. An effect is a pure
// function of the time since it was played and a seed, so frames and screenshots repeat exactly:
//   "confetti"  a burst of paper pieces thrown up that flutter down;
//   "explosion" puffs of dust and a ring of stars flying out;
//   "sparkle"   a few small stars that twinkle and fade;
// any other id draws as "sparkle".

#include <cstdint>
#include <string>
#include <vector>

#include "platform/math/Vector3.h"

namespace woffin {

struct EffectPiece {
  std::string picture;   // picture id
  Vector2 offset;        // from the effect's position, world units
  float size = 0.2f;     // world units
  float rotation = 0;    // degrees, counter-clockwise
  float alpha = 1;
};

// Pieces of `effect` at `seconds` after it was played, for a play lasting `duration` seconds.
std::vector<EffectPiece> EvaluateEffect(const std::string& effect, float seconds, float duration, std::uint32_t seed);

}  // namespace woffin
