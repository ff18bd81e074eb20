/*
 * Answers a contact with an explosion at the passed position, then the shared contact vibration.
 */
#include "level_content/BeeEnemy.h"

#include "level_content/ContactVibration.h"
#include "level_content/Enemy.h"

namespace woffin {

void BeeEnemy::OnCollisionAction(Vector3 collisionObjectPosition) {
  SpawnBang(_bangFX, collisionObjectPosition);
  VibrateOnContact(*this);
}

}  // namespace woffin
