// Callbacks that kill, complete or start tweens and destroy objects, and tweens outliving the
// engine: nothing dangles and every tween stops processing once a callback has ended it.
#include <gtest/gtest.h>

#include <memory>

#include "TweenFixture.h"

namespace woffin {
namespace {

using TweenCallbacks = TweenFixture;

TEST_F(TweenCallbacks, ATweenKilledByItsOwnUpdateStopsAtOnce) {
  Tween tween;
  tween = ValueTo(1, 1).SetEase(Ease::Linear).OnUpdate([&] { tween.Kill(); }).OnComplete(Note("complete")).OnKill(
      Note("kill"));
  Steps(5);
  EXPECT_FLOAT_EQ(value, 0.25f);
  EXPECT_EQ(events, std::vector<std::string>{"kill"});
}

// Everything here happens inside the first step, while the manager is still working through its
// tweens. The 0.25 s tween completes and its callback kills a neighbour, creates a tween and kills
// it before it has had a step, then clears the rest.
TEST_F(TweenCallbacks, ACallbackMayKillOtherTweensIncludingOnesNotYetStepped) {
  float other = 0;
  Tween victim = Tweens::To([&] { return other; }, [&](float v) { other = v; }, 1.0f, 1).OnKill(Note("victim killed"));
  Tween later;
  ValueTo(1, 0.25f).OnComplete([&] {
    victim.Kill();
    later = ValueTo(5, 1);
    later.Kill();
    // KillAll also covers the tween whose callback is running. The victim is already dead by now,
    // so its OnKill must not be reported a second time.
    Tweens::KillAll();
  });
  Steps(3);
  EXPECT_EQ(events, std::vector<std::string>{"victim killed"});
  EXPECT_FALSE(victim.IsActive());
  EXPECT_FALSE(later.IsActive());
  EXPECT_LT(other, 1);
  EXPECT_EQ(LiveTweens(), 0u);
}

// Complete is called from inside the update it interrupts, a quarter of the way through. The value
// must land on exactly 4, and neither the interrupted step nor the two after it may count a second
// completion.
TEST_F(TweenCallbacks, CompletingATweenFromItsOwnUpdateEndsItOnce) {
  int completions = 0;
  Tween tween;
  tween = ValueTo(4, 1).OnUpdate([&] { tween.Complete(); }).OnComplete([&] { ++completions; });
  Steps(3);
  EXPECT_EQ(value, 4);
  EXPECT_EQ(completions, 1);
}

TEST_F(TweenCallbacks, RestartingFromOnCompleteReplaysAKeptTween) {
  int plays = 0;
  Tween tween;
  // SetAutoKill(false) keeps the finished tween alive, so the handle can restart it and still
  // answer IsComplete at the end.
  tween = ValueTo(1, 0.25f).SetAutoKill(false).OnComplete([&] {
    // The count goes up before the test, so completions 1 and 2 restart the tween and completion 3
    // lets it rest. Three plays of 0.25 s fit within six steps, and the spare time shows that it
    // does not play again.
    if (++plays < 3) tween.Restart();
  });
  Steps(6);
  EXPECT_EQ(plays, 3);
  EXPECT_TRUE(tween.IsComplete());
}

// Three links of 0.25 s in three 0.25 s steps leave no slack: a tween started from a callback must
// not lose a frame before it begins to move.
TEST_F(TweenCallbacks, ChainedTweensStartedFromOnCompleteRunOneAfterAnother) {
  transform.SetPosition({0, 0, 0});
  DOMoveX(transform, 1, 0.25f).OnComplete([this] {
    DOMoveY(transform, 1, 0.25f).OnComplete([this] { DOMoveZ(transform, 1, 0.25f).OnComplete(Note("done")); });
  });
  Steps(3);
  EXPECT_EQ(transform.position(), (Vector3{1, 1, 1}));
  EXPECT_EQ(events, std::vector<std::string>{"done"});
}

TEST_F(TweenCallbacks, DestroyingTheTargetFromACallbackEndsItsOtherTweensQuietly) {
  GameObject& doomed = GameObject::Create("doomed");
  GameObject* d = &doomed;
  // Created before the move, this tween gets its update in the first step. The single event
  // expected below means the second step no longer updates it, since its target is gone.
  Tween scale = DOScale(doomed.transform(), 2.0f, 1).OnUpdate(Note("scale update"));
  DOMoveX(doomed.transform(), 1, 0.25f).OnComplete([d] { Destroy(d); });
  Steps(2);
  EXPECT_EQ(events, std::vector<std::string>{"scale update"});
  EXPECT_FALSE(scale.IsActive());
}

// Both callbacks sit at time zero, so one step would reach them together. The sequence therefore
// has to notice its own death between two callbacks, not just between frames, and the appended
// tween must never write its value.
TEST_F(TweenCallbacks, KillingASequenceFromANestedCallbackStopsTheRestOfTheTimeline) {
  Sequence s;
  s = Tweens::Sequence()
          .AppendCallback([&] { s.Kill(); })
          .AppendCallback(Note("never"))
          .Append(ValueTo(1, 1))
          .OnKill(Note("killed"));
  Steps(3);
  EXPECT_EQ(events, std::vector<std::string>{"killed"});
  EXPECT_EQ(value, 0);
}

TEST_F(TweenCallbacks, AnImmediateSceneLoadFromACallbackLeavesTheDestroyedTargetsAlone) {
  host.engine().RegisterScene(1, [](Engine&) {});
  Engine* engine = &host.engine();
  Sequence s = Tweens::Sequence()
                   .Append(DOMoveX(transform, 1, 0.25f))
                   .AppendCallback([engine] { engine->LoadSceneImmediately(1); })
                   .Join(DOMoveY(transform, 1, 0.25f))
                   .OnComplete(Note("complete"));
  // This tween writes a plain float, so only SetTarget ties it to the object that the scene load
  // destroys. With two loops, the first ends at 0.25 s and fires OnStepComplete while the tween
  // still has a loop to go.
  Tween loop = ValueTo(1, 0.25f)
                   .SetLoops(2)
                   .OnStepComplete([engine] { engine->LoadSceneImmediately(1); })
                   .SetTarget(transform)
                   .OnComplete(Note("loop complete"));
  Steps(3);
  EXPECT_FALSE(s.IsActive());
  EXPECT_FALSE(loop.IsActive());
  EXPECT_TRUE(events.empty());
}

// The handler is replaced while it is still executing, so the running callable must survive until
// it returns. The replacement arrives too late for this completion and is not called.
TEST_F(TweenCallbacks, AnOnCompleteThatReplacesItselfIsSafe) {
  Tween tween;
  tween = ValueTo(1, 0.25f).OnComplete([&] { tween.OnComplete(Note("replacement")); });
  Steps(2);
  EXPECT_TRUE(events.empty());
}

// Reaches the tween system from OnDestroy both through a handle and by target, so shutting down an
// engine exercises both routes.
struct KillsItsTweensWhenDestroyed : Component {
  Tween tween;
  void OnDestroy() override {
    tween.Kill();
    DOKill(transform());
  }
};

TEST(TweenLifetime, TweensAndTheirManagerGoAwayWithTheEngine) {
  // Held by pointer so that the test can destroy the engine while the tween handles are still in
  // scope.
  auto host = std::make_unique<HeadlessHost>();
  GameObject& object = GameObject::Create("owner");
  auto& owner = object.AddComponent<KillsItsTweensWhenDestroyed>();
  owner.tween = DOMoveX(object.transform(), 5, 10);
  bool completed = false, killed = false;
  float value = 0;
  Tween loose = Tweens::To([&] { return value; }, [&](float v) { value = v; }, 1.0f, 10)
                    .OnComplete([&] { completed = true; })
                    .OnKill([&] { killed = true; });
  Engine* engine = &host->engine();
  host->Step();
  ASSERT_NE(TweenManager::Find(*engine), nullptr);
  host.reset();  // components kill tweens in their OnDestroy while the engine shuts down
  EXPECT_FALSE(loose.IsActive());
  EXPECT_FALSE(completed);
  EXPECT_FALSE(killed) << "no callback runs while the engine is torn down";
  // On a live tween this would jump to the end and fire OnComplete. A handle that outlived its
  // engine has to ignore it.
  loose.Kill(true);
  EXPECT_FALSE(completed);

  HeadlessHost fresh;  // a new engine, maybe at the same address, gets a fresh manager
  EXPECT_EQ(TweenManager::Find(fresh.engine()), nullptr);
  EXPECT_EQ(Tweens::KillAll(), 0);
}

// Tweens started through the static functions belong to the current engine, here the one created
// last, while TweenManager::Of takes its engine explicitly and returns the same manager on
// repeated calls.
TEST(TweenLifetime, TheManagerIsAFrameSystemOfItsOwnEngine) {
  HeadlessHost first;
  HeadlessHost second;  // now the current engine
  GameObject& inFirst = GameObject::Create("other");  // made in the current (second) engine
  (void)inFirst;
  TweenManager& a = TweenManager::Of(first.engine());
  TweenManager& b = Tweens::Current();
  EXPECT_NE(&a, &b);
  EXPECT_EQ(&b.engine(), &second.engine());
  EXPECT_EQ(&TweenManager::Of(first.engine()), &a);
  float v = 0;
  Tweens::To([&] { return v; }, [&](float x) { v = x; }, 1.0f, 0.25f);
  // The step is as long as the whole tween, so a tween wrongly held by the first engine would
  // finish here and show up as 1.
  first.Step(0.25f);
  EXPECT_EQ(v, 0) << "the first engine does not step the second one's tweens";
  second.Step(0.25f);
  EXPECT_EQ(v, 1);
}

}  // namespace
}  // namespace woffin
