#pragma once
// The play button's endless pulse: from its scale to scale + `_offset` in `_duration` seconds,
// linearly, and back.

#include "platform/math/Vector3.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/RectTransform.h"

namespace woffin {

class PlayButtonAnimation : public Component {
 public:
  Vector3 _offset{0.08f, 0.08f, 0};
  float _duration = 0.6f;
  Ref<RectTransform> _rectTransform;

  void Start() override;
  void PlayAnimation();
};

}  // namespace woffin
