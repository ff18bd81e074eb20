#pragma once
// Easing: maps a tween's normalised time (0 at its start, 1 at its end) to the normalised share
// of the change applied at that time. Every ease gives exactly 0 at 0 and exactly 1 at 1.
//
// The default ease of a tween is OutQuad; sequences default to Linear.

#include <functional>

namespace woffin {

enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InExpo,
  OutExpo,
  InOutExpo,
  InBack,
  OutBack,
  InOutBack,
  InElastic,
  OutElastic,
  InOutElastic,
  InBounce,
  OutBounce,
  InOutBounce,
};

// A hand-made easing curve (an authored animation curve): takes and returns normalised time.
using EaseFunction = std::function<float(float)>;

// Overshoot of the Back eases and amplitude of the Elastic eases when none is given.
inline constexpr float kDefaultOvershoot = 1.70158f;

// The eased share at normalised time t (clamped to 0..1). `overshootOrAmplitude` shapes the Back
// and Elastic eases; `period` the Elastic ones (0 picks 0.3 for In/Out and 0.45 for InOut).
float EvaluateEase(Ease ease, float t, float overshootOrAmplitude = kDefaultOvershoot, float period = 0);

}  // namespace woffin
