#pragma once
// A bee swarm's flight: from the level's creation its body (`_model`) flies in a straight line,
// at constant speed, from where it is to the end point and back, `_duration` seconds each way,
// without end. Nothing stops it; it goes with the level object.

#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/tween/Tween.h"

namespace woffin {

class Bee : public Component {
 public:
  // Template wiring.
  void Wire(GameObject* model, GameObject* endPoint) {
    _model = model;
    _endPoint = endPoint;
  }
  void SetDuration(float seconds) { _duration = seconds; }
  float Duration() const { return _duration; }
  // Seconds flown since the flight began, every leg included.
  float FlownSeconds() const { return flight_.IsActive() ? flight_.Elapsed() : 0; }

  // Starts the endless back-and-forth flight.
  void LoopMove();

  void Start() override { LoopMove(); }

 private:
  Ref<GameObject> _endPoint;
  Ref<GameObject> _model;
  float _duration = 2;
  Tween flight_;
};

}  // namespace woffin
