#pragma once
// Base of a line's draw modes: each physics step the line hands the pointer ray to its current
// mode, which places points at its own depth.

#include "platform/math/Vector3.h"
#include "platform/physics/RaycastHit.h"
#include "platform/scene/Component.h"

namespace woffin {

class DrawLineMode : public Component {
 public:
  float PositionLineZ() const { return _positionLineZ; }
  void SetPositionLineZ(float z) { _positionLineZ = z; }

  // One step of drawing with the ray through the pointer; `hit` receives what the ray hit.
  virtual void Draw(const Ray& ray, RaycastHit& hit) = 0;

 protected:
  // How far the drawing ray reaches from the camera.
  static constexpr float kMaxRayDistance = 100;

  float _positionLineZ = -0.05f;
};

}  // namespace woffin
