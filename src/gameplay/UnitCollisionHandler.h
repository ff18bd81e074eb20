#pragma once
// A character's contacts: owns its two colliders (the picking collider, on from the start, and
// the contact collider, switched on when the walk starts) and turns trigger enters into the
// character's collision event. To other characters it is the thing they run into.

#include "core/ICollision.h"
#include "platform/events/Event.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Ref.h"

namespace woffin {

class UnitCollisionHandler : public Component, public ICollision {
 public:
  // The character has run into an obstacle or been run into by another character.
  Event<> WasCollised;

  // Template wiring.
  void SetColliders(BoxCollider* contact, BoxCollider* picking) {
    boxColli = contact;
    boxDraw = picking;
  }
  // The fight cloud shown when another character runs into this one (hidden in the template).
  void SetCloud(Component* cloud);

  // Switches the contact collider on (the walk starts).
  void EnnabledBox();

  bool IsObstacle() override { return true; }
  void OnCollisionAction(Vector3 collisionObjectPosition) override;

  BoxCollider* ContactCollider() const { return boxColli.get(); }
  BoxCollider* PickingCollider() const { return boxDraw.get(); }

  void Awake() override;
  void OnTriggerEnter(Collider& other) override;

 private:
  Ref<Component> _cloud;
  Ref<BoxCollider> boxColli;
  Ref<BoxCollider> boxDraw;
};

}  // namespace woffin
