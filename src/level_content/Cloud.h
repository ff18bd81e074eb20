#pragma once
// The fight cloud shown where two characters collide; it plays the fight sound the first time
// it is shown.

#include "platform/audio/AudioSource.h"
#include "platform/scene/Ref.h"

namespace woffin {

class Cloud : public Component {
 public:
  void SetFightSound(AudioSource* sound) { _fightSound = sound; }

  void OnEnable() override {
    if (shown_) return;
    shown_ = true;
    if (_fightSound) _fightSound->Play();
  }

 private:
  Ref<AudioSource> _fightSound;
  bool shown_ = false;
};

}  // namespace woffin
