#include "platform/ui/EventSystem.h"

#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

namespace woffin {

Graphic* EventSystem::GraphicAt(Engine& engine, Vector2 screen) {
  const Vector2 point = Canvas::ScreenToCanvas(screen, engine.screenWidth(), engine.screenHeight());
  Graphic* top = nullptr;
  for (Canvas* canvas : Canvas::AllInDrawOrder(engine)) {
    for (Graphic* graphic : canvas->GraphicsInDrawOrder()) {
      if (!graphic->raycastTarget()) continue;
      const RectTransform* rect = graphic->rectTransform();
      if (rect == nullptr || !rect->ContainsCanvasPoint(point)) continue;
      if (!CanvasGroup::On(graphic->gameObject()).blocksRaycasts) continue;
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

void EventSystem::Update() {
  Engine& engine = gameObject().engine();
  const InputState& input = engine.input();
  const Vector3 p = input.pointerPosition();
  // Down and up may both arrive in one frame (a quick tap): the press is handled first.
  if (input.pointerDown()) {
    if (Button* old = pressed_.get()) old->pressed_ = false;
    Button* button = ButtonAt(engine, {p.x, p.y});
    pressed_ = button;
    if (button != nullptr) button->pressed_ = true;
  }
  if (input.pointerUp()) {
    Button* button = pressed_.get();
    pressed_ = nullptr;
    if (button == nullptr) return;
    button->pressed_ = false;
    if (ButtonAt(engine, {p.x, p.y}) == button) button->Click();
  }
}

void EventSystem::OnDisable() {
  if (Button* button = pressed_.get()) button->pressed_ = false;
  pressed_ = nullptr;
}

}  // namespace woffin
