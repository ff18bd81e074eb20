// When a tween changes its value, reaches its end, fires its callbacks and goes away: delays,
// time scale, pause, auto-kill and the frame a tween made inside the tween phase starts in.
#include <gtest/gtest.h>

#include "TweenFixture.h"
#include "platform/time/Time.h"

namespace woffin {
namespace {

using TweenTiming = TweenFixture;

TEST_F(TweenTiming, ReachesTheEndInTheFirstStepWhoseElapsedTimeCoversTheDurationThenIsRemoved) {
  int completions = 0;
  Tween tween = ValueTo(8, 1).SetEase(Ease::Linear).OnComplete([&] { ++completions; });
  EXPECT_EQ(value, 0) << "nothing changes before the first tween step";
  Step();  // the frame the tween was made in already advances it
  EXPECT_FLOAT_EQ(value, 2);
  Steps(2);
  EXPECT_FLOAT_EQ(value, 6);
  EXPECT_TRUE(tween.IsPlaying());
  EXPECT_EQ(completions, 0);
  Step();
  EXPECT_FLOAT_EQ(value, 8);
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(tween.IsActive());
  EXPECT_EQ(LiveTweens(), 0u);
  Steps(3);
  EXPECT_EQ(completions, 1) << "OnComplete fires once";
}

TEST_F(TweenTiming, SixtyFramesOfASixtiethCompleteAOneSecondTweenDespiteFloatRounding) {
  bool done = false;
  ValueTo(1, 1).OnComplete([&] { done = true; });
  host.StepFrames(59);
  EXPECT_FALSE(done);
  EXPECT_LT(value, 1);
  host.Step();
  EXPECT_TRUE(done);
  EXPECT_EQ(value, 1) << "the end value is exact";
}

TEST_F(TweenTiming, TheDefaultEaseIsOutQuad) {
  ValueTo(1, 1);
  Step();
  EXPECT_FLOAT_EQ(value, 0.4375f);  // 0.25 * (2 - 0.25)
}

TEST_F(TweenTiming, TheDelayPassesBeforeTheFirstChangeAndTheStartValueIsReadWhenItEnds) {
  Tween tween = ValueTo(10, 1).SetDelay(0.5f).SetEase(Ease::Linear).OnStart(Note("start"));
  Step();
  EXPECT_TRUE(events.empty());
  value = 4;  // changed during the delay: the tween starts from here
  Step();  // the delay is used up exactly: the tween starts, with no time left to move
  EXPECT_EQ(value, 4);
  EXPECT_EQ(events, std::vector<std::string>{"start"});
  Step();
  EXPECT_FLOAT_EQ(value, 5.5f);  // a quarter of the way from 4 to 10
  Steps(2);
  EXPECT_TRUE(tween.IsActive());
  Step();
  EXPECT_EQ(value, 10);
  EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTiming, TimeLeftOverAfterTheDelayCountsTowardsTheTween) {
  ValueTo(1, 1).SetDelay(0.125f).SetEase(Ease::Linear);
  Step();
  EXPECT_FLOAT_EQ(value, 0.125f);
}

TEST_F(TweenTiming, IndependentTweensRunOnRealTimeWhileTimeScaleZeroFreezesTheOthers) {
  float unscaled = 0;
  ValueTo(1, 1).SetEase(Ease::Linear);
  Tweens::To([&] { return unscaled; }, [&](float v) { unscaled = v; }, 1.0f, 1).SetEase(Ease::Linear).SetUpdate(true);
  Time::SetTimeScale(0);
  Steps(2);
  EXPECT_EQ(value, 0);
  EXPECT_FLOAT_EQ(unscaled, 0.5f);
  Time::SetTimeScale(0.5f);
  Step();
  EXPECT_FLOAT_EQ(value, 0.125f);
  EXPECT_FLOAT_EQ(unscaled, 0.75f);
}

TEST_F(TweenTiming, PausedTweensKeepTheirValueAndResumeWhereTheyWere) {
  Tween tween = ValueTo(1, 1).SetEase(Ease::Linear);
  Step();
  tween.Pause();
  EXPECT_FALSE(tween.IsPlaying());
  EXPECT_TRUE(tween.IsActive());
  Steps(4);
  EXPECT_FLOAT_EQ(value, 0.25f);
  tween.Play();
  Step();
  EXPECT_FLOAT_EQ(value, 0.5f);
  tween.TogglePause();
  Step();
  EXPECT_FLOAT_EQ(value, 0.5f);
}

TEST_F(TweenTiming, WithoutAutoKillAFinishedTweenStaysCompleteUntilRestartedOrKilled) {
  int completions = 0;
  Tween tween = ValueTo(1, 0.5f).SetEase(Ease::Linear).SetAutoKill(false).OnComplete([&] { ++completions; });
  Steps(3);
  EXPECT_TRUE(tween.IsActive());
  EXPECT_TRUE(tween.IsComplete());
  EXPECT_FALSE(tween.IsPlaying());
  EXPECT_EQ(completions, 1);
  tween.Play();  // a complete tween does not play again by itself
  Step();
  EXPECT_EQ(value, 1);
  tween.Restart();
  EXPECT_EQ(value, 0) << "Restart goes back to the start value at once";
  Step();
  EXPECT_FLOAT_EQ(value, 0.5f);
  Step();
  EXPECT_EQ(completions, 2);
  tween.Kill();
  EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTiming, ATweenMadeInsideTheTweenPhaseFirstMovesInTheNextFrame) {
  float second = 0;
  Tween follower;
  ValueTo(1, 0.25f).OnComplete([&] {
    follower = Tweens::To([&] { return second; }, [&](float v) { second = v; }, 1.0f, 0.5f).SetEase(Ease::Linear);
  });
  Step();
  ASSERT_TRUE(follower.IsActive());
  EXPECT_EQ(second, 0);
  Step();
  EXPECT_FLOAT_EQ(second, 0.5f);
}

TEST_F(TweenTiming, ZeroDurationTweensJumpToTheEndInTheirFirstStep) {
  bool done = false;
  ValueTo(3, 0).OnComplete([&] { done = true; });
  EXPECT_EQ(value, 0);
  Step();
  EXPECT_EQ(value, 3);
  EXPECT_TRUE(done);
}

TEST_F(TweenTiming, OnUpdateFollowsEveryChangeAndStartPrecedesIt) {
  ValueTo(1, 0.5f).OnStart(Note("start")).OnUpdate(Note("update")).OnComplete(Note("complete")).OnKill(Note("kill"));
  Steps(3);
  EXPECT_EQ(events, (std::vector<std::string>{"start", "update", "update", "complete", "kill"}));
}

}  // namespace
}  // namespace woffin
