// The shape of every ease at a quarter, half and three quarters of a tween, and exact ends.
// Expected values are the textbook easing curves (Back overshoot 1.70158, Elastic amplitude
// 1.70158 with period 0.3, or 0.45 for InOut), worked out independently of the engine.
#include <gtest/gtest.h>

#include <cmath>

#include "TweenFixture.h"

namespace woffin {
namespace {

// One row of expected results: the eased value of a 0 to 1 tween at 25, 50 and 75 percent of its
// time.
struct EaseCase {
  const char* name;
  Ease ease;
  float quarter, half, threeQuarters;
};

// The rows can be checked against each other. Except for Elastic, an Out ease is the In ease
// turned round, out(t) = 1 - in(1 - t): OutQuad at a quarter is 1 - 0.5625 = 0.4375. Except for
// Back and Elastic, InOut at a quarter is half of In at a half: InOutCubic gives 0.125 / 2 =
// 0.0625.
const EaseCase kEases[] = {
    {"Linear", Ease::Linear, 0.25f, 0.5f, 0.75f},
    {"InSine", Ease::InSine, 0.076120f, 0.292893f, 0.617317f},
    {"OutSine", Ease::OutSine, 0.382683f, 0.707107f, 0.923880f},
    {"InOutSine", Ease::InOutSine, 0.146447f, 0.5f, 0.853553f},
    {"InQuad", Ease::InQuad, 0.0625f, 0.25f, 0.5625f},
    {"OutQuad", Ease::OutQuad, 0.4375f, 0.75f, 0.9375f},
    {"InOutQuad", Ease::InOutQuad, 0.125f, 0.5f, 0.875f},
    {"InCubic", Ease::InCubic, 0.015625f, 0.125f, 0.421875f},
    {"OutCubic", Ease::OutCubic, 0.578125f, 0.875f, 0.984375f},
    {"InOutCubic", Ease::InOutCubic, 0.0625f, 0.5f, 0.9375f},
    {"InQuart", Ease::InQuart, 0.003906f, 0.0625f, 0.316406f},
    {"OutQuart", Ease::OutQuart, 0.683594f, 0.9375f, 0.996094f},
    {"InOutQuart", Ease::InOutQuart, 0.03125f, 0.5f, 0.96875f},
    {"InExpo", Ease::InExpo, 0.005524f, 0.03125f, 0.176777f},
    {"OutExpo", Ease::OutExpo, 0.823223f, 0.96875f, 0.994476f},
    {"InOutExpo", Ease::InOutExpo, 0.015625f, 0.5f, 0.984375f},
    {"InBack", Ease::InBack, -0.064137f, -0.087698f, 0.182590f},
    {"OutBack", Ease::OutBack, 0.817410f, 1.087697f, 1.064137f},
    {"InOutBack", Ease::InOutBack, -0.099682f, 0.5f, 1.099682f},
    {"InElastic", Ease::InElastic, -0.005524f, -0.052884f, -0.122379f},
    {"OutElastic", Ease::OutElastic, 0.700844f, 0.978366f, 1.005524f},
    {"InOutElastic", Ease::InOutElastic, 0.025797f, 0.5f, 1.001858f},
    {"InBounce", Ease::InBounce, 0.027344f, 0.234375f, 0.527344f},
    {"OutBounce", Ease::OutBounce, 0.472656f, 0.765625f, 0.972656f},
    {"InOutBounce", Ease::InOutBounce, 0.117188f, 0.5f, 0.882812f},
};

using TweenEases = TweenFixture;

TEST_F(TweenEases, EveryEaseHasItsShapeAtKeyPointsAndEndsExactlyOnTheEndValue) {
  for (const EaseCase& c : kEases) {
    SCOPED_TRACE(c.name);
    // The previous ease left the value at 1, and a tween from 1 to 1 would show no shape. That
    // tween ended on its fourth step, so it does not write alongside the new one.
    value = 0;
    ValueTo(1, 1).SetEase(c.ease);
    Step();
    // The tolerance covers the table's six decimals. The end value below is compared exactly,
    // because a finished tween must not stop a rounding error short.
    EXPECT_NEAR(value, c.quarter, 2e-5f);
    Step();
    EXPECT_NEAR(value, c.half, 2e-5f);
    Step();
    EXPECT_NEAR(value, c.threeQuarters, 2e-5f);
    Step();
    EXPECT_EQ(value, 1);
  }
}

TEST_F(TweenEases, OvershootShapesBackEasesAndAHandMadeCurveReplacesTheEase) {
  // With zero overshoot the result at a quarter is 1 - 0.75^3 = 0.578125.
  ValueTo(1, 1).SetEase(Ease::OutBack, 0);  // no overshoot: the cubic ease-out
  Step();
  EXPECT_NEAR(value, 0.578125f, 1e-6f);

  float curved = 0;
  // The curve receives the elapsed fraction and returns the eased fraction: after one step
  // sqrt(0.25) = 0.5, which is 5 on the way to 10.
  Tweens::To([&] { return curved; }, [&](float v) { curved = v; }, 10.0f, 1)
      .SetEase([](float t) { return std::sqrt(t); });
  Steps(1);
  EXPECT_NEAR(curved, 5, 1e-5f);
}

// Calls the function directly, without an engine. The ends are compared exactly since some
// formulas miss them: a plain 2^(10(t - 1)) for InExpo gives about 0.001 at time 0.
TEST(EaseFunction, ClampsTimeOutsideTheTween) {
  for (const EaseCase& c : kEases) {
    EXPECT_EQ(EvaluateEase(c.ease, -0.5f), 0) << c.name;
    EXPECT_EQ(EvaluateEase(c.ease, 0), 0) << c.name;
    EXPECT_EQ(EvaluateEase(c.ease, 1), 1) << c.name;
    EXPECT_EQ(EvaluateEase(c.ease, 2), 1) << c.name;
  }
}

}  // namespace
}  // namespace woffin
