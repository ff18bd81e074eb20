#pragma once
// A horizontal run of pages, one viewport wide each (the level-select grid): the finger drags
// the content, and on release it settles on a page: the next or previous one when the release
// was a fling (fast enough) or the drag went past a third of a page, else the page it started
// on. The first and last pages resist being dragged past, as a scroll view's ends do.
//
// Set `content` to a child RectTransform laid out with page i at x = i × the viewport's width
// (a GridLayout with `pageWidth` does it); the view anchors the content at its left edge and
// moves it. Give the viewport an Image so that presses between items reach the view.

#include "platform/events/Event.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Draggable.h"

namespace woffin {

class RectTransform;

class PagedView : public Draggable {
 public:
  // Release speed (canvas units per second) above which a drag turns the page.
  static constexpr float kFlingSpeed = 600;
  // Fraction of a page dragged that turns it without a fling.
  static constexpr float kTurnFraction = 1.0f / 3.0f;
  // Time constant of the settle animation, in seconds.
  static constexpr float kSettleTime = 0.08f;

  void Awake() override;
  void Update() override;

  RectTransform* content() const { return content_.get(); }
  void SetContent(RectTransform* content);
  int pageCount() const { return pageCount_; }
  void SetPageCount(int count);
  // The page shown or being settled on, from 0.
  int currentPage() const { return page_; }
  // Goes to a page (clamped); with `animate` false it jumps there at once.
  void SetPage(int page, bool animate = true);
  float pageWidth() const;
  // The content's offset in pages (1.5 is halfway between the second and third page).
  float position() const;
  // True while the content moves to its page.
  bool settling() const { return settling_; }

  // Raised when the current page changes, with the new page.
  Event<int>& onPageChanged() { return onPageChanged_; }

  void OnBeginDrag(Vector2 canvasPoint) override;
  void OnDrag(Vector2 canvasPoint, float dt) override;
  void OnEndDrag(Vector2 canvasPoint) override;

 private:
  float offset() const;
  void Place(float offset);
  void ChangePage(int page);

  Ref<RectTransform> content_;
  int pageCount_ = 1;
  int page_ = 0;
  bool settling_ = false;
  float velocity_ = 0;
  float dragStartOffset_ = 0;
  float lastDragOffset_ = 0;
  Vector2 dragStartPoint_{};
  Event<int> onPageChanged_;
};

}  // namespace woffin
