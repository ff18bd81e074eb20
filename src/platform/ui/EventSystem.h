#pragma once
// Routes the pointer to the UI each frame: finds the topmost graphic under the pointer that
// takes presses (raycast target, in a group that blocks raycasts, inside its masks), turns a
// press and a release on the same button into a click, and hands a press that moves further
// than the drag threshold to the nearest draggable above the pressed graphic (the press then
// clicks nothing). A graphic without a button still stops the press from reaching buttons
// beneath it. One per scene; it runs in Update.
//
// While it is enabled, presses made while a modal dimmer is shown belong to the UI alone: the
// game's pointer (Input) never sees them (see InputState).

#include "platform/math/Vector3.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace woffin {

class Button;
class Draggable;
class Engine;
class Graphic;

class EventSystem : public Component {
 public:
  // The topmost graphic under a screen point that takes presses, or null.
  static Graphic* GraphicAt(Engine& engine, Vector2 screen);
  // The button that a press at this screen point would reach, or null.
  static Button* ButtonAt(Engine& engine, Vector2 screen);

  // True when the pointer is over a UI graphic that takes presses.
  bool IsPointerOverUi() const;

  void OnEnable() override;
  void Update() override;
  void OnDisable() override;

 private:
  void EndPress();

  Ref<Button> pressed_;
  Ref<Draggable> dragTarget_;
  Vector2 pressPoint_{};  // canvas units
  Vector2 lastPoint_{};
  bool dragging_ = false;
};

}  // namespace woffin
