/*
 * Loops the drive with one tween and, on a contact, kills it before leaving the explosion,
 * vibrating and recording the fail reason.
 */
#include "level_content/Car.h"

#include "level_content/ContactVibration.h"
#include "level_content/Enemy.h"
#include "platform/tween/Tweens.h"
#include "services/TrackingClass.h"

namespace woffin {

void Car::Move() {
  // Restart begins each loop at the first position, where Yoyo would drive back.
  _tween = DOLocalMove(transform(), _position, static_cast<float>(_duration))
               .SetEase(Ease::Linear)
               .SetLoops(-1, LoopType::Restart);
}

void Car::OnCollisionAction(Vector3 collisionObjectPosition) {
  _tween.Kill();
  SpawnBang(_bangTemplate, collisionObjectPosition);
  VibrateOnContact(*this);
  TrackingClass::failreason = std::string(FailReason::hitCar);
}

}  // namespace woffin
