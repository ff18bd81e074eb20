// Component lifecycle: hook order, activation of children, enabling, Start timing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/headless/HeadlessHost.h"
#include "platform/scene/Template.h"

namespace woffin {
namespace {

// Records every hook it receives as "name.Hook" into a shared journal.
class Recorder : public Component {
 public:
  // Refers to the caller's vector, which must outlive the component, since OnDisable and OnDestroy
  // write to it as late as engine shutdown.
  Recorder(std::vector<std::string>& journal, std::string label) : journal_(journal), label_(std::move(label)) {}
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void Update() override { Note("Update"); }
  void FixedUpdate() override { Note("FixedUpdate"); }
  void LateUpdate() override { Note("LateUpdate"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }
  // One hook with a flag becomes two names, so a journal shows which way the change went.
  void OnApplicationFocus(bool focus) override { Note(focus ? "Focus" : "Unfocus"); }
  void OnApplicationPause(bool paused) override { Note(paused ? "Pause" : "Resume"); }

 private:
  void Note(const char* hook) { journal_.push_back(label_ + "." + hook); }
  std::vector<std::string>& journal_;
  std::string label_;
};

class LifecycleTest : public ::testing::Test {
 protected:
  // Hands over what was recorded and leaves the journal empty, so each expectation covers only the
  // hooks since the Take before it.
  std::vector<std::string> Take() { return std::exchange(journal, {}); }
  std::vector<std::string> journal;  // declared first: it outlives the engine's shutdown hooks
  HeadlessHost host;
};

using Journal = std::vector<std::string>;

TEST_F(LifecycleTest, HooksRunInEngineOrderOverFrames) {
  GameObject& go = GameObject::Create("a");
  go.AddComponent<Recorder>(journal, "a");
  // The object is active, so both hooks run inside AddComponent, before any frame.
  EXPECT_EQ(Take(), (Journal{"a.Awake", "a.OnEnable"}));

  // 0.02 s frame: exactly one fixed step, after Start and before Update.
  host.Step(0.02f);
  EXPECT_EQ(Take(), (Journal{"a.Start", "a.FixedUpdate", "a.Update", "a.LateUpdate"}));

  // A short frame has no fixed step; a long one has several.
  host.Step(0.01f);
  EXPECT_EQ(Take(), (Journal{"a.Update", "a.LateUpdate"}));
  // 0.04 s holds two fixed steps of 0.02 s; even with the 0.01 s of the frame before added, 0.05 s
  // has no room for a third.
  host.Step(0.04f);
  EXPECT_EQ(Take(), (Journal{"a.FixedUpdate", "a.FixedUpdate", "a.Update", "a.LateUpdate"}));

  Destroy(&go);
  EXPECT_TRUE(Take().empty()) << "destroy waits for the end of the frame";
  // The object still gets its Update and LateUpdate in this frame and goes after them. The frame
  // is kept short so that no fixed step mixes in.
  host.Step(0.001f);
  EXPECT_EQ(Take(), (Journal{"a.Update", "a.LateUpdate", "a.OnDisable", "a.OnDestroy"}));
}

// Roles that override some per-frame hooks, one of them through its base.
class UpdatesOnly : public Component {
 public:
  UpdatesOnly(std::vector<std::string>& journal, std::string label) : journal_(journal), label_(std::move(label)) {}
  void Update() override { journal_.push_back(label_ + ".Update"); }

