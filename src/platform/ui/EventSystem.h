#pragma once
// Routes the pointer to the UI each frame: finds the topmost graphic under the pointer that
// takes presses (raycast target, in a group that blocks raycasts), and turns a press and a
// release on the same button into a click. A graphic without a button still stops the press
// from reaching buttons beneath it. One per scene; it runs in Update.

#include "platform/math/Vector3.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace woffin {

class Button;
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

  void Update() override;
  void OnDisable() override;

 private:
  Ref<Button> pressed_;
};

}  // namespace woffin
