#pragma once
// A delayed pop-in: each time its object is shown it scales from 0 back to the scale it had when
// created, over 0.45 s, after `delayTime` seconds.

#include "platform/math/Vector3.h"
#include "platform/scene/Component.h"

namespace woffin {

class DelayScale : public Component {
 public:
  static constexpr float kDuration = 0.45f;

  float delayTime = 0;
  Vector3 targetScale = Vector3::one();

  void Awake() override;
  void OnEnable() override;
};

}  // namespace woffin
