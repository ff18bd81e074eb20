/*
 * Looks up the gate's picture and collider in Awake for the other methods, leaves an explosion
 * when touched, and opens through a tween whose completion hides the object.
 */
#include "level_content/Gate.h"

#include "level_content/Enemy.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Tweens.h"

namespace woffin {

void Gate::Awake() {
  _renderer = gameObject().GetComponentInChildren<SpriteRenderer>(true);
  _collider = gameObject().GetComponent<BoxCollider>();
}

void Gate::OnCollisionAction(Vector3 collisionObjectPosition) { SpawnBang(_bangFX, collisionObjectPosition); }

void Gate::Open() {
  // Switched off first, so a character arriving during the shrink, 0.2 seconds by default, is not
  // blocked.
  if (BoxCollider* collider = _collider.get()) collider->SetEnabled(false);
  DOScale(transform(), _openScale, _duration).OnComplete([this] { DeactivateModel(); });
}

void Gate::DeactivateModel() { gameObject().SetActive(false); }

void Gate::SetColor(const Color& color) {
  if (SpriteRenderer* renderer = _renderer.get()) renderer->SetColor(color);
}

}  // namespace woffin
