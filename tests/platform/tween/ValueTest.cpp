// What each kind of tween writes: integer steps, vectors and colours, relative and From tweens,
// world and local transform tweens under a moved parent, rotations, scales and jumps.
#include <gtest/gtest.h>

#include <set>

#include "TweenFixture.h"

namespace woffin {
namespace {

using TweenValues = TweenFixture;

TEST_F(TweenValues, IntegerTweensHandTheSetterWholeStepsAndExactlyTheEndValue) {
  int coins = 0;
  std::vector<int> seen;
  // The setter records each value it is handed, so the checks see the whole path and not just
  // where it ends.
  Tweens::To([&] { return coins; }, [&](int v) {
    coins = v;
    seen.push_back(v);
  }, 30, 0.75f);
  // 45 frames of a sixtieth of a second add up to the duration of 0.75 s.
  host.StepFrames(45);
  ASSERT_FALSE(seen.empty());
  EXPECT_EQ(seen.back(), 30);
  EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
  EXPECT_GT(std::set<int>(seen.begin(), seen.end()).size(), 20u) << "counts through the values on the way";
}

TEST_F(TweenValues, IntegerTweensRoundToTheNearestWholeNumberAndCountDownToo) {
  int counter = 100;
  std::vector<int> seen;
  // The tween falls by 0.75 a step. The setter is called for each step even when rounding gives
  // the same whole number again, which is why 98 appears twice.
  Tweens::To([&] { return counter; }, [&](int v) {
    counter = v;
    seen.push_back(v);
  }, 97, 1).SetEase(Ease::Linear);
  Steps(4);
  // 99.25 -> 99, 98.5 -> 98 (halves go to the even neighbour), 97.75 -> 98, then 97.
  EXPECT_EQ(seen, (std::vector<int>{99, 98, 98, 97}));
}

TEST_F(TweenValues, VectorAndColourTweensInterpolateEveryComponent) {
  Vector2 anchored{0, 100};
  Vector3 v{1, 1, 1};
  Color c{1, 0, 0, 1};
  // A quarter of the way, each component has covered a quarter of its own distance: 0 to 40 gives
  // 10 and 100 to 0 gives 75. Alpha is treated like the other channels and falls to 0.75. Quarters
  // are exact in binary, so the comparisons need no tolerance.
  Tweens::To([&] { return anchored; }, [&](Vector2 x) { anchored = x; }, Vector2{40, 0}, 1).SetEase(Ease::Linear);
  Tweens::To([&] { return v; }, [&](Vector3 x) { v = x; }, Vector3{5, -3, 1}, 1).SetEase(Ease::Linear);
  Tweens::To([&] { return c; }, [&](Color x) { c = x; }, Color{0, 1, 0, 0}, 1).SetEase(Ease::Linear);
  Step();
  EXPECT_EQ(anchored, (Vector2{10, 75}));
  EXPECT_EQ(v, (Vector3{2, 0, 1}));
  EXPECT_EQ(c, (Color{0.75f, 0.25f, 0, 0.75f}));
  Steps(3);
  EXPECT_EQ(c, (Color{0, 1, 0, 0}));
}

TEST_F(TweenValues, RelativeTweensAddTheirEndValueToTheStartValue) {
  value = 3;
  // The end value is an offset here: 3 + 2 = 5. An absolute reading would have taken the value
  // down to 2. The move below works likewise on each axis.
  ValueTo(2, 1).SetRelative().SetEase(Ease::Linear);
  transform.SetPosition({1, 2, 3});
  DOMove(transform, {1, 1, 1}, 1).SetRelative();
  Steps(4);
  EXPECT_EQ(value, 5);
  EXPECT_EQ(transform.position(), (Vector3{2, 3, 4}));
}

TEST_F(TweenValues, FromJumpsToTheGivenValueAtOnceAndPlaysBackToTheCurrentOne) {
  value = 10;
  // From swaps the ends: the tween now runs from 2 to 10. The jump to 2 happens inside the call,
  // before a step is taken, and a quarter of the way back is 2 + 8 * 0.25 = 4.
  ValueTo(2, 1).SetEase(Ease::Linear).From();
  EXPECT_EQ(value, 2);
  Step();
  EXPECT_FLOAT_EQ(value, 4);
  Steps(3);
  EXPECT_EQ(value, 10);

  transform.SetLocalScale({1, 1, 1});
  DOScale(transform, 0.5f, 1).From(true);  // from 1 + 0.5 back to 1
  EXPECT_EQ(transform.localScale(), (Vector3{1.5f, 1.5f, 1.5f}));
}

TEST_F(TweenValues, WorldAndLocalMovesUnderAMovedAndScaledParent) {
  // With the parent at x = 10 and scale 2, a child's world x is 10 + 2 * its local x. World 14
  // therefore means local 2, and local (0, 1, 0) comes out as world (10, 2, 0).
  transform.SetPosition({10, 0, 0});
  transform.SetLocalScale({2, 2, 2});
  GameObject& child = GameObject::Create("child", &object);
  Transform& c = child.transform();
  DOMove(c, {14, 4, 0}, 0.5f);
  Steps(2);
  EXPECT_NEAR(c.position().x, 14, 1e-5f);
  EXPECT_NEAR(c.localPosition().x, 2, 1e-5f);
  DOLocalMove(c, {0, 1, 0}, 0.5f);
  Steps(2);
  EXPECT_NEAR(c.position().x, 10, 1e-5f);
  EXPECT_NEAR(c.position().y, 2, 1e-5f);
  // Two tweens drive the same transform at once, one on world y and one on local x. Each must
  // write only its own axis, or the later one would undo the other. Local x = 1 gives world 10 + 2
  // * 1 = 12.
  DOMoveY(c, 0, 0.5f);
  DOLocalMoveX(c, 1, 0.5f);
  Steps(2);
  EXPECT_NEAR(c.position().x, 12, 1e-5f);
  EXPECT_NEAR(c.position().y, 0, 1e-5f);
}

TEST_F(TweenValues, ScaleTweensUniformOrPerAxis) {
  DOScale(transform, 3.0f, 0.5f);
  Steps(2);
  EXPECT_EQ(transform.localScale(), (Vector3{3, 3, 3}));
  // The two axes are tweened side by side, and z must keep the 3 left by the uniform scale.
  DOScaleY(transform, 0, 0.5f);
  DOScaleX(transform, 1, 0.5f);
  Steps(2);
  EXPECT_EQ(transform.localScale(), (Vector3{1, 0, 3}));
}

TEST_F(TweenValues, RotationsTurnTheShortWayOrBeyondAFullTurn) {
  transform.SetLocalEulerAngles({0, 0, 350});
  // From 350 the target 10 is reached as 370, so halfway is 360. The angle is read back as
  // written, without wrapping to 0.
  DOLocalRotate(transform, {0, 0, 10}, 1).SetEase(Ease::Linear);
  Steps(2);
  EXPECT_NEAR(transform.localEulerAngles().z, 360, 1e-3f) << "20 degrees forwards, not 340 back";
  Steps(2);

  // A wheel spun clockwise by several turns, the way the lucky spin stops on a segment.
  transform.SetLocalEulerAngles({0, 0, 30});
  float lowest = 30;
  // The end angle is 135 - 2520 = -2385, taken literally in this mode: the wheel turns down from
  // 30 through more than six full turns. The lowest angle seen equals the end, so the ease never
  // goes past it.
  DOLocalRotate(transform, {0, 0, 45 * 3 - 2520}, 1, RotateMode::FastBeyond360)
      .SetEase(Ease::OutExpo)
      .OnUpdate([&] { lowest = std::min(lowest, transform.localEulerAngles().z); });
  Steps(4);
  EXPECT_EQ(transform.localEulerAngles().z, 45 * 3 - 2520);
  EXPECT_EQ(lowest, 45 * 3 - 2520);
}

TEST_F(TweenValues, WorldRotationsFollowTheParent) {
  transform.SetLocalEulerAngles({0, 0, 90});
  GameObject& child = GameObject::Create("child", &object);
  // The given angle is in world space. With the parent already turned by 90, reaching 120 leaves
  // 30 for the child's local rotation.
  DORotate(child.transform(), {0, 0, 120}, 0.5f);
  Steps(2);
  EXPECT_NEAR(child.transform().localEulerAngles().z, 30, 1e-3f);
}

TEST_F(TweenValues, JumpsArcOverTheStraightMoveAndLandOnTheEnd) {
  transform.SetPosition({0, 0, 0});
  float highest = 0;
  // Two jumps of height 1 share the one second, so each arc takes 0.5 s and the linear move covers
  // 4 units beneath them. After 0.125 s, x is 4 * 0.125 = 0.5.
  DOJump(transform, {4, 0, 0}, 1, 2, 1).SetEase(Ease::Linear).OnUpdate([&] {
    highest = std::max(highest, transform.position().y);
  });
  Step(0.125f);  // a quarter of the first jump: 4 f (1 - f) with f = 0.25
  EXPECT_NEAR(transform.position().y, 0.75f, 1e-5f);
  EXPECT_NEAR(transform.position().x, 0.5f, 1e-5f);
  Step(0.125f);  // top of the first arc
  EXPECT_NEAR(transform.position().y, 1, 1e-5f);
  Step(0.25f);  // between the two jumps: on the ground
  EXPECT_NEAR(transform.position().y, 0, 1e-5f);
  // The remaining half second plays the second arc, whose top at 0.75 s is again 1, so `highest`
  // does not grow.
  Steps(2);
  EXPECT_EQ(transform.position(), (Vector3{4, 0, 0}));
  EXPECT_FLOAT_EQ(highest, 1);
}

TEST_F(TweenValues, ASpeedBasedMoveTakesDistanceOverSpeed) {
  transform.SetPosition({0, 0, 0});
  // SetSpeedBased makes the last argument a speed in units per second. The distance from the
  // origin to (0, 3, 4) is 5, so the move lasts 5 / 10 = 0.5 s, and one step takes z halfway to 2.
  Tween move = DOMove(transform, {0, 3, 4}, 10).SetSpeedBased().SetEase(Ease::Linear);
  Step();
  EXPECT_FLOAT_EQ(move.Duration(), 0.5f);
  EXPECT_NEAR(transform.position().z, 2, 1e-5f);
}

TEST_F(TweenValues, SettingsThatShapeTimingAreRefusedOnceTheTweenRuns) {
  Tween tween = ValueTo(1, 1).SetEase(Ease::Linear);
  Step();
  // The tween has already taken a step, so these calls leave it unchanged. An accepted delay or
  // loop count would keep it active past the fourth step, where it has to be finished and gone.
  tween.SetDelay(5).SetLoops(3).SetRelative();
  Steps(3);
  EXPECT_EQ(value, 1);
  EXPECT_FALSE(tween.IsActive());
}

}  // namespace
}  // namespace woffin
