// Tweens whose target is destroyed die silently: they never touch it again and run none of
// their callbacks. The sanitizer build proves nothing freed is read or written.
#include <gtest/gtest.h>

#include "TweenFixture.h"

namespace woffin {
namespace {

// A component with a plain float to fade, so that the tween's setter writes into memory that goes
// away with the component.
struct Widget : Component {
  float alpha = 1;
};

using TweenTargets = TweenFixture;

TEST_F(TweenTargets, DestroyingTheObjectMidTweenKillsItsTransformTweensSilently) {
  // The moving tween belongs to a child, while only the parent is destroyed below; the jump and
  // the path belong to the parent itself. Both ways of losing a target are covered.
  GameObject& child = GameObject::Create("child", &object);
  Tween move = DOMove(child.transform(), {4, 0, 0}, 1).OnUpdate(Note("update")).OnComplete(Note("complete")).OnKill(
      Note("kill"));
  Tween jump = DOJump(transform, {1, 1, 0}, 1, 2, 1);
  Tween path = DOPath(transform, {{1, 0, 0}, {1, 1, 0}}, 1);
  Step();
  // Drops the update noted by the first step, so that the checks below count only what happens
  // after Destroy.
  events.clear();
  Destroy(&object);  // takes the child with it at the end of this frame
  Step();
  EXPECT_EQ(events, std::vector<std::string>{"update"}) << "still alive during the frame it was destroyed in";
  // Four more steps go past the one-second duration of all three tweens, so one that had survived
  // would have noted its completion by now.
  Steps(4);
  EXPECT_EQ(events, std::vector<std::string>{"update"});
  EXPECT_FALSE(move.IsActive());
  EXPECT_FALSE(jump.IsActive());
  EXPECT_FALSE(path.IsActive());
  EXPECT_EQ(LiveTweens(), 0u);
}

TEST_F(TweenTargets, ValueTweensBoundToAComponentDieWithIt) {
  Widget& widget = object.AddComponent<Widget>();
  Widget* w = &widget;
  // The getter and setter hold a raw pointer to the widget, so they must not run once it is gone.
  // The second tween's functions never touch the widget: only its binding can end it.
  Tween fade = Fade(widget, [w] { return w->alpha; }, [w](float a) { w->alpha = a; }, 0, 1).OnComplete(Note("faded"));
  Tween anchored = AnchorMove(widget, [] { return Vector2{}; }, [](Vector2) {}, {1, 1}, 1);
  Step();
  EXPECT_LT(widget.alpha, 1);
  Destroy(&widget);
  Steps(5);
  EXPECT_FALSE(fade.IsActive());
  EXPECT_FALSE(anchored.IsActive());
  EXPECT_TRUE(events.empty());
}

TEST_F(TweenTargets, SetTargetBindsAnUnboundValueTween) {
  GameObject& owner = GameObject::Create("owner");
  // ValueTo reads and writes the fixture's own float and has no object to depend on. SetTarget
  // ties its life to `owner`, and `value` stops short of 1 when that goes.
  Tween tween = ValueTo(1, 1).SetTarget(owner).OnComplete(Note("complete"));
  EXPECT_EQ(tween.target(), &owner);
  Step();
  Destroy(&owner);
  Steps(5);
  EXPECT_FALSE(tween.IsActive());
  EXPECT_TRUE(events.empty());
  EXPECT_LT(value, 1);
}

TEST_F(TweenTargets, ASequenceDiesWhenATweenInsideItLosesItsTarget) {
  GameObject& doomed = GameObject::Create("doomed");
  // The doomed object's tween would start at 0.5, but the object is destroyed after 0.25. The loss
  // ends the whole sequence although that item was never reached, and neither the callback nor
  // OnComplete runs.
  Sequence s = Tweens::Sequence()
                   .Append(DOScale(transform, 2.0f, 0.5f))
                   .Append(DOMoveX(doomed.transform(), 3, 0.5f))
                   .AppendCallback(Note("callback"))
                   .OnComplete(Note("complete"));
  Step();
  Destroy(&doomed);
  Steps(6);
  EXPECT_FALSE(s.IsActive());
  EXPECT_TRUE(events.empty());
}

TEST_F(TweenTargets, CompletingOrKillingATweenOfADestroyedTargetDoesNotTouchIt) {
  GameObject& doomed = GameObject::Create("doomed");
  Tween tween = DOMove(doomed.transform(), {1, 1, 1}, 1).OnComplete(Note("complete")).OnKill(Note("kill"));
  Destroy(&doomed);
  Step();  // destroyed at the end of this frame, after the tween step
  // Completing a live tween would write the end position and fire both callbacks. With the target
  // already destroyed, even a completing kill must do neither.
  tween.Kill(true);
  EXPECT_FALSE(tween.IsActive());
  EXPECT_TRUE(events.empty());
}

TEST_F(TweenTargets, TheManagerSurvivesSceneLoadsWhileSceneObjectsTakeTheirTweensAlong) {
  host.engine().RegisterScene(1, [](Engine&) { GameObject::Create("fresh"); });
  // One object is kept across the load and the fixture's own is not, so the two tweens differ only
  // in whether their target survives.
  GameObject& keeper = GameObject::Create("keeper");
  host.engine().DontDestroyOnLoad(keeper);
  Tween kept = DOMoveX(keeper.transform(), 4, 1).SetEase(Ease::Linear);
  Tween lost = DOMoveX(transform, 4, 1);
  Step();
  const TweenManager* manager = TweenManager::Find(host.engine());
  ASSERT_NE(manager, nullptr);
  host.engine().LoadScene(1);
  Steps(2);
  EXPECT_FALSE(lost.IsActive());
  EXPECT_TRUE(kept.IsActive());
  // One step before the load and two after it make 0.75 s, and 0.75 * 4 = 3: the surviving tween
  // lost no time to the scene change.
  EXPECT_FLOAT_EQ(keeper.transform().position().x, 3);
  // The same pointer shows that the manager was carried over; a newly made one would not know the
  // tween that was kept.
  EXPECT_EQ(TweenManager::Find(host.engine()), manager);
}

}  // namespace
}  // namespace woffin
