// Sequences: placement (append, join, insert, prepend, intervals), callback order and timing,
// nested tweens reading their start value when reached, loops of a whole sequence, control.
#include <gtest/gtest.h>

#include "TweenFixture.h"

namespace woffin {
namespace {

// A second float beside the fixture's `value` lets two tweens overlap in one sequence and still be
// told apart. Both helpers force a linear ease, so the quarter-second steps give values that can
// be worked out by hand.
class TweenSequences : public TweenFixture {
 protected:
  float other = 0;
  Tween OtherTo(float end, float duration) {
    return Tweens::To([this] { return other; }, [this](float v) { other = v; }, end, duration).SetEase(Ease::Linear);
  }
  Tween Linear(float end, float duration) { return ValueTo(end, duration).SetEase(Ease::Linear); }
};

// Each half-second tween takes two steps, giving 0.5, 1 and then 0.5, 0. The second tween must
// read its start value when the sequence reaches it: had it read 0 while the sequence was being
// built, it would run from 0 to 0 and the third value would be 0.
TEST_F(TweenSequences, AppendedTweensPlayOneAfterAnotherEachFromWhereThePreviousLeftOff) {
  Sequence s = Tweens::Sequence().Append(Linear(1, 0.5f)).Append(Linear(0, 0.5f)).OnComplete(Note("done"));
  EXPECT_FLOAT_EQ(s.Duration(), 1);
  std::vector<float> seen;
  for (int i = 0; i < 4; ++i) {
    Step();
    seen.push_back(value);
  }
  EXPECT_EQ(seen, (std::vector<float>{0.5f, 1, 0.5f, 0}));
  EXPECT_EQ(events, std::vector<std::string>{"done"});
  EXPECT_FALSE(s.IsActive());
}

TEST_F(TweenSequences, JoinRunsWithThePreviousItemAndInsertPlacesAtAnyTime) {
  // Join starts its tween at 0 beside the appended one, so `other` gains 0.5 a step for the full
  // second. The inserted tween covers 0.75 to 1: at the third step it has only been reached, and
  // `value` still holds 1.
  Tweens::Sequence().Append(Linear(1, 0.5f)).Join(OtherTo(2, 1)).Insert(0.75f, Linear(3, 0.25f));
  Step();
  EXPECT_FLOAT_EQ(value, 0.5f);
  EXPECT_FLOAT_EQ(other, 0.5f);
  Steps(2);
  EXPECT_FLOAT_EQ(value, 1);
  EXPECT_FLOAT_EQ(other, 1.5f);
  Step();
  EXPECT_FLOAT_EQ(value, 3);
  EXPECT_FLOAT_EQ(other, 2);
}

TEST_F(TweenSequences, CallbacksAndIntervalsFireInTimelineOrderAtTheirTimes) {
  // Before the prepends, the tween covers 0 to 0.25, "inserted" sits at 0.5 and "after interval"
  // at 0.75. The prepended interval turns these into 0.25 to 0.5, 0.75 and 1, and "at 0" now fires
  // at 0.25. The callback prepended last takes time 0 without moving anything.
  Tween first = Linear(1, 0.25f).OnComplete(Note("first complete"));
  Tweens::Sequence()
      .AppendCallback(Note("at 0"))
      .Append(first)
      .AppendInterval(0.5f)
      .AppendCallback(Note("after interval"))
      .InsertCallback(0.5f, Note("inserted"))
      .PrependInterval(0.25f)  // everything placed so far moves 0.25 s later
      .PrependCallback(Note("very first"))
      .OnComplete(Note("sequence complete"));
  Step();  // at 0.25
  EXPECT_EQ(events, (std::vector<std::string>{"very first", "at 0"}));
  EXPECT_EQ(value, 0) << "the prepended interval delays the tween";
  Step();  // 0.5
  EXPECT_EQ(events.back(), "first complete");
  EXPECT_EQ(value, 1);
  Step();  // 0.75
  EXPECT_EQ(events.back(), "inserted");
  Step();  // 1.0, the end
  // The last appended callback lies exactly on the end of the timeline, so it must fire before the
  // sequence reports its own completion in the same step.
  EXPECT_EQ(events, (std::vector<std::string>{"very first", "at 0", "first complete", "inserted", "after interval",
                                              "sequence complete"}));
}

TEST_F(TweenSequences, PrependPutsATweenFirstAndPushesTheRestLater) {
  // The prepended tween takes 0 to 0.5, which moves the appended one to 0.5 to 0.75. `value`
  // therefore stays 0 for two steps and reaches 5 in the third.
  Tweens::Sequence().Append(Linear(5, 0.25f)).Prepend(OtherTo(1, 0.5f));
  Step();
  EXPECT_FLOAT_EQ(other, 0.5f);
  EXPECT_EQ(value, 0);
  Step();
  EXPECT_EQ(value, 0);
  Step();
  EXPECT_EQ(value, 5);
}

TEST_F(TweenSequences, ANestedTweensDelayShiftsItWithinTheSequence) {
  // The delay counts as part of the item's length: 0.25 of waiting plus 0.25 of movement gives
  // 0.5, and the appended callback lands after both.
  Sequence s = Tweens::Sequence().Append(Linear(1, 0.25f).SetDelay(0.25f)).AppendCallback(Note("end"));
  EXPECT_FLOAT_EQ(s.Duration(), 0.5f);
  Step();
  EXPECT_EQ(value, 0);
  Step();
  EXPECT_EQ(value, 1);
  EXPECT_EQ(events, std::vector<std::string>{"end"});
}

TEST_F(TweenSequences, RestartLoopsReplayNestedTweensAndCallbacksFromTheStart) {
  int calls = 0;
  // One loop lasts 0.5 s. The second step finishes it and rewinds at once, so `value` reads 0
  // there, and the 2 at the end of the timeline is seen only after the last loop.
  Tweens::Sequence()
      .AppendCallback([&] { ++calls; })
      .Append(Linear(1, 0.25f))
      .Append(Linear(2, 0.25f))
      .SetLoops(2, LoopType::Restart);
  std::vector<float> seen;
  std::vector<int> callsSeen;
  for (int i = 0; i < 4; ++i) {
    Step();
    seen.push_back(value);
    callsSeen.push_back(calls);
  }
  // The step that ends the first loop leaves the sequence at the start of the second.
  EXPECT_EQ(seen, (std::vector<float>{1, 0, 1, 2}));
  // The callback sits at time 0 of each loop, so its second call comes in the very step that ends
  // the first loop. The end of the last loop starts no further one, and the count stays at 2.
  EXPECT_EQ(callsSeen, (std::vector<int>{1, 2, 2, 2}));
}

TEST_F(TweenSequences, YoyoLoopsPlayTheTimelineBackwards) {
  // The way back undoes the items in reverse order: the third step returns `other` to 0 while
  // `value` keeps its 1, and the fourth takes `value` back to 0.
  Tweens::Sequence().Append(Linear(1, 0.25f)).Append(OtherTo(1, 0.25f)).SetLoops(2, LoopType::Yoyo);
  Steps(2);
  EXPECT_EQ(value, 1);
  EXPECT_EQ(other, 1);
  Step();
  EXPECT_EQ(other, 0);
  EXPECT_EQ(value, 1);
  Step();
  EXPECT_EQ(value, 0);
}

TEST_F(TweenSequences, AnEaseOnTheSequenceShapesItsWholeTimeline) {
  // The sequence's ease bends the time handed to its items: a quarter of the way in, InQuad gives
  // 0.25 * 0.25 = 0.0625, and the linear tween inside passes that on unchanged.
  Tweens::Sequence().Append(Linear(1, 1)).SetEase(Ease::InQuad);
  Step();
  EXPECT_FLOAT_EQ(value, 0.0625f);
}

TEST_F(TweenSequences, NestedTweensFollowTheSequenceAndRefuseDirectControl) {
  Tween inner = Linear(1, 1);
  Sequence s = Tweens::Sequence().Append(inner);
  Step();
  // Both calls are made between two steps, so a pause or kill that took effect would leave `value`
  // at 0.25 instead of 0.5 after the next one.
  inner.Kill();
  inner.Pause();
  EXPECT_TRUE(inner.IsActive());
  Step();
  EXPECT_FLOAT_EQ(value, 0.5f) << "direct control of a nested tween does nothing";
  s.Pause();
  // The nested tween has no pause of its own here; its playing state follows the sequence that
  // holds it.
  EXPECT_FALSE(inner.IsPlaying());
  s.Kill();
  EXPECT_FALSE(inner.IsActive()) << "killing the sequence kills what it holds";
}

TEST_F(TweenSequences, ItemsCannotBeAddedOnceTheSequenceHasStartedOrTweensThatAlreadyRun) {
  // The step starts this tween on its own before it is offered to the sequence. Append then skips
  // it, leaving only the one-second tween in the duration, and `other` still reaches 0.5 after two
  // steps.
  Tween running = OtherTo(1, 1);
  Step();
  Sequence s = Tweens::Sequence().Append(running).Append(Linear(1, 1));
  EXPECT_FLOAT_EQ(s.Duration(), 1) << "a running tween is not taken";
  Step();
  // By now the sequence has taken a step, so this append is ignored and the duration stays 1
  // instead of growing to 2.
  s.Append(Linear(5, 1));
  EXPECT_FLOAT_EQ(s.Duration(), 1);
  EXPECT_FLOAT_EQ(other, 0.5f) << "the refused tween went on by itself";
}

TEST_F(TweenSequences, CompletingASequencePlaysThroughItsRemainingCallbacks) {
  Sequence s = Tweens::Sequence()
                   .Append(Linear(1, 1))
                   .AppendCallback(Note("callback"))
                   .Append(OtherTo(3, 1))
                   .OnComplete(Note("complete"));
  Step();
  // Kill(true) runs the rest of the timeline before removing the sequence. Only 0.25 s of 2 s had
  // passed, yet both tweens end on their final values and the callback between them fires ahead of
  // OnComplete.
  s.Kill(true);
  EXPECT_EQ(value, 1);
  EXPECT_EQ(other, 3);
  EXPECT_EQ(events, (std::vector<std::string>{"callback", "complete"}));
  EXPECT_FALSE(s.IsActive());
}

TEST_F(TweenSequences, SequencesNestInSequences) {
  // The inner sequence takes up 0.5 s as a single item, from 0.25 to 0.75 of the outer one. After
  // the first step it has only been reached, so `value` is still 0.
  Sequence inner = Tweens::Sequence().Append(Linear(1, 0.25f)).Append(Linear(2, 0.25f));
  Tweens::Sequence().Append(OtherTo(1, 0.25f)).Append(inner).AppendCallback(Note("outer end"));
  Step();
  EXPECT_EQ(other, 1);
  EXPECT_EQ(value, 0);
  Steps(2);
  EXPECT_EQ(value, 2);
  EXPECT_EQ(events, std::vector<std::string>{"outer end"});
}

}  // namespace
}  // namespace woffin
