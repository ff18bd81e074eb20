#pragma once
// A spin of 100 degrees per second about the vertical axis, in world rotation.

#include "platform/math/Vector3.h"
#include "platform/scene/Component.h"

namespace woffin {

class Rotate : public Component {
 public:
  static constexpr float kDegreesPerSecond = 100;

  Vector3 angle;

  void Start() override;
  void Update() override;
};

}  // namespace woffin
