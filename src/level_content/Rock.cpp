#include "level_content/Rock.h"

#include "audio/Vibrate.h"
#include "level_content/Enemy.h"
#include "services/TrackingClass.h"

namespace woffin {

void Rock::OnCollisionAction(Vector3 collisionObjectPosition) {
  TrackingClass::failreason = std::string(FailReason::hitRock);
  Vibrate::Vibrated(250);
  SpawnBang(_bangFX, collisionObjectPosition);
}

}  // namespace woffin
