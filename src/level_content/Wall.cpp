/*
 * Answers a touch by recording the fail reason, vibrating and then spawning the effect.
 */
#include "level_content/Wall.h"

#include "level_content/Bang.h"
#include "level_content/ContactVibration.h"
#include "platform/scene/GameObject.h"
#include "services/TrackingClass.h"

namespace woffin {

void Wall::OnCollisionAction(Vector3 collisionObjectPosition) {
  TrackingClass::failreason = std::string(FailReason::hitTrapOrWall);
  VibrateOnContact(*this);
  // Comes last, so a wall without an effect still records and vibrates.
  if (!_bangFX) return;
  GameObject& effect = _bangFX.Instantiate(collisionObjectPosition);
  if (Bang* bang = effect.GetComponent<Bang>()) bang->PlaySoundAndDestroy();
}

}  // namespace woffin
