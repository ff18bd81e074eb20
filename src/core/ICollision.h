#pragma once
// The contract between a walking character and everything it can run into: other characters,
// hazards, gates, walls, rocks, coin blocks. A component implementing it sits on the object
// whose collider the character touches.

#include "platform/math/Vector3.h"

namespace woffin {

class ICollision {
 public:
  virtual ~ICollision() = default;
  // True when running into this thing ends the character's walk (and the level).
  virtual bool IsObstacle() = 0;
  // This thing's own reaction to being run into; the argument is the world position of the
  // character that ran into it.
  virtual void OnCollisionAction(Vector3 collisionObjectPosition) = 0;
};

}  // namespace woffin
