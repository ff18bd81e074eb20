#include "platform/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"

namespace woffin {

namespace {

// Past an end the content moves at half the finger's distance, so it feels held back.
float Resist(float offset, float max) {
  if (offset < 0) return offset / 2;
  if (offset > max) return max + (offset - max) / 2;
  return offset;
}

}  // namespace

void ScrollView::Awake() {
  if (gameObject().GetComponent<RectMask>() == nullptr) gameObject().AddComponent<RectMask>();
}

void ScrollView::SetContent(RectTransform* content) {
  content_ = content;
  if (content == nullptr) return;
  if (axis_ == ScrollAxis::Vertical) {
    content->SetAnchors({0, 1}, {1, 1});
    content->SetPivot({0.5f, 1});
    content->SetSizeDelta({0, content->sizeDelta().y});
  } else {
    content->SetAnchors({0, 0}, {0, 1});
    content->SetPivot({0, 0.5f});
    content->SetSizeDelta({content->sizeDelta().x, 0});
  }
  content->SetAnchoredPosition({0, 0});
}

float ScrollView::viewportLength() const {
  const RectTransform* own = gameObject().GetComponent<RectTransform>();
  if (own == nullptr) return 0;
  const Rect r = own->rect();
  return axis_ == ScrollAxis::Vertical ? r.height : r.width;
}

float ScrollView::maxOffset() const {
  const RectTransform* content = content_.get();
  if (content == nullptr) return 0;
  const Rect r = content->rect();
  return std::max(0.0f, (axis_ == ScrollAxis::Vertical ? r.height : r.width) - viewportLength());
}

float ScrollView::offset() const {
  const RectTransform* content = content_.get();
  if (content == nullptr) return 0;
  // A vertical list moves its content up to show what is below; a horizontal one left.
  return axis_ == ScrollAxis::Vertical ? content->anchoredPosition().y : -content->anchoredPosition().x;
}

void ScrollView::Place(float offset) {
  RectTransform* content = content_.get();
  if (content == nullptr) return;
  const float before = this->offset();
  if (axis_ == ScrollAxis::Vertical) content->SetAnchoredPosition({content->anchoredPosition().x, offset});
  else content->SetAnchoredPosition({-offset, content->anchoredPosition().y});
  if (offset != before) onValueChanged_.Invoke(offset);
}

void ScrollView::SetOffset(float offset) {
  velocity_ = 0;
  Place(std::clamp(offset, 0.0f, maxOffset()));
}

float ScrollView::normalizedPosition() const {
  const float max = maxOffset();
  return max > 0 ? std::clamp(offset() / max, 0.0f, 1.0f) : 0;
}

void ScrollView::SetNormalizedPosition(float position) { SetOffset(std::clamp(position, 0.0f, 1.0f) * maxOffset()); }

void ScrollView::ScrollTo(const RectTransform& item) {
  const RectTransform* own = gameObject().GetComponent<RectTransform>();
  if (own == nullptr) return;
  // The item's extent along the axis in the viewport's frame.
  const Affine2 toView = own->LocalToCanvas().Inverse() * item.LocalToCanvas();
  const Rect r = item.rect();
  const Vector2 a = toView.Apply({r.x, r.y}), b = toView.Apply({r.x + r.width, r.y + r.height});
  const Rect view = own->rect();
  float move = 0;
  if (axis_ == ScrollAxis::Vertical) {
    const float low = std::min(a.y, b.y), high = std::max(a.y, b.y);
    if (high > view.y + view.height) move = -(high - (view.y + view.height));
    else if (low < view.y) move = view.y - low;
  } else {
    const float low = std::min(a.x, b.x), high = std::max(a.x, b.x);
    if (high > view.x + view.width) move = high - (view.x + view.width);
    else if (low < view.x) move = -(view.x - low);
  }
  SetOffset(offset() + move);
}

float ScrollView::AlongAxis(Vector2 d) const {
  const RectTransform* own = gameObject().GetComponent<RectTransform>();
  if (own == nullptr) return 0;
  const Affine2 m = own->LocalToCanvas().Inverse();
  const Vector2 local{m.a * d.x + m.c * d.y, m.b * d.x + m.d * d.y};
  // Dragging up moves a vertical list towards its end; dragging left, a horizontal one.
  return axis_ == ScrollAxis::Vertical ? local.y : -local.x;
}

void ScrollView::OnBeginDrag(Vector2 canvasPoint) {
  velocity_ = 0;
  dragStartPoint_ = canvasPoint;
  // Unresisted offset the drag starts from (an end's overshoot counts double, as it was halved).
  const float max = maxOffset(), now = offset();
  dragStartOffset_ = now < 0 ? now * 2 : now > max ? max + (now - max) * 2 : now;
  lastDragOffset_ = now;
}

void ScrollView::OnDrag(Vector2 canvasPoint, float dt) {
  const float raw = dragStartOffset_ + AlongAxis({canvasPoint.x - dragStartPoint_.x, canvasPoint.y - dragStartPoint_.y});
  const float placed = Resist(raw, maxOffset());
  if (dt > 0) {
    // The speed of the last moments: a blend that forgets older moves quickly.
    const float instant = (placed - lastDragOffset_) / dt;
    velocity_ = velocity_ * 0.5f + instant * 0.5f;
  }
  lastDragOffset_ = placed;
  Place(placed);
}

void ScrollView::OnEndDrag(Vector2) {}

void ScrollView::Update() {
  if (dragging() || content_.get() == nullptr) return;
  const float dt = gameObject().engine().time().unscaledDeltaTime;
  if (dt <= 0) return;
  const float max = maxOffset();
  float now = offset();
  if (now < 0 || now > max) {
    // Past an end: spring back, losing the fling.
    velocity_ = 0;
    const float end = now < 0 ? 0.0f : max;
    float next = end + (now - end) * std::exp(-dt / kSpringTime);
    if (std::fabs(next - end) < 0.5f) next = end;
    Place(next);
    return;
  }
  if (velocity_ == 0) return;
  now += velocity_ * dt;
  velocity_ *= std::pow(kDecelerationRate, dt);
  if (std::fabs(velocity_) < kStopSpeed) velocity_ = 0;
  if (now < 0 || now > max) {
    // A fling that reaches an end overshoots a little, then springs back.
    const float end = now < 0 ? 0.0f : max;
    now = end + std::clamp(now - end, -40.0f, 40.0f);
    velocity_ = 0;
  }
  Place(now);
}

}  // namespace woffin
