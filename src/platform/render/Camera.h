#pragma once
// The orthographic portrait camera. It looks along its object's forward axis (+z unrotated) and
// sees orthographicSize world units above and below its centre; the width follows the screen's
// aspect (1080 x 1920 pixels with size 9.6 see 10.8 x 19.2 units). On a screen taller than 9:16
// it keeps the width a 9:16 screen would see and shows more above and below instead, so the
// play field is never cut at the sides.
//
// Screen points are pixels with the origin at the bottom-left; their z is the distance in front
// of the camera along its forward axis.

#include <string>

#include "platform/math/Vector3.h"
#include "platform/scene/Component.h"

namespace woffin {

class Camera : public Component {
 public:
  // The first active camera tagged "MainCamera" in the current engine, or null.
  static Camera* main();

  float orthographicSize() const { return orthographicSize_; }
  void SetOrthographicSize(float size) { orthographicSize_ = size; }
  float nearClipPlane() const { return near_; }
  float farClipPlane() const { return far_; }
  void SetClipPlanes(float nearPlane, float farPlane) {
    near_ = nearPlane;
    far_ = farPlane;
  }
  const Color& backgroundColor() const { return background_; }
  void SetBackgroundColor(const Color& c) { background_ = c; }

  // Width over height of the screen the camera renders to.
  float aspect() const;
  // The aspect below which the camera keeps its width (9:16).
  static constexpr float kPortraitAspect = 9.0f / 16.0f;
  // Half the visible height in world units: orthographicSize, or more on a taller screen.
  float HalfHeight() const;
  // Half the visible width in world units.
  float HalfWidth() const { return HalfHeight() * aspect(); }

  Vector3 WorldToScreenPoint(const Vector3& world) const;
  Vector3 ScreenToWorldPoint(const Vector3& screen) const;
  // The ray from the near plane through the screen point, along the camera's forward axis.
  Ray ScreenPointToRay(const Vector3& screen) const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  float orthographicSize_ = 9.6f;
  float near_ = 0.3f;
  float far_ = 1000.0f;
  Color background_{0.55f, 0.78f, 0.45f, 1};
};

}  // namespace woffin
