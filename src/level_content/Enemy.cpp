/*
 * Reacts to a contact in a fixed order: explosion, halted mover, vibration, fail reason.
 */
#include "level_content/Enemy.h"

#include "level_content/ContactVibration.h"
#include "services/TrackingClass.h"

namespace woffin {

void SpawnBang(const Template& bang, Vector3 position) {
  // A template left unset makes no explosion, so callers need not check.
  if (bang) bang.Instantiate(position);
}

void Enemy::OnCollisionAction(Vector3 collisionObjectPosition) {
  SpawnBang(_bangTemplate, collisionObjectPosition);
  StopMove();
  VibrateOnContact(*this);
  TrackingClass::failreason = std::string(FailReason::hitEnemy);
}

}  // namespace woffin
