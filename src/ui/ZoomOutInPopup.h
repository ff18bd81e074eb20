#pragma once
// A popup's entrance: each time its object is shown the dimmed background shows and the content
// grows from `from` to `to` over 0.5 s (quartic ease-out). Either part may be missing.

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

namespace woffin {

class ZoomOutInPopup : public Component {
 public:
  static constexpr float kDuration = 0.5f;

  Ref<GameObject> Bg;
  Ref<GameObject> mainContent;
  float from = 0.5f;
  float to = 1;

  void OnEnable() override { ZoomIn(); }
  void ZoomIn();
};

}  // namespace woffin
