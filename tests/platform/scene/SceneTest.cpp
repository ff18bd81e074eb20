// Scene loading by index, objects that survive it, lookup, hierarchy order and transforms.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/headless/HeadlessHost.h"
#include "platform/log/Log.h"
#include "platform/scene/Ref.h"

namespace woffin {
namespace {

// Checks scene loads, lookups, hierarchy order and transforms by building small object trees and
// stepping a headless engine by hand. Tests that create objects construct their HeadlessHost
// first, since GameObject::Create is given no engine. Time moves when a test steps the host, so an
// effect put off to the end of a frame can be checked both before and after that step. Marker
// serves as a plain component to look up and, when its log is set, records the destruction of its
// object.
struct Marker : Component {
  std::vector<std::string>* log = nullptr;
  void OnDestroy() override {
    if (log) log->push_back(name() + " destroyed");
  }
};

void ExpectNear(const Vector3& a, const Vector3& b, float eps = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}

TEST(SceneTest, LoadingReplacesTheSceneAtTheEndOfTheFrameAndKeepsPersistentRoots) {
  HeadlessHost host;
  Engine& engine = host.engine();
  std::vector<std::string> log;
  engine.RegisterScene(0, [&](Engine&) { GameObject::Create("loading").AddComponent<Marker>().log = &log; });
  engine.RegisterScene(1, [&](Engine&) { GameObject::Create("game"); });
  std::vector<int> loaded;
  // Subscribed ahead of the first load, because the expected {0, 1} includes the immediate load of
  // scene 0.
  engine.sceneLoaded() += Delegate<int>::Keyed(&loaded, [&](int i) { loaded.push_back(i); });

  engine.LoadSceneImmediately(0);
  GameObject& manager = GameObject::Create("manager");
  engine.DontDestroyOnLoad(manager);
  Ref<GameObject> kept = &manager;
  // Puts half a second on the level clock (60 frames make one second below), so the later zero
  // shows a reset rather than a clock that never ran.
  host.StepFrames(30);

  engine.LoadScene(1);
  EXPECT_NE(engine.FindRoot("loading"), nullptr) << "nothing changes before the frame ends";
  host.Step();
  EXPECT_EQ(engine.FindRoot("loading"), nullptr);
  EXPECT_NE(engine.FindRoot("game"), nullptr);
  EXPECT_TRUE(kept);
  EXPECT_EQ(log, (std::vector<std::string>{"loading destroyed"}));
  EXPECT_EQ(loaded, (std::vector<int>{0, 1}));
  EXPECT_EQ(engine.activeSceneIndex(), 1);
  EXPECT_NEAR(engine.time().timeSinceLevelLoad, 0.0, 1e-9);
  host.StepFrames(60);
  EXPECT_NEAR(Time::timeSinceLevelLoad(), 1.0, 1e-3);
}

TEST(SceneTest, ADelayedDestroyOfAPersistentObjectOutlivesTheSceneLoad) {
  HeadlessHost host;
  host.engine().RegisterScene(1, [](Engine&) { GameObject::Create("game"); });
  GameObject& toast = GameObject::Create("toast");
  host.engine().DontDestroyOnLoad(toast);
  Ref<GameObject> handle = &toast;
  Destroy(&toast, 0.5f);
  // The load costs one frame, about 0.017 s of the 0.5 s delay, so the handle must still hold; the
  // next 0.5 s carries the total past the delay.
  host.engine().LoadScene(1);
  host.Step();
  EXPECT_TRUE(handle);
  host.StepSeconds(0.5);
  EXPECT_FALSE(handle);
}

TEST(SceneTest, UnknownSceneIndexIsLoggedAndChangesNothing) {
  HeadlessHost host;
  LogCapture capture;
  GameObject::Create("stay");
  host.engine().LoadScene(7);
  host.Step();
  EXPECT_NE(host.engine().FindRoot("stay"), nullptr);
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "7"));
}

