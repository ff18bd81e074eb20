#pragma once
// Plays a character's walking sound while it walks.

#include "platform/audio/AudioSource.h"
#include "platform/scene/Ref.h"

namespace woffin {

class Unit;

class UnitSound : public Component {
 public:
  void Wire(Unit* unit, AudioSource* walkAudio) {
    _unit = unit;
    _walkAudio = walkAudio;
  }

  void SwitchOnWalkSound();
  void SwitchOffWalkSound();

  void OnEnable() override;
  void OnDisable() override;

 private:
  Ref<Unit> _unit;
  Ref<AudioSource> _walkAudio;
};

}  // namespace woffin
