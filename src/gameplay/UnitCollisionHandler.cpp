/*
 * Passes a character's trigger contacts on to whatever it touched and raises WasCollised on the
 * character when that was an obstacle.
 */
#include "gameplay/UnitCollisionHandler.h"

#include "platform/scene/GameObject.h"
#include "services/TrackingClass.h"

namespace woffin {

void UnitCollisionHandler::SetCloud(Component* cloud) { _cloud = cloud; }

void UnitCollisionHandler::Awake() {
  boxColli->SetEnabled(false);
  boxDraw->SetEnabled(true);
}

void UnitCollisionHandler::EnnabledBox() { boxColli->SetEnabled(true); }

void UnitCollisionHandler::OnCollisionAction(Vector3 /*collisionObjectPosition*/) {
  WasCollised.Invoke();
  if (_cloud) _cloud->gameObject().SetActive(true);
  TrackingClass::failreason = std::string(FailReason::hitDog);
}

// When two characters meet and both receive this call, each handler raises WasCollised twice: once
// as the thing hit, once as the one hitting.
void UnitCollisionHandler::OnTriggerEnter(Collider& other) {
  ICollision* thing = other.gameObject().GetComponent<ICollision>();
  if (thing == nullptr) return;
  // The thing reacts first, then this character, if the thing stops it.
  thing->OnCollisionAction(transform().position());
  if (thing->IsObstacle()) WasCollised.Invoke();
}

}  // namespace woffin
