#pragma once
// The headless back end: an engine on a manual clock with a scripted pointer. Tests and
// `woffin --headless` step it frame by frame; nothing depends on the wall clock. A host may carry
// a date-time clock along (FollowClock): each frame then moves it on by the frame's time, so the
// game's date-time and its frame time pass together.

#include <cmath>

#include "platform/clock/Clock.h"
#include "platform/headless/ScriptedPointer.h"
#include "platform/scene/Engine.h"

namespace woffin {

class GameObject;

class HeadlessHost {
 public:
  static constexpr float kFrame = 1.0f / 60.0f;

  HeadlessHost() : pointer_(engine_.input()) {}

  Engine& engine() { return engine_; }
  ScriptedPointer& pointer() { return pointer_; }

  // From now on every frame moves `clock` on by its time (nullptr: none does). The clock must
  // outlive its use.
  void FollowClock(ManualClock* clock) { clock_ = clock; }

  void Step(float dt = kFrame) { Frame(dt); }
  void StepFrames(int frames, float dt = kFrame) {
    for (int i = 0; i < frames; ++i) Frame(dt);
  }
  // The whole frames of `dt` that make at least `seconds`.
  static long FramesFor(double seconds, float dt = kFrame) { return static_cast<long>(std::ceil(seconds / dt - 1e-6)); }
  // Steps whole frames until at least `seconds` of real time have passed.
  void StepSeconds(double seconds, float dt = kFrame) {
    const long frames = FramesFor(seconds, dt);
    for (long i = 0; i < frames; ++i) Frame(dt);
  }

  // A finger's tap: presses at `screen` (pixels, origin bottom-left), steps a frame of `dt`,
  // releases there and steps another.
  void TapAt(Vector2 screen, float dt = kFrame) {
    pointer_.Press(screen);
    Step(dt);
    pointer_.Release(screen);
    Step(dt);
  }
  // The same tap at the centre of a widget's rectangle (RectTransform::ScreenCentre); false, with
  // nothing pressed, for an object without one.
  // Trap: nothing checks that the widget is shown or on top, so a hidden or covered widget is
  // tapped like any other (the press lands on whatever is there). The script driver's `tap`
  // refuses those first; tests tap them on purpose.
  bool TapAt(const GameObject& widget, float dt = kFrame);

 private:
  void Frame(float dt) {
    engine_.Frame(dt);
    if (clock_ != nullptr) clock_->Advance(TimeSpan::FromSeconds(dt));
  }

  Engine engine_;
  ManualClock* clock_ = nullptr;
  ScriptedPointer pointer_;
};

}  // namespace woffin
