#pragma once
// Pointer input (mouse or one finger) and the back key, sampled once at the start of each frame.
// Back ends queue raw events; the frame's sample turns them into "went down this frame",
// "is held", "went up this frame" and the latest position in screen pixels (origin bottom-left).

#include <functional>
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

  // The game's view of the pointer: presses captured by the UI do not show here.
  bool pointerDown() const { return down_ && !captured_; }
  bool pointerHeld() const { return held_ && !captured_; }
  bool pointerUp() const { return up_ && !upCaptured_; }
  // The UI's view: every press.
  bool uiPointerDown() const { return down_; }
  bool uiPointerHeld() const { return held_; }
  bool uiPointerUp() const { return up_; }
  bool backKeyDown() const { return back_; }
  Vector3 pointerPosition() const { return {position_.x, position_.y, 0}; }

  // Asked at each press (screen pixels) whether the UI takes it away from the game; empty for
  // never. The event system sets it while it lives.
  using PressCapture = std::function<bool(Vector2 screen)>;
  void SetPressCapture(PressCapture capture) { capture_ = std::move(capture); }

  // While an overlay above the whole game holds the input (a full-screen advert), the back key
  // and every press are its own: backKeyDown() stays false and the game's pointer sees no press.
  // The UI still sees the presses, so that the overlay's own buttons work; the overlay covers the
  // screen with a graphic that takes presses, so that none reaches a widget beneath it. Holds
  // nest: the input is the game's again once each hold is released.
  void HoldForOverlay() { ++overlayHolds_; }
  void ReleaseOverlay() {
    if (overlayHolds_ > 0) --overlayHolds_;
  }
  bool heldByOverlay() const { return overlayHolds_ > 0; }

  // Called with every event as the sample applies it, in order (input recording).
  using EventObserver = std::function<void(const InputEvent&)>;
  void SetObserver(EventObserver observer) { observer_ = std::move(observer); }

 private:
  std::vector<InputEvent> pending_;
  std::vector<InputEvent> sampling_;  // the events Sample is going through
  Vector2 position_{};
  bool down_ = false, held_ = false, up_ = false, back_ = false;
  bool captured_ = false;    // the current (or last) press belongs to the UI alone
  bool upCaptured_ = false;  // this frame's release ended a captured press
  int overlayHolds_ = 0;
  PressCapture capture_;
  EventObserver observer_;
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
