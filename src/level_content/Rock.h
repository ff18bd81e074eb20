#pragma once
// A rock: an obstacle with no motion of its own. Touching it loses the level.

#include "core/ICollision.h"
#include "platform/scene/Component.h"
#include "platform/scene/Template.h"

namespace woffin {

class Rock : public Component, public ICollision {
 public:
  void SetBangFX(Template bang) { _bangFX = std::move(bang); }

  bool IsObstacle() override { return true; }
  void OnCollisionAction(Vector3 collisionObjectPosition) override;

 private:
  Template _bangFX;
};

}  // namespace woffin
