#pragma once
// The headless back end: an engine on a manual clock with a scripted pointer. Tests and
// `woffin --headless` step it frame by frame; nothing depends on the wall clock.

#include <cmath>

#include "platform/headless/ScriptedPointer.h"
#include "platform/scene/Engine.h"

namespace woffin {

class HeadlessHost {
 public:
  static constexpr float kFrame = 1.0f / 60.0f;

  HeadlessHost() : pointer_(engine_.input()) {}

  Engine& engine() { return engine_; }
  ScriptedPointer& pointer() { return pointer_; }

  void Step(float dt = kFrame) { engine_.Frame(dt); }
  void StepFrames(int frames, float dt = kFrame) {
    for (int i = 0; i < frames; ++i) engine_.Frame(dt);
  }
  // Steps whole frames until at least `seconds` of real time have passed.
  void StepSeconds(double seconds, float dt = kFrame) {
    const auto frames = static_cast<long>(std::ceil(seconds / dt - 1e-6));
    for (long i = 0; i < frames; ++i) engine_.Frame(dt);
  }

 private:
  Engine engine_;
  ScriptedPointer pointer_;
};

}  // namespace woffin
