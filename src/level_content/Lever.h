#pragma once
// A lever: the first character that walks over it turns it (once; its own collider goes off)
// and raises isTouch, which opens the gate of its pair. Anything else crossing it is ignored.

#include <string>

#include "platform/events/Event.h"
#include "platform/physics/Collider.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Ref.h"

namespace woffin {

class Lever : public Component {
 public:
  static constexpr Vector3 kDefaultTargetRotation{0, 0, 90};
  static constexpr float kDefaultDuration = 0.2f;

  Event<> isTouch;

  void SetTargetRotation(Vector3 euler) { _targetRotation = euler; }
  void SetDuration(float seconds) { _duration = seconds; }

  void SetSprite(const std::string& sprite);
  // Turns the lever to its target rotation, linearly over its duration.
  void ChangeLevelRotation();

  BoxCollider* LeverCollider() const { return _collider.get(); }
  SpriteRenderer* Renderer() const { return _renderer.get(); }

  void Awake() override;
  void OnTriggerEnter(Collider& other) override;

 private:
  Ref<BoxCollider> _collider;
  Ref<SpriteRenderer> _renderer;
  Vector3 _targetRotation = kDefaultTargetRotation;
  float _duration = kDefaultDuration;
};

}  // namespace woffin
