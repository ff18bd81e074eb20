#pragma once
// A gate: closed, it blocks a way and loses the level when touched. Open switches its collider
// off at once (it can no longer be touched), shrinks it to `_openScale` and then hides it.

#include "core/ICollision.h"
#include "platform/physics/Collider.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Template.h"

namespace woffin {

class Gate : public Component, public ICollision {
 public:
  static constexpr Vector3 kDefaultOpenScale{0.07f, 0, 1};
  static constexpr float kDefaultDuration = 0.2f;

  void SetBangFX(Template bang) { _bangFX = std::move(bang); }
  void SetOpenScale(Vector3 scale) { _openScale = scale; }
  void SetDuration(float seconds) { _duration = seconds; }

  bool IsObstacle() override { return true; }
  // Leaves an explosion at the character; no sound, no vibration, the fail reason unchanged.
  void OnCollisionAction(Vector3 collisionObjectPosition) override;
  void Open();
  void DeactivateModel();
  void SetColor(const Color& color);

  BoxCollider* GateCollider() const { return _collider.get(); }
  SpriteRenderer* Renderer() const { return _renderer.get(); }

  void Awake() override;

 private:
  Template _bangFX;
  Vector3 _openScale = kDefaultOpenScale;
  float _duration = kDefaultDuration;
  Ref<SpriteRenderer> _renderer;
  Ref<BoxCollider> _collider;
};

}  // namespace woffin
