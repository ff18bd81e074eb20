#include "level_content/Enemy.h"

#include "audio/Vibrate.h"
#include "services/TrackingClass.h"

namespace woffin {

void SpawnBang(const Template& bang, Vector3 position) {
  if (bang) bang.Instantiate(position);
}

void Enemy::OnCollisionAction(Vector3 collisionObjectPosition) {
  SpawnBang(_bangTemplate, collisionObjectPosition);
  StopMove();
  Vibrate::Vibrated(250);
  TrackingClass::failreason = std::string(FailReason::hitEnemy);
}

}  // namespace woffin