TEST(SceneTest, ComponentsInChildrenComeInHierarchyOrder) {
  HeadlessHost host;
  GameObject& root = GameObject::Create("root");
  GameObject& a = GameObject::Create("a", &root);
  GameObject& a1 = GameObject::Create("a1", &a);
  GameObject& b = GameObject::Create("b", &root);
  // Added in the reverse of the expected order, so a result sorted by creation of the components
  // would fail.
  for (GameObject* go : {&b, &a1, &a, &root}) go->AddComponent<Marker>();
  b.SetActive(false);

  std::vector<std::string> names;
  for (Marker* m : root.GetComponentsInChildren<Marker>()) names.push_back(m->name());
  EXPECT_EQ(names, (std::vector<std::string>{"root", "a", "a1"}));
  names.clear();
  for (Marker* m : root.GetComponentsInChildren<Marker>(true)) names.push_back(m->name());
  EXPECT_EQ(names, (std::vector<std::string>{"root", "a", "a1", "b"}));

  EXPECT_EQ(root.Find("a/a1"), &a1);
  EXPECT_EQ(root.Find("a/missing"), nullptr);
  EXPECT_EQ(a1.GetComponentInParent<Marker>(), a1.GetComponent<Marker>());
  EXPECT_EQ(host.engine().Find("b"), nullptr) << "Find sees active objects only";
  EXPECT_EQ(host.engine().Find("a1"), &a1);

  // a1 is the sole child of a, so this covers a move that changes nothing; b, though inactive,
  // then moves ahead of a among root's children.
  a1.transform().SetAsFirstSibling();
  b.transform().SetSiblingIndex(0);
  EXPECT_EQ(root.children()[0].get(), &b);
}

// Lookups by type answer from what they learnt of each component type before: an interface a
// role implements beside its base lies at an offset within it, and a role that is not the type
// asked for stays not one, however the lookups of several types and roles interleave.
struct Heard {
  virtual ~Heard() = default;
  virtual int Volume() const = 0;
};
struct Barker : Component, Heard {
  int Volume() const override { return 7; }
};
struct Whisperer : Component, Heard {
  long quiet = 0;
  int Volume() const override { return 1; }
};

TEST(SceneTest, LookupsByTypeStayRightOnceTheTypeIsKnown) {
  HeadlessHost host;
  std::vector<GameObject*> objects;
  for (int i = 0; i < 3; ++i) {
    GameObject& go = GameObject::Create("object " + std::to_string(i));
    go.AddComponent<Marker>();
    // Object 0 gets a Barker, object 1 a Whisperer and object 2 both, so the lookups of both roles
    // meet hits and misses.
    if (i != 1) go.AddComponent<Barker>();
    if (i != 0) go.AddComponent<Whisperer>();
    objects.push_back(&go);
  }
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round == 0 ? "first lookups" : "lookups of known types");
    for (GameObject* go : objects) {
      const bool barks = go->GetComponent<Barker>() != nullptr;
      const bool whispers = go->GetComponent<Whisperer>() != nullptr;
      std::vector<int> volumes;
      for (Heard* heard : go->GetComponents<Heard>()) volumes.push_back(heard->Volume());
      std::vector<int> expected;
      if (barks) expected.push_back(7);
      if (whispers) expected.push_back(1);
      EXPECT_EQ(volumes, expected) << go->name();
      ASSERT_NE(go->GetComponent<Marker>(), nullptr);
      // Heard is no Component, so the cast crosses to the Component part of the same object to
      // compare identity; with both roles present the Barker, added first, is expected.
      EXPECT_EQ(dynamic_cast<Component*>(go->GetComponent<Heard>()), barks ? static_cast<Component*>(go->GetComponent<Barker>())
                                                                          : go->GetComponent<Whisperer>());
    }
  }
  EXPECT_EQ(objects[1]->GetComponent<Barker>(), nullptr);
  EXPECT_EQ(objects[0]->GetComponent<Whisperer>(), nullptr);
  EXPECT_EQ(objects[1]->GetComponentInChildren<Heard>()->Volume(), 1);
}

