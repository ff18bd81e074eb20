#pragma once
// An endless idle animation started on the first frame: a ping-pong to a slightly larger scale
// (`scale`) or to a small tilt of -2 degrees (`localRotate`), quadratic ease-out, with a random
// start delay and leg duration drawn once.

#include "platform/math/Vector3.h"
#include "platform/scene/Component.h"

namespace woffin {

enum class AnimationType { scale = 0, localRotate = 1 };

class AnimationAuto : public Component {
 public:
  AnimationType animationType = AnimationType::scale;
  Vector3 ToTarget{1.01f, 1.05f, 1};

  void Start() override;
};

}  // namespace woffin
