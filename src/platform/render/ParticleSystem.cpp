/*
 * Works out whether an effect is playing from its start time at each query, so playing_ stays set
 * after a one-shot ends.
 */
#include "platform/render/ParticleSystem.h"

#include "platform/scene/Engine.h"

namespace woffin {

void ParticleSystem::Play() {
  playing_ = true;
  startTime_ = Engine::Current().time().time;
  ++playCount_;
}

bool ParticleSystem::isPlaying() const {
  if (!playing_ || !isActiveAndEnabled()) return false;
  return loop_ || Engine::Current().time().time - startTime_ < duration_;
}

}  // namespace woffin