TEST(SceneTest, WorldTransformsComposeThroughParents) {
  HeadlessHost host;
  GameObject& parent = GameObject::Create("parent");
  parent.transform().SetLocalPosition({1, 2, 0});
  parent.transform().SetLocalEulerAngles({0, 0, 90});
  parent.transform().SetLocalScale({2, 2, 2});
  GameObject& child = GameObject::Create("child", &parent);
  child.transform().SetLocalPosition({1, 0, 0});

  // Scale, then rotation, then translation: (1, 0, 0) doubles to (2, 0, 0), turns by 90 degrees to
  // (0, 2, 0) and shifts by (1, 2, 0) to (1, 4, 0).
  ExpectNear(child.transform().position(), {1, 4, 0});
  ExpectNear(child.transform().eulerAngles(), {0, 0, 90});
  ExpectNear(child.transform().lossyScale(), {2, 2, 2});
  ExpectNear(child.transform().InverseTransformPoint({1, 4, 0}), {0, 0, 0});

  child.transform().SetPosition({3, 2, 0});
  // The inverse way: (3, 2, 0) less (1, 2, 0) is (2, 0, 0), turned back by 90 degrees (0, -2, 0),
  // halved (0, -1, 0).
  ExpectNear(child.transform().localPosition(), {0, -1, 0});

  // Re-parenting keeps the world pose by default, or the local pose when asked.
  child.transform().SetParent(nullptr);
  ExpectNear(child.transform().position(), {3, 2, 0});
  ExpectNear(child.transform().localEulerAngles(), {0, 0, 90});
  ExpectNear(child.transform().localScale(), {2, 2, 2});
  child.transform().SetParent(&parent.transform(), false);
  // The local numbers stay as they were at the root, so the world position is what changes:
  // doubled, turned and shifted by the parent it becomes (-3, 8, 0).
  ExpectNear(child.transform().localPosition(), {3, 2, 0});
}

TEST(SceneTest, EulerAnglesSurviveTheMatrixRoundTrip) {
  const std::vector<Vector3> angles = {{0, 0, 0}, {10, 20, 30}, {0, 180, 0}, {45, 0, 270}, {300, 60, 15}};
  for (const Vector3& e : angles) {
    const Matrix4 m = Matrix4::RotationEuler(e);
    const Matrix4 back = Matrix4::RotationEuler(Transform::EulerFromMatrix(m));
    // Different angles can describe one rotation (300 degrees is also -60), so the turned axes are
    // compared instead of the angles.
    for (const Vector3& probe : {Vector3{1, 0, 0}, Vector3{0, 1, 0}, Vector3{0, 0, 1}})
      ExpectNear(m.MultiplyVector(probe), back.MultiplyVector(probe));
  }
}

TEST(SceneTest, ParentingUnderOwnDescendantIsRefused) {
  HeadlessHost host;
  LogCapture capture;
  GameObject& a = GameObject::Create("a");
  GameObject& b = GameObject::Create("b", &a);
  // b already hangs under a, so accepting this would close a loop that a walk up the parents could
  // never leave.
  a.transform().SetParent(&b.transform());
  EXPECT_EQ(a.parentObject(), nullptr);
  EXPECT_EQ(b.parentObject(), &a);
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "descendant"));
}

TEST(SceneTest, ReparentingUnderAnInactiveParentDisablesTheObject) {
  HeadlessHost host;
  struct Flag : Component {
    bool on = false;
    void OnEnable() override { on = true; }
    void OnDisable() override { on = false; }
  };
  GameObject& hidden = GameObject::Create("hidden");
  hidden.SetActive(false);
  GameObject& item = GameObject::Create("item");
  Flag& flag = item.AddComponent<Flag>();
  EXPECT_TRUE(flag.on);
  // No frame is stepped between these changes and their checks, so OnEnable and OnDisable have to
  // run within the calls. The item's own active flag is left alone, which is why detaching it
  // turns it back on.
  item.transform().SetParent(&hidden.transform());
  EXPECT_FALSE(flag.on);
  item.transform().SetParent(nullptr);
  EXPECT_TRUE(flag.on);
}

}  // namespace
}  // namespace woffin
