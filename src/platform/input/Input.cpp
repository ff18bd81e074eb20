#include "platform/input/Input.h"

#include "platform/scene/Engine.h"

namespace woffin {

void InputState::Sample() {
  down_ = up_ = back_ = upCaptured_ = false;
  if (!held_) captured_ = false;
  // The observer may queue nothing; still, walk the frame's events apart from the queue so that
  // it cannot disturb the loop. The two vectors trade places each frame and keep their storage.
  sampling_.clear();
  sampling_.swap(pending_);
  for (const InputEvent& e : sampling_) {
    if (observer_) observer_(e);
    switch (e.kind) {
      case InputEventKind::PointerDown:
        down_ = held_ = true;
        position_ = e.position;
        captured_ = heldByOverlay() || (capture_ && capture_(e.position));
        break;
      case InputEventKind::PointerMove: position_ = e.position; break;
      case InputEventKind::PointerUp:
        if (held_) {
          up_ = true;
          upCaptured_ = captured_;
        }
        held_ = false;
        position_ = e.position;
        break;
      case InputEventKind::BackKey:
        if (!heldByOverlay()) back_ = true;
        break;
    }
  }
}

bool Input::GetMouseButtonDown(int button) { return button == 0 && Engine::Current().input().pointerDown(); }
bool Input::GetMouseButton(int button) { return button == 0 && Engine::Current().input().pointerHeld(); }
bool Input::GetMouseButtonUp(int button) { return button == 0 && Engine::Current().input().pointerUp(); }
Vector3 Input::mousePosition() { return Engine::Current().input().pointerPosition(); }
bool Input::GetKeyDown(KeyCode key) { return key == KeyCode::Escape && Engine::Current().input().backKeyDown(); }

int Screen::width() { return Engine::Current().screenWidth(); }
int Screen::height() { return Engine::Current().screenHeight(); }

}  // namespace woffin
