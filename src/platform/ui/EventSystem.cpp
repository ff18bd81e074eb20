/*
 * Turns the pointer's press, movement and release into button clicks and drags. A press picks the
 * topmost graphic and remembers the nearest button and draggable at or above it. Later frames
 * either hand the press to the draggable or, on release, click the button. The press is recorded
 * both here and in flags on the two widgets, and EndPress clears them together.
 */
#include "platform/ui/EventSystem.h"

#include <cmath>

#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Draggable.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/ModalDimmer.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiDrawing.h"

namespace woffin {

Graphic* EventSystem::GraphicAt(Engine& engine, Vector2 screen) {
  const Vector2 point = Canvas::ScreenToCanvas(screen, engine.screenWidth(), engine.screenHeight());
  Graphic* top = nullptr;
  for (Canvas* canvas : Canvas::AllInDrawOrder(engine)) {
    for (Graphic* graphic : canvas->GraphicsInDrawOrder()) {
      if (!graphic->raycastTarget()) continue;
      const RectTransform* rect = graphic->rectTransform();
      if (rect == nullptr || !rect->ContainsCanvasPoint(point)) continue;
      // Skipping leaves an earlier hit in top, so the press reaches whatever lies beneath this
      // graphic.
      if (!CanvasGroup::On(graphic->gameObject()).blocksRaycasts) continue;
      // The part of a graphic outside its clip rectangle cannot be hit.
      if (const auto clip = ClipRectOf(*rect); clip && !clip->Contains(point)) continue;
      top = graphic;  // later in draw order is on top
    }
  }
  return top;
}

Button* EventSystem::ButtonAt(Engine& engine, Vector2 screen) {
  Graphic* graphic = GraphicAt(engine, screen);
  return graphic ? graphic->gameObject().GetComponentInParent<Button>() : nullptr;
}

bool EventSystem::IsPointerOverUi() const {
  const Vector3 p = gameObject().engine().input().pointerPosition();
  return GraphicAt(gameObject().engine(), {p.x, p.y}) != nullptr;
}

void EventSystem::OnEnable() {
  Engine& engine = gameObject().engine();
  // The callback holds a reference to the engine; OnDisable replaces it with an empty one.
  engine.input().SetPressCapture([&engine](Vector2) { return ModalDimmer::AnyShown(engine); });
}

void EventSystem::EndPress() {
  if (Button* button = pressed_.get()) button->pressed_ = false;
  if (Draggable* target = dragTarget_.get()) target->dragging_ = false;
  pressed_ = nullptr;
  dragTarget_ = nullptr;
  dragging_ = false;
}

void EventSystem::Update() {
  Engine& engine = gameObject().engine();
  const InputState& input = engine.input();
  const Vector3 p = input.pointerPosition();
  const Vector2 point = Canvas::ScreenToCanvas({p.x, p.y}, engine.screenWidth(), engine.screenHeight());
  const float dt = engine.time().unscaledDeltaTime;
  // Down and up may both arrive in one frame (a quick tap): the press is handled first.
  if (input.uiPointerDown()) {
    // Clears the flags of a press still recorded before its pointers are overwritten.
    EndPress();
    Graphic* graphic = GraphicAt(engine, {p.x, p.y});
    Button* button = graphic ? graphic->gameObject().GetComponentInParent<Button>() : nullptr;
    pressed_ = button;
    if (button != nullptr) button->pressed_ = true;
    dragTarget_ = graphic ? graphic->gameObject().GetComponentInParent<Draggable>() : nullptr;
    pressPoint_ = lastPoint_ = point;
  }
  Draggable* target = dragTarget_.get();
  // A draggable switched off during the press ends it at once: OnEndDrag is not called and the
  // button gets no click.
  if (target != nullptr && !target->isActiveAndEnabled()) {
    EndPress();
    target = nullptr;
  }
  // The release frame counts too, so its last movement is still reported and can itself start the
  // drag.
  if (target != nullptr && (input.uiPointerHeld() || input.uiPointerUp())) {
    if (!dragging_ && std::hypot(point.x - pressPoint_.x, point.y - pressPoint_.y) > Draggable::kDragThreshold) {
      // The press becomes a drag: no click for it.
      dragging_ = true;
      target->dragging_ = true;
      if (Button* button = pressed_.get()) button->pressed_ = false;
      pressed_ = nullptr;
      // Starts from the press point, and OnDrag follows in the same frame, so the movement below
      // the threshold is not lost: pressed at x 100 and now at 130, the draggable gets 100, then
      // 130.
      target->OnBeginDrag(pressPoint_);
    }
    // Every frame of the drag, still or not, so that a finger held still stops a fling.
    if (dragging_) target->OnDrag(point, dt);
  }
  lastPoint_ = point;
  if (input.uiPointerUp()) {
    Button* button = pressed_.get();
    if (dragging_ && target != nullptr) {
      target->dragging_ = false;
      target->OnEndDrag(point);
    }
    // Decided before EndPress resets dragging_. The release must hit the same button again, so
    // sliding off it cancels the click.
    const bool click = button != nullptr && !dragging_ && ButtonAt(engine, {p.x, p.y}) == button;
    EndPress();
    // Comes last, so listeners run with the press already cleared.
    if (click) button->Click();
  }
}

void EventSystem::OnDisable() {
  EndPress();
  gameObject().engine().input().SetPressCapture({});
}

}  // namespace woffin
