#pragma once
// The contact side of a bee swarm, on its flying body. Touching it loses the level; it leaves an
// explosion and vibrates, and leaves the fail reason as it was.

#include "core/ICollision.h"
#include "platform/scene/Component.h"
#include "platform/scene/Template.h"

namespace woffin {

class BeeEnemy : public Component, public ICollision {
 public:
  void SetBangFX(Template bang) { _bangFX = std::move(bang); }

  bool IsObstacle() override { return true; }
  void OnCollisionAction(Vector3 collisionObjectPosition) override;

 private:
  Template _bangFX;
};

}  // namespace woffin
