#pragma once
// A spinner: every frame its local Euler angles fall by `AngleAndSpeed` degrees per second (by
// default a clockwise turn of 22.5 degrees per second about z).

#include "platform/math/Vector3.h"
#include "platform/scene/Component.h"

namespace woffin {

class RotationAuto : public Component {
 public:
  Vector3 AngleAndSpeed{0, 0, 22.5f};

  void Update() override;
};

}  // namespace woffin
