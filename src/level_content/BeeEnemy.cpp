#include "level_content/BeeEnemy.h"

#include "audio/Vibrate.h"
#include "level_content/Enemy.h"

namespace woffin {

void BeeEnemy::OnCollisionAction(Vector3 collisionObjectPosition) {
  SpawnBang(_bangFX, collisionObjectPosition);
  Vibrate::Vibrated(250);
}

}  // namespace woffin
