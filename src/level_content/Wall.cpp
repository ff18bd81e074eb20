#include "level_content/Wall.h"

#include "audio/Vibrate.h"
#include "level_content/Bang.h"
#include "platform/scene/GameObject.h"
#include "services/TrackingClass.h"

namespace woffin {

void Wall::OnCollisionAction(Vector3 collisionObjectPosition) {
  TrackingClass::failreason = std::string(FailReason::hitTrapOrWall);
  Vibrate::Vibrated(250);
  if (!_bangFX) return;
  GameObject& effect = _bangFX.Instantiate(collisionObjectPosition);
  if (Bang* bang = effect.GetComponent<Bang>()) bang->PlaySoundAndDestroy();
}

}  // namespace woffin
