#pragma once
// A scrolling list: a viewport (this object's rectangle, clipped by a RectMask that the view adds
// when created) over a content rectangle that the finger drags along one axis. On release the
// content keeps the finger's speed and slows down (a fling); dragged or flung past an end, it
// follows the finger at half speed and springs back to the end.
//
// Set `content` to a child RectTransform. The view anchors it to the start edge (top for a
// vertical list, left for a horizontal one) and moves its anchored position: 0 shows the start;
// the offset grows towards the end, up to the content's length less the viewport's. Give the
// content its length (its size delta along the axis, or a GridLayout on it does it).
//
// Give the viewport an Image (a transparent one will do) so that presses between the items
// reach the view.

#include "platform/events/Event.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Draggable.h"

namespace woffin {

class RectTransform;

enum class ScrollAxis { Vertical, Horizontal };

class ScrollView : public Draggable {
 public:
  // Speed kept per second of a fling (the rest is lost): 0.135 stops a fling in about a second.
  static constexpr float kDecelerationRate = 0.135f;
  // Below this speed (canvas units per second) a fling stops.
  static constexpr float kStopSpeed = 10;
  // Time constant of the spring back from past an end, in seconds.
  static constexpr float kSpringTime = 0.1f;

  void Awake() override;
  void Update() override;

  RectTransform* content() const { return content_.get(); }
  void SetContent(RectTransform* content);
  ScrollAxis axis() const { return axis_; }
  void SetAxis(ScrollAxis axis) { axis_ = axis; }

  // How far the content is scrolled from its start, in canvas units.
  float offset() const;
  void SetOffset(float offset);
  // The largest offset inside the ends.
  float maxOffset() const;
  // 0 at the start, 1 at the end (0 when the content fits the viewport).
  float normalizedPosition() const;
  void SetNormalizedPosition(float position);
  // Canvas units per second along the axis (positive towards the end).
  float velocity() const { return velocity_; }
  void StopMovement() { velocity_ = 0; }

  // Raised when the offset changes, with the new offset.
  Event<float>& onValueChanged() { return onValueChanged_; }

  // Scrolls so that the child's rectangle is inside the viewport (as little as needed).
  void ScrollTo(const RectTransform& item);

  void OnBeginDrag(Vector2 canvasPoint) override;
  void OnDrag(Vector2 canvasPoint, float dt) override;
  void OnEndDrag(Vector2 canvasPoint) override;

 private:
  float AlongAxis(Vector2 canvasDelta) const;  // a canvas delta in the view's own units, towards the end
  float viewportLength() const;
  void Place(float offset);

  Ref<RectTransform> content_;
  ScrollAxis axis_ = ScrollAxis::Vertical;
  float velocity_ = 0;
  float dragStartOffset_ = 0;
  Vector2 dragStartPoint_{};
  float lastDragOffset_ = 0;
  Event<float> onValueChanged_;
};

}  // namespace woffin
