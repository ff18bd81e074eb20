/*
 * Answers a touch by recording the rock as the fail reason, vibrating and spawning the effect at
 * the given position.
 */
#include "level_content/Rock.h"

#include "level_content/ContactVibration.h"
#include "level_content/Enemy.h"
#include "services/TrackingClass.h"

namespace woffin {

void Rock::OnCollisionAction(Vector3 collisionObjectPosition) {
  TrackingClass::failreason = std::string(FailReason::hitRock);
  VibrateOnContact(*this);
  SpawnBang(_bangFX, collisionObjectPosition);
}

}  // namespace woffin
