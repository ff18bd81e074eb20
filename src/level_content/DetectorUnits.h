#pragma once
// The chasing enemy's watch: every frame, until it has found a character, it looks for one within
// `_radius` of its own position and hands the first one found to the enemy's mover; then it
// switches itself off for the rest of the level.

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace woffin {

class EnemyMovement;
class Unit;

class DetectorUnits : public Component {
 public:
  static constexpr float kDefaultRadius = 2;

  // Template wiring.
  void SetEnemyMovement(EnemyMovement* movement) { _enemyMovement = movement; }
  void SetRadius(float radius) { _radius = radius; }
  float Radius() const { return _radius; }
  Unit* TargetUnit() const { return _targetUnit.get(); }

  // The first character among the colliders within the radius, in the order the physics query
  // returns them: it becomes the target and the detector switches off. True when one was found.
  bool TryDetectUnit();

  void Update() override { TryDetectUnit(); }

 private:
  Ref<EnemyMovement> _enemyMovement;
  float _radius = kDefaultRadius;
  Ref<Unit> _targetUnit;
};

}  // namespace woffin
