#pragma once
// A wall or trap: touching it loses the level, with an explosion that plays its sound and
// removes itself.

#include "core/ICollision.h"
#include "platform/scene/Component.h"
#include "platform/scene/Template.h"

namespace woffin {

class Wall : public Component, public ICollision {
 public:
  void SetBangFX(Template bang) { _bangFX = std::move(bang); }

  bool IsObstacle() override { return true; }
  void OnCollisionAction(Vector3 collisionObjectPosition) override;

 private:
  Template _bangFX;
};

}  // namespace woffin
