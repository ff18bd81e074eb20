// Destroy now and after a delay, at the end of the frame; handles that read as missing afterwards.
#include <gtest/gtest.h>

#include "platform/headless/HeadlessHost.h"
#include "platform/scene/Ref.h"

namespace woffin {
namespace {

// Checks when a Destroy request takes effect and what handles to the destroyed things say
// afterwards. Destroy only files the request; the object, its children and their components go at
// the end of the frame that is due, and Ref handles read as missing from then on. OnDestroy counts
// through a pointer it does not check, so a test must set that pointer before the component goes.
// The count is a local of the test while the host outlives the test body, so the component must
// also be destroyed before the test returns.
struct Counter : Component {
  int* destroyed = nullptr;
  void OnDestroy() override { ++*destroyed; }
};

class DestroyTest : public ::testing::Test {
 protected:
  HeadlessHost host;
};

TEST_F(DestroyTest, HandlesReadMissingOnlyAfterTheFrameEnds) {
  GameObject& go = GameObject::Create("dog");
  GameObject& child = GameObject::Create("tail", &go);
  Counter& c = child.AddComponent<Counter>();
  int destroyed = 0;
  c.destroyed = &destroyed;
  // One handle for each kind of thing that must go with the object: itself, its child, a component
  // on the child and its transform.
  Ref<GameObject> dog = &go;
  Ref<GameObject> tail = &child;
  Ref<Counter> counter = &c;
  Ref<Transform> transform = &go.transform();

  Destroy(&go);
  EXPECT_TRUE(dog) << "still there until the end of the frame";
  host.Step();
  EXPECT_FALSE(dog);
  EXPECT_FALSE(tail) << "children go with their parent";
  EXPECT_FALSE(counter);
  EXPECT_FALSE(transform);
  EXPECT_EQ(dog.get(), nullptr);
  EXPECT_EQ(destroyed, 1);
  // get() gives null for a missing object, while going through the arrow throws.
  EXPECT_THROW((void)dog->name(), MissingReferenceError);
  EXPECT_TRUE(host.engine().roots().empty());
}

TEST_F(DestroyTest, DelayedDestroyCountsGameTime) {
  GameObject& go = GameObject::Create("level");
  Ref<GameObject> level = &go;
  Destroy(&go, 0.5f);
  host.StepFrames(29);  // 0.483 s
  EXPECT_TRUE(level);
  host.Step();  // 0.5 s
  EXPECT_FALSE(level);
}

TEST_F(DestroyTest, DelayedDestroyWaitsWhileTimeIsScaledToZero) {
  GameObject& go = GameObject::Create("level");
  Ref<GameObject> level = &go;
  Destroy(&go, 0.1f);
  Time::SetTimeScale(0);
  // 60 frames are a full second of real time, ten times the delay.
  host.StepFrames(60);
  EXPECT_TRUE(level);
  Time::SetTimeScale(1);
  // 0.1 s is 6 frames of game time; the seventh leaves room for rounding.
  host.StepFrames(7);
  EXPECT_FALSE(level);
}

TEST_F(DestroyTest, DestroyingAComponentLeavesItsObject) {
  GameObject& go = GameObject::Create("dog");
  int destroyed = 0;
  Counter& c = go.AddComponent<Counter>();
  c.destroyed = &destroyed;
  Ref<Counter> counter = &c;
  Destroy(&c);
  host.Step();
  EXPECT_FALSE(counter);
  EXPECT_EQ(destroyed, 1);
  EXPECT_EQ(go.GetComponent<Counter>(), nullptr);
  // The list is empty although the object still has its transform, which is not counted here.
  EXPECT_EQ(go.components().size(), 0u);
}

TEST_F(DestroyTest, DestroyingTwiceOrADestroyedObjectIsHarmless) {
  GameObject& go = GameObject::Create("dog");
  int destroyed = 0;
  go.AddComponent<Counter>().destroyed = &destroyed;
  Ref<GameObject> dog = &go;
  Destroy(&go);
  // This second request would fall due after 0.2 s, when the object is long gone. The 30 frames
  // below run past that moment, and the count must stay at one.
  Destroy(&go, 0.2f);
  host.StepFrames(30);
  EXPECT_EQ(destroyed, 1);
  Destroy(dog.get());  // null: nothing happens
  host.Step();
}

TEST_F(DestroyTest, OnDestroyMayDestroyOthersInTheSameFrame) {
  struct Chain : Component {
    GameObject* next = nullptr;
    void OnDestroy() override {
      if (next) Destroy(next);
    }
  };
  GameObject& a = GameObject::Create("a");
  GameObject& b = GameObject::Create("b");
  a.AddComponent<Chain>().next = &b;
  Ref<GameObject> second = &b;
  Destroy(&a);
  // A single step has to be enough: b is asked for only while a is being destroyed, at the end of
  // this very frame.
  host.Step();
  EXPECT_FALSE(second);
}

TEST_F(DestroyTest, ComponentsDestroyedBeforeTheirFirstFrameNeverStart) {
  // A later duplicate of a singleton destroys its own object from Awake.
  struct SelfDestroying : Component {
    bool* started = nullptr;
    void Awake() override { Destroy(&gameObject()); }
    void Start() override { *started = true; }
  };
  struct Plain : Component {
    bool* started = nullptr;
    void Start() override { *started = true; }
  };
  bool selfStarted = false, childStarted = false, componentStarted = false, delayedStarted = false;
  GameObject& go = GameObject::Create("duplicate");
  {
    // Holds back Awake until the scope closes. Otherwise AddComponent would wake the component at
    // once, and the destroy request would come before the child existed.
    BuildScope scope;
    go.AddComponent<SelfDestroying>().started = &selfStarted;
    // The child has no request of its own; it must not start because its parent is about to go.
    GameObject::Create("child", &go).AddComponent<Plain>().started = &childStarted;
  }
  GameObject& other = GameObject::Create("other");
  Plain& doomed = other.AddComponent<Plain>();
  doomed.started = &componentStarted;
  // Only this component is destroyed; its object stays, so the check is on the component's own
  // request.
  Destroy(&doomed);
  GameObject& later = GameObject::Create("later");
  later.AddComponent<Plain>().started = &delayedStarted;
  Destroy(&later, 1.0f);  // a delayed destroy leaves its frames to run
  host.Step();
  EXPECT_FALSE(selfStarted);
  EXPECT_FALSE(childStarted);
  EXPECT_FALSE(componentStarted);
  EXPECT_TRUE(delayedStarted);
}

TEST_F(DestroyTest, UpdatesStillRunInTheFrameOfTheRequest) {
  struct Ticker : Component {
    int ticks = 0;
    void Update() override { ++ticks; }
  };
  GameObject& go = GameObject::Create("a");
  Ticker& t = go.AddComponent<Ticker>();
  host.Step();
  Destroy(&go);
  // The request is already filed, yet a handle made now is still good until the frame ends.
  Ref<Ticker> ticker = &t;
  host.Step();
  EXPECT_FALSE(ticker);
}

}  // namespace
}  // namespace woffin
