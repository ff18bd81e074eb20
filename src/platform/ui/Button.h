#pragma once
// A clickable element. A click is a press and a release over the button (its own graphics or
// its children's, topmost under the pointer) while it is interactable and every canvas group
// above it is interactable. Listeners run in the order they were added.

#include "platform/events/Event.h"
#include "platform/scene/Component.h"

namespace woffin {

class Button : public Component {
 public:
  bool interactable() const { return interactable_; }
  void SetInteractable(bool value) { interactable_ = value; }
  // Interactable itself, active, and not switched off by a canvas group.
  bool IsInteractable() const;

  Event<>& onClick() { return onClick_; }
  // Runs the click listeners when the button is interactable (what a real click does).
  void Click();

  // True between a press on the button and its release (the back end draws it darker).
  bool pressed() const { return pressed_; }

 private:
  friend class EventSystem;
  Event<> onClick_;
  bool interactable_ = true;
  bool pressed_ = false;
};

}  // namespace woffin
