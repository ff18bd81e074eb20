/*
 * Runs a linear 0-to-1 value tween and turns its progress into a decaying sine offset on each
 * setter call.
 */
#include "platform/tween/Shake.h"

#include <cmath>
#include <memory>
#include <utility>

#include "platform/tween/Tweens.h"

namespace woffin {

// With amplitude 10 and 2 swings, t = 0.125 gives 10 * 0.875 * sin(pi/2) = 8.75; past t = 1 the
// unguarded envelope would turn negative and grow.
float ShakeOffset(float t, float amplitude, int swings) {
  constexpr float kPi = 3.14159265f;
  if (t <= 0 || t >= 1) return 0;
  return amplitude * (1 - t) * std::sin(2 * kPi * static_cast<float>(swings) * t);
}

// Getter and setter outlive this call, so they share `progress` on the heap; it starts at 0, the
// tween's start value.
Tween Shake(const Object& target, float amplitude, int swings, float duration, std::function<void(float)> apply) {
  auto progress = std::make_shared<float>(0.0f);
  auto shared = std::make_shared<std::function<void(float)>>(std::move(apply));
  return Tweens::To<float>(
             target, [progress] { return *progress; },
             [progress, shared, amplitude, swings](float t) {
               *progress = t;
               (*shared)(ShakeOffset(t, amplitude, swings));
             },
             1.0f, duration)
      .SetEase(Ease::Linear);
}

}  // namespace woffin
