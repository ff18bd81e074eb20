#pragma once
// Base of the widgets that the finger drags (scroll views, paged views). The event system hands
// a press over to the nearest draggable above the pressed graphic once the finger has moved
// further than the drag threshold; from then on the press is a drag, never a click. Points are
// canvas units; `dt` is the real time since the last report.

#include "platform/math/Vector3.h"
#include "platform/scene/Component.h"

namespace woffin {

class Draggable : public Component {
 public:
  // How far (canvas units) the finger moves before a press becomes a drag.
  static constexpr float kDragThreshold = 24;

  virtual void OnBeginDrag(Vector2 canvasPoint) = 0;
  virtual void OnDrag(Vector2 canvasPoint, float dt) = 0;
  virtual void OnEndDrag(Vector2 canvasPoint) = 0;

  bool dragging() const { return dragging_; }

 private:
  friend class EventSystem;
  bool dragging_ = false;
};

}  // namespace woffin
