#pragma once
// The mover of a chasing enemy. It is switched off and idle until the characters start walking;
// StartMove switches it on after `delaytime` seconds, and from then on, once it has a target and
// its countdown `delayt` (a second `delaytime`) has run out, it runs straight at the target,
// at most `_speed` units per second, reading the target's position anew every frame. The chase
// ends when the target reaches its home, at a contact, or when the level is won or lost.
//
// "Switched on" is a flag of its own rather than the component's enabled state: the delayed
// switch-on is a routine of this component, and a disabled component cannot start routines.

#include "platform/audio/AudioSource.h"
#include "platform/events/Event.h"
#include "platform/physics/LayerMask.h"
#include "platform/routines/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

#include <functional>

namespace woffin {

class Unit;

class EnemyMovement : public Component {
 public:
  Event<> StartedMovement;  // raised when the mover is switched on
  Event<> StoppedMovement;  // raised when the mover is switched off

  // Level template values.
  float delaytime = 0;  // seconds, used twice: before switching on and before the first step
  float delayt = 0;     // countdown copy of delaytime, taken when the mover is created
  void SetSpeed(float unitsPerSecond) { _speed = unitsPerSecond; }
  float Speed() const { return _speed; }
  void SetRoarSound(AudioSource* sound) { _roarSound = sound; }
  void SetIgnoreDrawing(LayerMask mask) { _ignoreDrawing = mask; }

  // Locks on to `target`: roars, and ends the chase when that character reaches its home.
  void Init(Unit* target);
  void StartMove();
  void StopMove();
  // Waits `delaytime` seconds of game time, then runs `action`.
  Routine DelayDo(std::function<void()> action);

  Unit* Target() const { return _target.get(); }
  bool IsOn() const { return on_; }

  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  Ref<Unit> _target;
  float _speed = 1;
  LayerMask _ignoreDrawing;  // kept with the template; the chase goes straight through barriers
  Ref<AudioSource> _roarSound;
  bool on_ = false;
};

}  // namespace woffin
