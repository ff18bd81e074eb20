/*
 * Scans the colliders around the enemy and locks its mover onto the first character found.
 */
#include "level_content/DetectorUnits.h"

#include "gameplay/Unit.h"
#include "level_content/EnemyMovement.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/scene/GameObject.h"

namespace woffin {

bool DetectorUnits::TryDetectUnit() {
  for (Collider* collider : Physics::OverlapSphere(transform().position(), _radius)) {
    Unit* unit = collider->gameObject().GetComponent<Unit>();
    if (unit == nullptr) continue;
    _targetUnit = unit;
    if (EnemyMovement* movement = _enemyMovement.get()) movement->Init(unit);
    // Without this, Update would search again on the next frame and Init would roar and subscribe
    // a second time.
    SetEnabled(false);
    return true;
  }
  return false;
}

}  // namespace woffin
