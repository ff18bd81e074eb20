// Loops: Restart jumps back to the start, Yoyo plays every other loop backwards, -1 never ends;
// OnStepComplete marks each loop, OnComplete only the last.
#include <gtest/gtest.h>

#include "TweenFixture.h"

namespace woffin {
namespace {

using TweenLoops = TweenFixture;

TEST_F(TweenLoops, RestartLoopsJumpBackToTheStartValue) {
  int steps = 0, completions = 0;
  Tween tween = ValueTo(4, 0.5f)
                    .SetEase(Ease::Linear)
                    .SetLoops(3, LoopType::Restart)
                    .OnStepComplete([&] { ++steps; })
                    .OnComplete([&] { ++completions; });
  std::vector<float> seen;
  for (int i = 0; i < 6; ++i) {
    Step();
    seen.push_back(value);
  }
  // A step that lands exactly on a loop boundary already shows the start of the next loop: at 0.5
  // s the value is 0, not 4. Only the last loop holds its end value. OnStepComplete counts that
  // last loop too, hence 3.
  EXPECT_EQ(seen, (std::vector<float>{2, 0, 2, 0, 2, 4}));
  EXPECT_EQ(steps, 3);
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(tween.IsActive());
}

// The way back mirrors time and does not ease afresh from the end: at 1.25 s the value is 0.75^2 =
// 0.5625, where a new InQuad from 1 down to 0 would give 0.9375. Quarter steps squared are exact
// in binary, so the floats can be compared directly.
TEST_F(TweenLoops, YoyoLoopsPlayBackwardsAsTheExactReverseOfTheForwardLeg) {
  int completions = 0;
  ValueTo(1, 1).SetEase(Ease::InQuad).SetLoops(2, LoopType::Yoyo).OnComplete([&] { ++completions; });
  std::vector<float> seen;
  for (int i = 0; i < 8; ++i) {
    Step();
    seen.push_back(value);
  }
  EXPECT_EQ(seen, (std::vector<float>{0.0625f, 0.25f, 0.5625f, 1, 0.5625f, 0.25f, 0.0625f, 0}));
  EXPECT_EQ(completions, 1);
}

TEST_F(TweenLoops, EndlessLoopsNeverCompleteAndCountTheirSteps) {
  int steps = 0;
  bool completed = false;
  Tween tween = ValueTo(1, 0.5f).SetLoops(-1, LoopType::Yoyo).SetEase(Ease::Linear).OnStepComplete([&] {
    ++steps;
  }).OnComplete([&] { completed = true; });
  // 41 steps of 0.25 s make 10.25 s: 20 whole loops of 0.5 s and half of the next.
  Steps(41);
  EXPECT_EQ(steps, 20);
  EXPECT_FLOAT_EQ(value, 0.5f);
  EXPECT_FALSE(completed);
  EXPECT_TRUE(tween.IsPlaying());
  EXPECT_EQ(tween.Duration(), -1);
  tween.Complete();  // endless tweens cannot be completed
  EXPECT_TRUE(tween.IsActive());
  EXPECT_FALSE(completed);
}

// OnStepComplete must fire once for every loop passed within the frame, and the left-over 0.0625 s
// puts the third loop halfway.
TEST_F(TweenLoops, AFrameLongerThanALoopCarriesTheRestIntoTheNextLoops) {
  int steps = 0;
  ValueTo(1, 0.125f).SetEase(Ease::Linear).SetLoops(5).OnStepComplete([&] { ++steps; });
  Step(0.3125f);  // two and a half loops
  EXPECT_EQ(steps, 2);
  EXPECT_FLOAT_EQ(value, 0.5f);
}

TEST_F(TweenLoops, LoopsAfterADelayDoNotRepeatTheDelay) {
  ValueTo(1, 0.5f).SetEase(Ease::Linear).SetDelay(0.5f).SetLoops(2);
  // Two steps use up the delay and the third is half of the first loop.
  Steps(3);
  EXPECT_FLOAT_EQ(value, 0.5f);
  Step();
  EXPECT_FLOAT_EQ(value, 0);  // second loop starts without waiting again
  Step();
  EXPECT_FLOAT_EQ(value, 0.5f);
}

}  // namespace
}  // namespace woffin
