#pragma once
// The mover of a chasing hazard. What the level and the drawing controller rely on: StartMove
// when the characters start walking, StopMove when the level is won or lost, and the two
// movement events. The chase itself is added with the hazards' behaviour.

#include "platform/events/Event.h"
#include "platform/scene/Component.h"

namespace woffin {

class EnemyMovement : public Component {
 public:
  Event<> StartedMovement;
  Event<> StoppedMovement;

  virtual void StartMove() {
    moving_ = true;
    StartedMovement.Invoke();
  }
  virtual void StopMove() {
    moving_ = false;
    StoppedMovement.Invoke();
  }
  bool IsMoving() const { return moving_; }

 private:
  bool moving_ = false;
};

}  // namespace woffin
