#pragma once
// Hides its object once the particle effect on it has finished playing, so a pooled effect
// becomes free again.

#include "platform/render/ParticleSystem.h"
#include "platform/scene/GameObject.h"

namespace woffin {

class HideWhenPlayed : public Component {
 public:
  void LateUpdate() override {
    ParticleSystem* effect = gameObject().GetComponent<ParticleSystem>();
    if (effect && effect->playCount() > 0 && !effect->isPlaying()) gameObject().SetActive(false);
  }
};

}  // namespace woffin
