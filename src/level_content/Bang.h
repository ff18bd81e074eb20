#pragma once
// The explosion effect that hazards, gates and walls create where a character touched them.
// PlaySoundAndDestroy plays its sound and removes the effect after its lifetime; effects that
// are not asked to do so remove themselves by their template's own behaviour (EffectLifetime).

#include "platform/audio/AudioSource.h"
#include "platform/routines/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace woffin {

class Bang : public Component {
 public:
  static constexpr float kDefaultLifeTime = 1;

  // Template wiring.
  void SetBangSound(AudioSource* sound) { _bangSound = sound; }
  void SetLifeTime(float seconds) { _lifeTime = seconds; }
  float LifeTime() const { return _lifeTime; }

  // Plays the explosion sound, then destroys the effect's object after its lifetime.
  void PlaySoundAndDestroy();
  // Waits `time` seconds of game time, then destroys the effect's object.
  Routine CrDestroy(float time);

 private:
  float _lifeTime = kDefaultLifeTime;
  Ref<AudioSource> _bangSound;
};

}  // namespace woffin
