#pragma once
// A headless UI scene for the widget tests: a canvas with an event system on a 540 x 960 screen
// (canvas units are twice the pixels), elements placed in canvas units, and a finger that
// presses, moves and releases in canvas units frame by frame.

#include <string>

#include "platform/headless/HeadlessHost.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace woffin::widget_test {

struct UiScene {
  HeadlessHost host;
  GameObject* canvas = nullptr;

  explicit UiScene(int width = 540, int height = 960) {
    host.engine().SetScreenSize(width, height);
    BuildScope scope(host.engine());
    canvas = &GameObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    canvas->AddComponent<RectTransform>();
    GameObject::Create("EventSystem").AddComponent<EventSystem>();
  }

  float PixelsPerUnit() const {
    return Canvas::PixelsPerUnit(const_cast<HeadlessHost&>(host).engine().screenWidth(),
                                 const_cast<HeadlessHost&>(host).engine().screenHeight());
  }

  // An element under `parent` (the canvas when null) anchored at a point of it.
  RectTransform& Element(const std::string& name, GameObject* parent, Vector2 anchor, Vector2 position, Vector2 size) {
    BuildScope scope(host.engine());
    GameObject& go = GameObject::Create(name, parent ? parent : canvas);
    auto& rt = go.AddComponent<RectTransform>();
    rt.SetAnchors(anchor, anchor);
    rt.SetAnchoredPosition(position);
    rt.SetSizeDelta(size);
    return rt;
  }
  // A button with a picture centred at a canvas point (bottom-left anchored), counting clicks.
  Button& MakeButton(const std::string& name, Vector2 centre, Vector2 size, int& clicks, GameObject* parent = nullptr) {
    RectTransform& rt = Element(name, parent, {0, 0}, centre, size);
    BuildScope scope(host.engine());
    rt.gameObject().AddComponent<Image>();
    auto& button = rt.gameObject().AddComponent<Button>();
    button.onClick().Add(Delegate<>::Keyed(&button, [&clicks] { ++clicks; }));
    return button;
  }

  Vector2 ToScreen(Vector2 canvasPoint) const {
    const float k = PixelsPerUnit();
    return {canvasPoint.x * k, canvasPoint.y * k};
  }
  void Press(Vector2 p) {
    host.pointer().Press(ToScreen(p));
    host.Step();
  }
  void Move(Vector2 p) {
    host.pointer().MoveTo(ToScreen(p));
    host.Step();
  }
  void Release(Vector2 p) {
    host.pointer().Release(ToScreen(p));
    host.Step();
  }
  void Tap(Vector2 p) { host.TapAt(ToScreen(p)); }
  // Presses at `from`, moves to `to` in `frames` equal steps of one frame each, and releases there.
  void Drag(Vector2 from, Vector2 to, int frames) {
    Press(from);
    for (int i = 1; i <= frames; ++i) {
      const float t = static_cast<float>(i) / static_cast<float>(frames);
      Move({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
    }
    Release(to);
  }
  void Frames(int n) { host.StepFrames(n); }
};

}  // namespace woffin::widget_test