 protected:
  // Protected, so that the roles derived from this one write to the same journal under their own
  // label.
  std::vector<std::string>& journal_;
  std::string label_;
};
// Declares no hook itself: the engine must find the Update of its base and not look only at what
// the type declares.
class InheritsItsUpdate : public UpdatesOnly {
 public:
  using UpdatesOnly::UpdatesOnly;
};
// Gets two per-frame hooks, Update from its base and its own LateUpdate.
class LateOnly : public UpdatesOnly {
 public:
  using UpdatesOnly::UpdatesOnly;
  void LateUpdate() override { journal_.push_back(label_ + ".LateUpdate"); }
};

// The engine calls a per-frame hook only on components whose role overrides it (directly or
// through a base), in creation order, also for a component that was switched off when it was
// added.
TEST_F(LifecycleTest, EachRoleGetsTheFrameHooksItsTypeOverrides) {
  GameObject::Create("a").AddComponent<Recorder>(journal, "a");
  GameObject::Create("b").AddComponent<InheritsItsUpdate>(journal, "b");
  GameObject& sleeper = GameObject::Create("c");
  // Switched off before the component is added, so the component does not wake until the object is
  // switched on below.
  sleeper.SetActive(false);
  sleeper.AddComponent<LateOnly>(journal, "c");
  GameObject::Create("d").AddComponent<UpdatesOnly>(journal, "d");
  Take();

  host.Step(0.02f);
  // The hooks run phase by phase: all Updates come before the first LateUpdate. Nothing of c
  // appears, as its object is off.
  EXPECT_EQ(Take(), (Journal{"a.Start", "a.FixedUpdate", "a.Update", "b.Update", "d.Update", "a.LateUpdate"}));
  sleeper.SetActive(true);
  Take();
  host.Step(0.01f);
  // c stands between b and d, its place by creation, though it was the last to be switched on.
  EXPECT_EQ(Take(), (Journal{"a.Update", "b.Update", "c.Update", "d.Update", "a.LateUpdate", "c.LateUpdate"}));
}

TEST_F(LifecycleTest, TemplateWakesAfterTheWholeTreeIsBuiltInHierarchyOrder) {
  // The builder captures the test's locals by reference, so the template must not be instantiated
  // after they are gone.
  Template tree("root", [&](GameObject& root) {
    auto& r = root.AddComponent<Recorder>(journal, "root");
    (void)r;
    GameObject& child = GameObject::Create("child", &root);
    child.AddComponent<Recorder>(journal, "child");
    GameObject::Create("grandchild", &child).AddComponent<Recorder>(journal, "grandchild");
    // Added last but awake second: components wake object by object down the tree, not in the
    // order they were added.
    root.AddComponent<Recorder>(journal, "root2");
    EXPECT_TRUE(journal.empty()) << "nothing wakes while the template is being built";
  });
  tree.Instantiate();
  EXPECT_EQ(Take(), (Journal{"root.Awake", "root.OnEnable", "root2.Awake", "root2.OnEnable", "child.Awake",
                             "child.OnEnable", "grandchild.Awake", "grandchild.OnEnable"}));
}

TEST_F(LifecycleTest, InactiveObjectsWakeOnlyWhenFirstActivated) {
  GameObject& parent = GameObject::Create("parent");
  // The child is created under a parent that is off, so adding the component wakes nothing, and
  // the three frames below leave no trace.
  parent.SetActive(false);
  GameObject& child = GameObject::Create("child", &parent);
  child.AddComponent<Recorder>(journal, "child");
  host.StepFrames(3);
  EXPECT_TRUE(Take().empty());

  parent.SetActive(true);
  // SetActive runs these two hooks itself; Start waits for the next frame.
  EXPECT_EQ(Take(), (Journal{"child.Awake", "child.OnEnable"}));
  host.Step(0.001f);  // too short for a fixed step
  EXPECT_EQ(Take(), (Journal{"child.Start", "child.Update", "child.LateUpdate"}));

  parent.SetActive(false);
  EXPECT_EQ(Take(), (Journal{"child.OnDisable"}));
  parent.SetActive(true);
  EXPECT_EQ(Take(), (Journal{"child.OnEnable"})) << "Awake and Start run once only";
  host.Step(0.001f);
  EXPECT_EQ(Take(), (Journal{"child.Update", "child.LateUpdate"}));
}

TEST_F(LifecycleTest, ActivationFollowsOwnFlagsOfChildren) {
  GameObject& parent = GameObject::Create("parent");
  GameObject& on = GameObject::Create("on", &parent);
  GameObject& off = GameObject::Create("off", &parent);
  on.AddComponent<Recorder>(journal, "on");
  // Switched off before it gets its component, so the Take below drops only the hooks of the other
  // child.
  off.SetActive(false);
  off.AddComponent<Recorder>(journal, "off");
  Take();

  parent.SetActive(false);
  // The parent clears the state in the hierarchy but not the child's own flag, and that flag
  // decides whether the child comes back with its parent.
  EXPECT_FALSE(on.activeInHierarchy());
  EXPECT_TRUE(on.activeSelf());
  EXPECT_EQ(Take(), (Journal{"on.OnDisable"}));

  // Switching the hidden child on while its parent is off changes nothing yet.
  off.SetActive(true);
  EXPECT_TRUE(Take().empty());
  parent.SetActive(true);
  // The second child was never awake before, so it gets Awake now, while the first one only gets
  // OnEnable again.
  EXPECT_EQ(Take(), (Journal{"on.OnEnable", "off.Awake", "off.OnEnable"}));
}

TEST_F(LifecycleTest, DisabledComponentSkipsUpdatesAndStartWaitsForEnable) {
  GameObject& go = GameObject::Create("a");
  auto& rec = go.AddComponent<Recorder>(journal, "a");
  rec.SetEnabled(false);
  // AddComponent has already woken and enabled the component, so switching it off adds an
  // OnDisable and cannot hold Awake back.
  EXPECT_EQ(Take(), (Journal{"a.Awake", "a.OnEnable", "a.OnDisable"}));
  host.StepFrames(2, 0.01f);
  EXPECT_TRUE(Take().empty());
  rec.SetEnabled(true);
  host.Step(0.01f);
  // Start was still owed from before; it runs in the first frame after enabling, ahead of the
  // first Update.
  EXPECT_EQ(Take(), (Journal{"a.OnEnable", "a.Start", "a.Update", "a.LateUpdate"}));
}

TEST_F(LifecycleTest, ComponentAddedDuringUpdateStartsNextFrame) {
  struct Spawner : Component {
    std::vector<std::string>* journal = nullptr;
    bool spawned = false;
    void Update() override {
      // Without this guard every frame would add another recorder, and the second journal would
      // hold the hooks of two.
      if (spawned) return;
      spawned = true;
      gameObject().AddComponent<Recorder>(*journal, "late");
    }
  };
  GameObject& go = GameObject::Create("a");
  // The pointer is set after AddComponent returns, which is early enough because Update runs only
  // within a step.
  go.AddComponent<Spawner>().journal = &journal;
  host.Step(0.001f);
  // The new component wakes at once, in the middle of Update, but gets no LateUpdate in that
  // frame: its frame hooks begin only after its Start.
  EXPECT_EQ(Take(), (Journal{"late.Awake", "late.OnEnable"}));
  host.Step(0.001f);
  EXPECT_EQ(Take(), (Journal{"late.Start", "late.Update", "late.LateUpdate"}));
}

TEST_F(LifecycleTest, ApplicationFocusAndPauseReachActiveComponentsOnly) {
  GameObject::Create("a").AddComponent<Recorder>(journal, "a");
  GameObject& b = GameObject::Create("b");
  b.AddComponent<Recorder>(journal, "b");
  // The object was awake before being switched off, so it is its inactive state that keeps the
  // application hooks away.
  b.SetActive(false);
  Take();
  host.engine().SetApplicationFocus(false);
  host.engine().SetApplicationPause(true);
  host.engine().SetApplicationPause(false);
  host.engine().SetApplicationFocus(true);
  EXPECT_EQ(Take(), (Journal{"a.Unfocus", "a.Pause", "a.Resume", "a.Focus"}));
}

TEST_F(LifecycleTest, EngineShutdownDisablesAndDestroysEverything) {
  // Declared outside the block because the recorder still writes to it while the inner host shuts
  // down.
  std::vector<std::string> outlived;
  {
    HeadlessHost inner;
    GameObject::Create("x").AddComponent<Recorder>(outlived, "x");
  }
  // There is no Start, since no frame ran; shutdown disables the component before destroying it.
  EXPECT_EQ(outlived, (Journal{"x.Awake", "x.OnEnable", "x.OnDisable", "x.OnDestroy"}));
}

}  // namespace
}  // namespace woffin
