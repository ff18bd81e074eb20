/*
 * Turns a normalised time into an eased share with a closed-form formula per ease and no stored
 * state. EvaluateEase settles both ends first, so the formulas run only for times strictly between
 * 0 and 1. The bounce eases all reuse OutBounce, mirrored or halved, and the elastic ones take
 * their phase from ElasticShift.
 */
#include "platform/tween/Ease.h"

#include <cmath>
#include <numbers>

namespace woffin {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kTwoPi = 2 * kPi;

// Four parabolas of equal curvature, each shifted and lifted so that neighbours meet at 1. At t =
// 1/2.75 the first gives 7.5625 / 7.5625 = 1, and the second gives 0.25 + 0.75 = 1.
float OutBounce(float t) {
  constexpr float n = 7.5625f, d = 2.75f;
  if (t < 1 / d) return n * t * t;
  if (t < 2 / d) {
    t -= 1.5f / d;
    return n * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return n * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}

// Phase shift of an elastic wave of this amplitude and period; an amplitude below 1 is raised to 1.
float ElasticShift(float& amplitude, float period) {
  // asin accepts nothing above 1, so 1 / amplitude needs an amplitude of at least 1. The raised
  // value goes back to the caller; at 1, asin gives pi/2, hence period / 4.
  if (amplitude < 1) {
    amplitude = 1;
    return period / 4;
  }
  return period / kTwoPi * std::asin(1 / amplitude);
}

}  // namespace

float EvaluateEase(Ease ease, float t, float s, float period) {
  if (!(t > 0)) return 0;  // also NaN
  if (t >= 1) return 1;
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InSine:
      return 1 - std::cos(t * kPi / 2);
    case Ease::OutSine:
      return std::sin(t * kPi / 2);
    case Ease::InOutSine:
      return -0.5f * (std::cos(kPi * t) - 1);
    case Ease::InQuad:
      return t * t;
    case Ease::OutQuad:
      return t * (2 - t);
    case Ease::InOutQuad:
      return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
    case Ease::InCubic:
      return t * t * t;
    case Ease::OutCubic: {
      const float u = t - 1;
      return u * u * u + 1;
    }
    case Ease::InOutCubic: {
      if (t < 0.5f) return 4 * t * t * t;
      const float u = 2 * t - 2;
      return 0.5f * (u * u * u + 2);
    }
    case Ease::InQuart:
      return t * t * t * t;
    case Ease::OutQuart: {
      const float u = t - 1;
      return 1 - u * u * u * u;
    }
    case Ease::InOutQuart: {
      if (t < 0.5f) return 8 * t * t * t * t;
      const float u = t - 1;
      return 1 - 8 * u * u * u * u;
    }
    case Ease::InExpo:
      // Tends to about 0.001 near t = 0, so the exact 0 comes from the early return.
      return std::pow(2.0f, 10 * (t - 1));
    case Ease::OutExpo:
      return 1 - std::pow(2.0f, -10 * t);
    case Ease::InOutExpo:
      if (t < 0.5f) return 0.5f * std::pow(2.0f, 10 * (2 * t - 1));
      return 0.5f * (2 - std::pow(2.0f, -10 * (2 * t - 1)));
    case Ease::InBack:
      // Negative while t < s / (s + 1), about 0.63 for the default overshoot.
      return t * t * ((s + 1) * t - s);
    case Ease::OutBack: {
      const float u = t - 1;
      return u * u * ((s + 1) * u + s) + 1;
    }
    case Ease::InOutBack: {
      const float k = s * 1.525f;
      float u = 2 * t;
      if (u < 1) return 0.5f * (u * u * ((k + 1) * u - k));
      u -= 2;
      return 0.5f * (u * u * ((k + 1) * u + k) + 2);
    }
    case Ease::InElastic: {
      const float p = period > 0 ? period : 0.3f;
      // A copy, because ElasticShift may raise it and the wave must use the raised value.
      float a = s;
      const float shift = ElasticShift(a, p);
      const float u = t - 1;
      return -(a * std::pow(2.0f, 10 * u) * std::sin((u - shift) * kTwoPi / p));
    }
    case Ease::OutElastic: {
      const float p = period > 0 ? period : 0.3f;
      float a = s;
      const float shift = ElasticShift(a, p);
      return a * std::pow(2.0f, -10 * t) * std::sin((t - shift) * kTwoPi / p) + 1;
    }
    case Ease::InOutElastic: {
      const float p = period > 0 ? period : 0.45f;
      float a = s;
      const float shift = ElasticShift(a, p);
      // Runs from -1 to 1. With amplitude 1 both branches give 0.5 at the seam u = 0.
      const float u = 2 * t - 1;
      if (u < 0) return -0.5f * (a * std::pow(2.0f, 10 * u) * std::sin((u - shift) * kTwoPi / p));
      return a * std::pow(2.0f, -10 * u) * std::sin((u - shift) * kTwoPi / p) * 0.5f + 1;
    }
    case Ease::InBounce:
      return 1 - OutBounce(1 - t);
    case Ease::OutBounce:
      return OutBounce(t);
    case Ease::InOutBounce:
      return t < 0.5f ? 0.5f * (1 - OutBounce(1 - 2 * t)) : 0.5f * OutBounce(2 * t - 1) + 0.5f;
  }
  // Reached only by a value that is no enumerator.
  return t;
}

}  // namespace woffin
