/*
 * Keeps two pieces of state: the content's anchored x says where it is, and page_ says where it
 * should rest. A drag moves the content directly, its release picks a page, and Update eases the
 * content there. Page changes go through ChangePage, so the target is clamped and announced before
 * the content moves to it.
 */
#include "platform/ui/PagedView.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"

namespace woffin {

void PagedView::Awake() {
  if (gameObject().GetComponent<RectMask>() == nullptr) gameObject().AddComponent<RectMask>();
}

void PagedView::SetContent(RectTransform* content) {
  content_ = content;
  if (content == nullptr) return;
  content->SetAnchors({0, 0}, {0, 1});
  content->SetPivot({0, 0.5f});
  content->SetSizeDelta({pageWidth() * static_cast<float>(pageCount_), 0});
  Place(static_cast<float>(page_) * pageWidth());
}

void PagedView::SetPageCount(int count) {
  pageCount_ = std::max(1, count);
  if (RectTransform* content = content_.get()) content->SetSizeDelta({pageWidth() * static_cast<float>(pageCount_), 0});
  // Going from 5 pages to 3 while on page 4 jumps to page 2 without easing.
  if (page_ >= pageCount_) SetPage(pageCount_ - 1, false);
}

float PagedView::pageWidth() const {
  const RectTransform* own = gameObject().GetComponent<RectTransform>();
  return own ? own->rect().width : 0;
}

float PagedView::offset() const {
  const RectTransform* content = content_.get();
  return content ? -content->anchoredPosition().x : 0;
}

float PagedView::position() const {
  const float w = pageWidth();
  return w > 0 ? offset() / w : 0;
}

void PagedView::Place(float offset) {
  if (RectTransform* content = content_.get()) content->SetAnchoredPosition({-offset, content->anchoredPosition().y});
}

void PagedView::ChangePage(int page) {
  page = std::clamp(page, 0, pageCount_ - 1);
  // Listeners hear only real changes, so settling back on the same page raises nothing.
  if (page == page_) return;
  page_ = page;
  onPageChanged_.Invoke(page_);
}

void PagedView::SetPage(int page, bool animate) {
  ChangePage(page);
  settling_ = animate;
  if (!animate) Place(static_cast<float>(page_) * pageWidth());
}

void PagedView::OnBeginDrag(Vector2 canvasPoint) {
  settling_ = false;
  velocity_ = 0;
  dragStartPoint_ = canvasPoint;
  dragStartOffset_ = lastDragOffset_ = offset();
}

void PagedView::OnDrag(Vector2 canvasPoint, float dt) {
  const RectTransform* own = gameObject().GetComponent<RectTransform>();
  if (own == nullptr) return;
  const Affine2 m = own->LocalToCanvas().Inverse();
  const Vector2 d{canvasPoint.x - dragStartPoint_.x, canvasPoint.y - dragStartPoint_.y};
  // Only the linear part of the inverse is used, because a drag distance has no origin; this keeps
  // the drag right in a scaled or rotated view.
  float next = dragStartOffset_ - (m.a * d.x + m.c * d.y);  // dragging left shows the next page
  const float max = static_cast<float>(pageCount_ - 1) * pageWidth();
  if (next < 0) next /= 2;
  else if (next > max) next = max + (next - max) / 2;
  // Averages the newest speed with the earlier blend: from rest, 20 units in 0.02 s is 1000 per
  // second and gives 500. A zero dt would divide by zero.
  if (dt > 0) velocity_ = velocity_ * 0.5f + (next - lastDragOffset_) / dt * 0.5f;
  lastDragOffset_ = next;
  Place(next);
}

void PagedView::OnEndDrag(Vector2) {
  const float w = pageWidth();
  if (w <= 0) return;
  // On page 1 with pages of 1080, an offset of 1500 gives 420 / 1080 = 0.39, past a third, so page
  // 2 is chosen.
  const float moved = (offset() - static_cast<float>(page_) * w) / w;  // in pages, positive towards the next
  int target = page_;
  if (velocity_ > kFlingSpeed || moved > kTurnFraction) target = page_ + 1;
  else if (velocity_ < -kFlingSpeed || moved < -kTurnFraction) target = page_ - 1;
  // A long drag over several pages settles on the nearest one.
  if (std::fabs(moved) > 1) target = static_cast<int>(std::lround(offset() / w));
  velocity_ = 0;
  // The target may lie one past either end; SetPage clamps it, and the settling then pulls the
  // overshoot back.
  SetPage(target, true);
}

void PagedView::Update() {
  if (!settling_ || dragging()) return;
  const float dt = gameObject().engine().time().unscaledDeltaTime;
  const float goal = static_cast<float>(page_) * pageWidth();
  // The remaining distance shrinks by the same factor per unit of time at any frame rate: about
  // 37% is left after kSettleTime.
  float next = goal + (offset() - goal) * std::exp(-std::max(dt, 0.0f) / kSettleTime);
  if (std::fabs(next - goal) < 0.5f) {
    next = goal;
    settling_ = false;
  }
  Place(next);
}

}  // namespace woffin
