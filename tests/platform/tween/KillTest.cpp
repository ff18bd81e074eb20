// Killing: with and without completing, Complete, by target and by id, dead handles, and what
// each of these fires.
#include <gtest/gtest.h>

#include "TweenFixture.h"

namespace woffin {
namespace {

using TweenKills = TweenFixture;

TEST_F(TweenKills, KillWithoutCompletingStopsWhereItIsAndFiresOnlyOnKill) {
  Tween tween = ValueTo(1, 1).SetEase(Ease::Linear).OnComplete(Note("complete")).OnUpdate(Note("update")).OnKill(
      Note("kill"));
  Step();
  // Drops the update event of the first step, so that what follows holds only what the kill itself
  // fires.
  events.clear();
  tween.Kill();
  EXPECT_FALSE(tween.IsActive());
  Steps(4);
  EXPECT_FLOAT_EQ(value, 0.25f);
  EXPECT_EQ(events, std::vector<std::string>{"kill"});
}

// Completing on kill must work at whatever point the tween is in, including before its first step
// and during its delay, where the value has not moved yet. OnComplete comes before OnKill.
TEST_F(TweenKills, KillWithCompletingJumpsToTheEndAndFiresOnComplete) {
  struct Case {
    const char* name;
    bool startedFirst;
    float delay;
  };
  for (const Case c : {Case{"running", true, 0}, Case{"not yet stepped", false, 0}, Case{"in its delay", true, 1}}) {
    SCOPED_TRACE(c.name);
    // The previous case ended on 4, from where a tween to 4 could not show a jump.
    value = 0;
    events.clear();
    // In the last case the delay is 1 s and only one 0.25 s step is taken, so the kill lands
    // inside the delay.
    Tween tween = ValueTo(4, 1).SetDelay(c.delay).OnComplete(Note("complete")).OnKill(Note("kill"));
    if (c.startedFirst) Step();
    tween.Kill(true);
    EXPECT_EQ(value, 4);
    EXPECT_EQ(events, (std::vector<std::string>{"complete", "kill"}));
    EXPECT_FALSE(tween.IsActive());
  }
}

// Complete skips to the end of the last loop, not of the current one. Two yoyo loops go 0 to 1 and
// back, hence 0, with a single OnComplete for the whole tween. Restart loops finish on the end
// value whatever their number.
TEST_F(TweenKills, CompleteFinishesAllLoopsOnTheValueTheLastLoopEndsOn) {
  ValueTo(1, 1).SetLoops(2, LoopType::Yoyo).OnComplete(Note("complete")).Complete();
  EXPECT_EQ(value, 0) << "a yoyo with an even number of loops ends where it started";
  EXPECT_EQ(events, std::vector<std::string>{"complete"});
  ValueTo(3, 1).SetLoops(3, LoopType::Restart).Complete();
  EXPECT_EQ(value, 3);
}

// An endless tween has no last value to jump to, so the request to complete is dropped: the value
// stays at the 0.25 it reached and OnComplete stays silent.
TEST_F(TweenKills, KillingAnEndlessTweenWithCompletingJustKillsIt) {
  Tween tween = ValueTo(1, 1).SetEase(Ease::Linear).SetLoops(-1).OnComplete(Note("complete"));
  Step();
  tween.Kill(true);
  EXPECT_FALSE(tween.IsActive());
  EXPECT_FLOAT_EQ(value, 0.25f);
  EXPECT_TRUE(events.empty());
}

TEST_F(TweenKills, DeadAndEmptyHandlesIgnoreEveryCall) {
  Tween empty;
  EXPECT_FALSE(empty.IsActive());
  empty.Kill(true);
  empty.Complete();
  // Setters on an empty handle must still return something that can be chained on.
  empty.SetEase(Ease::InQuad).OnComplete(Note("never")).Play();
  Tween finished = ValueTo(1, 0.25f).OnKill(Note("kill"));
  // The tween finishes and is killed automatically, which fires OnKill. That is the one event
  // expected at the end: killing or restarting the dead handle adds none.
  Step();
  ASSERT_FALSE(finished.IsActive());
  finished.Kill(true);
  finished.Restart();
  Step();
  EXPECT_EQ(events, std::vector<std::string>{"kill"});
  EXPECT_EQ(value, 1);
  EXPECT_FALSE(finished);
}

// Targets are matched by identity: the game object and its transform are separate targets, even
// though they belong together. The returned counts tell how many tweens were hit.
TEST_F(TweenKills, KillByTargetTakesEveryTopLevelTweenOfThatObjectOnly) {
  GameObject& other = GameObject::Create("other");
  Tween move = DOMove(transform, {5, 0, 0}, 1);
  Tween scale = DOScale(transform, 2.0f, 1);
  Tween bound = Tweens::To<float>(object, [this] { return value; }, [this](float v) { value = v; }, 1.0f, 1);
  Tween elsewhere = DOMove(other.transform(), {5, 0, 0}, 1);
  EXPECT_TRUE(Tweens::IsTweening(transform));
  Step();
  EXPECT_EQ(DOKill(transform), 2);
  EXPECT_FALSE(move.IsActive());
  EXPECT_FALSE(scale.IsActive());
  EXPECT_TRUE(bound.IsActive()) << "a tween of the object is not a tween of its transform";
  EXPECT_TRUE(elsewhere.IsActive());
  EXPECT_FALSE(Tweens::IsTweening(transform));
  // Passing true completes the tween on the way out, which is why the value reaches 1 after a
  // single step of a 1 s tween.
  EXPECT_EQ(Tweens::Kill(object, true), 1);
  EXPECT_EQ(value, 1);
  const Vector3 stoppedAt = transform.position();
  Step();
  EXPECT_EQ(transform.position(), stoppedAt);
}

TEST_F(TweenKills, KillByIdAndKillAll) {
  Tween a = ValueTo(1, 1).SetId("panel");
  Tween b = ValueTo(1, 1).SetId("panel");
  Tween c = ValueTo(1, 1).SetId("other");
  EXPECT_EQ(Tweens::Kill("panel"), 2);
  EXPECT_TRUE(c.IsActive());
  // Only the tween with the other id is left to count, as those killed by id are already gone.
  EXPECT_EQ(Tweens::KillAll(), 1);
  EXPECT_EQ(LiveTweens(), 0u);
}

TEST_F(TweenKills, CompletePauseAndPlayByTarget) {
  Tween a = DOMoveX(transform, 3, 1);
  Tween b = DOScale(transform, 3.0f, 1).SetLoops(-1);
  TweenManager& manager = TweenManager::Of(host.engine());
  EXPECT_EQ(manager.Pause(transform), 2);
  // Both tweens are paused, so time passes without moving the object.
  Step();
  EXPECT_EQ(transform.position().x, 0);
  EXPECT_EQ(manager.Play(transform), 2);
  // The count covers only tweens that really completed. The endless one is skipped and keeps
  // playing.
  EXPECT_EQ(manager.Complete(transform), 1) << "the endless scale cannot complete";
  EXPECT_EQ(transform.position().x, 3);
  EXPECT_TRUE(b.IsPlaying());
}

}  // namespace
}  // namespace woffin
