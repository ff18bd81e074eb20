#pragma once
// Samples the pointer once per frame: stores its position and raises the press and release
// events (press first when both happen in one frame).

#include "platform/events/Event.h"
#include "platform/math/Vector3.h"
#include "platform/scene/Component.h"

namespace woffin {

class MouseInput : public Component {
 public:
  Event<> WasKeyDown;
  Event<> WasKeyUp;

  // Last sampled pointer position in screen pixels.
  const Vector3& MousePosition() const { return _mousePosition; }

  void Update() override;

 private:
  Vector3 _mousePosition;
};

}  // namespace woffin
