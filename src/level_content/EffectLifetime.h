#pragma once
// The own behaviour of an effect template: on its first frame it plays every particle effect of
// its object and, after `seconds`, removes the object. The explosions that hazards leave at a
// contact disappear this way.

#include "platform/render/ParticleSystem.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"

namespace woffin {

class EffectLifetime : public Component {
 public:
  explicit EffectLifetime(float seconds) : seconds_(seconds) {}
  float Seconds() const { return seconds_; }

  void Start() override {
    for (ParticleSystem* effect : gameObject().GetComponents<ParticleSystem>()) effect->Play();
    Destroy(&gameObject(), seconds_);
  }

 private:
  float seconds_;
};

}  // namespace woffin
