/*
 * Maps between world and screen points through the camera's local space, scaling by half extents
 * that follow the engine's current screen size. Enabled cameras sit in one process-wide list of
 * bare pointers, joined in OnEnable and left in OnDisable, which main searches in that order.
 */
#include "platform/render/Camera.h"

#include <algorithm>
#include <vector>

#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"

namespace woffin {

namespace {
// Cameras that are enabled, in the order they were enabled.
std::vector<Camera*>& EnabledCameras() {
  static std::vector<Camera*> cameras;
  return cameras;
}
}  // namespace

Camera* Camera::main() {
  if (!Engine::HasCurrent()) return nullptr;
  Engine& engine = Engine::Current();
  // The list spans engines, so cameras of another engine are skipped.
  for (Camera* c : EnabledCameras())
    if (&c->gameObject().engine() == &engine && c->gameObject().tag() == "MainCamera") return c;
  return nullptr;
}

void Camera::OnEnable() { EnabledCameras().push_back(this); }

void Camera::OnDisable() { std::erase(EnabledCameras(), this); }

float Camera::aspect() const {
  const Engine& engine = gameObject().engine();
  return engine.screenHeight() > 0 ? static_cast<float>(engine.screenWidth()) / static_cast<float>(engine.screenHeight())
                                   : 1.0f;
}

float Camera::HalfHeight() const {
  const float a = aspect();
  // At 1080 x 2400 the aspect is 0.45, so size 9.6 grows to 12 and the half width stays 5.4. The a
  // > 0 test keeps a zero-width screen from dividing by zero.
  return a > 0 && a < kPortraitAspect ? orthographicSize_ * kPortraitAspect / a : orthographicSize_;
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
  const Vector3 local = transform().InverseTransformPoint(world);
  const Engine& engine = gameObject().engine();
  const float x = (local.x / HalfWidth() + 1) * 0.5f * static_cast<float>(engine.screenWidth());
  const float y = (local.y / HalfHeight() + 1) * 0.5f * static_cast<float>(engine.screenHeight());
  return {x, y, local.z};
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
  const Engine& engine = gameObject().engine();
  // At least 1, so a screen without a size does not divide by zero.
  const float w = static_cast<float>(std::max(engine.screenWidth(), 1));
  const float h = static_cast<float>(std::max(engine.screenHeight(), 1));
  const Vector3 local{(screen.x / w * 2 - 1) * HalfWidth(), (screen.y / h * 2 - 1) * HalfHeight(), screen.z};
  return transform().TransformPoint(local);
}

Ray Camera::ScreenPointToRay(const Vector3& screen) const {
  return {ScreenToWorldPoint({screen.x, screen.y, near_}), transform().forward()};
}

}  // namespace woffin
