/*
 * Turns the lever and raises its event when an object carrying a UnitCollisionHandler enters its
 * trigger, using the collider and renderer that Awake looked up.
 */
#include "level_content/Lever.h"

#include "gameplay/UnitCollisionHandler.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Tweens.h"

namespace woffin {

void Lever::Awake() {
  _collider = gameObject().GetComponent<BoxCollider>();
  _renderer = gameObject().GetComponentInChildren<SpriteRenderer>(true);
}

void Lever::SetSprite(const std::string& sprite) {
  if (SpriteRenderer* renderer = _renderer.get()) renderer->SetSprite(sprite);
}

void Lever::ChangeLevelRotation() { DORotate(transform(), _targetRotation, _duration).SetEase(Ease::Linear); }

void Lever::OnTriggerEnter(Collider& other) {
  if (other.gameObject().GetComponent<UnitCollisionHandler>() == nullptr) return;
  // Reacts once: several characters crossing it, or one reported twice, turn it once.
  if (BoxCollider* collider = _collider.get()) {
    // The collider's enabled flag is the only memory of an earlier touch; without a BoxCollider,
    // each crossing would count.
    if (!collider->enabled()) return;
    collider->SetEnabled(false);
  }
  ChangeLevelRotation();
  isTouch.Invoke();
}

}  // namespace woffin
