#pragma once
// Pointer input (mouse or one finger) and the back key, sampled once at the start of each frame.
// Back ends queue raw events; the frame's sample turns them into "went down this frame",
// "is held", "went up this frame" and the latest position in screen pixels (origin bottom-left).

#include <vector>

#include "platform/math/Vector3.h"

namespace woffin {

enum class InputEventKind { PointerDown, PointerMove, PointerUp, BackKey };

struct InputEvent {
  InputEventKind kind;
  Vector2 position;  // screen pixels
};

class InputState {
 public:
  void Queue(const InputEvent& event) { pending_.push_back(event); }
  // Applies the events queued since the last sample.
  void Sample();

  bool pointerDown() const { return down_; }
  bool pointerHeld() const { return held_; }
  bool pointerUp() const { return up_; }
  bool backKeyDown() const { return back_; }
  Vector3 pointerPosition() const { return {position_.x, position_.y, 0}; }

 private:
  std::vector<InputEvent> pending_;
  Vector2 position_{};
  bool down_ = false, held_ = false, up_ = false, back_ = false;
};

enum class KeyCode { Escape };

// Static accessors for game code, reading the running engine's sample.
class Input {
 public:
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButton(int button);
  static bool GetMouseButtonUp(int button);
  static Vector3 mousePosition();
  static bool GetKeyDown(KeyCode key);
};

// Size of the screen (the window's drawable area, or the offscreen target) in pixels.
class Screen {
 public:
  static int width();
  static int height();
};

}  // namespace woffin
