#pragma once
// A clickable element. A click is a press and a release over the button (its own graphics or
// its children's, topmost under the pointer) while it is interactable and every canvas group
// above it is interactable; a press that turns into a drag of a scroll view is no click.
// Listeners run in the order they were added.
//
// Its look follows its state: while pressed, the button and its children are drawn a little
// smaller and its picture darker (or with a pressed picture); while not interactable, greyed
// and faded (or with a disabled picture). The look changes drawing only, never the hit area.

#include <string>

#include "platform/events/Event.h"
#include "platform/math/Vector3.h"
#include "platform/scene/Component.h"

namespace woffin {

enum class ButtonState { Normal, Pressed, Disabled };

struct ButtonLook {
  // Pictures shown instead of the button's own Image picture; empty keeps it.
  std::string pressedSprite;
  std::string disabledSprite;
  // Multiplied into the Image's colour.
  Color pressedTint{0.82f, 0.82f, 0.82f, 1};
  Color disabledTint{0.72f, 0.72f, 0.72f, 0.55f};
  // The drawn size while pressed, about the button's pivot.
  float pressedScale = 0.94f;
};

class Button : public Component {
 public:
  bool interactable() const { return interactable_; }
  void SetInteractable(bool value) { interactable_ = value; }
  // Interactable itself, active, and not switched off by a canvas group.
  bool IsInteractable() const;

  Event<>& onClick() { return onClick_; }
  // Runs the click listeners when the button is interactable (what a real click does).
  void Click();

  // True between a press on the button and its release (or until a drag takes the press).
  bool pressed() const { return pressed_; }
  ButtonState state() const;

  const ButtonLook& look() const { return look_; }
  void SetLook(ButtonLook look) { look_ = std::move(look); }

 private:
  friend class EventSystem;
  Event<> onClick_;
  ButtonLook look_;
  bool interactable_ = true;
  bool pressed_ = false;
};

}  // namespace woffin
