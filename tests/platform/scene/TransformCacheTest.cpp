// Cached world poses (and their inverses) and active states of scene objects: a change to an object reaches the cached
// values of its whole subtree, also when those values were read (and so cached) before the change.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/headless/HeadlessHost.h"

namespace woffin {
namespace {

// Two roots: arm (10,0,0) / elbow (0,2,0) / hand (1,0,0), and base at (0,0,5) scaled by 2.
struct ArmAndBase {
  // Members are initialised in declaration order, so a parent has to be declared before its child:
  // elbow takes arm, hand takes elbow. Constructing the rig creates scene objects, so a host must
  // already exist.
  GameObject& arm = GameObject::Create("arm");
  GameObject& elbow = GameObject::Create("elbow", &arm);
  GameObject& hand = GameObject::Create("hand", &elbow);
  GameObject& base = GameObject::Create("base");
  GameObject* finger = nullptr;  // added by some cases

  ArmAndBase() {
    arm.transform().SetLocalPosition({10, 0, 0});
    elbow.transform().SetLocalPosition({0, 2, 0});
    hand.transform().SetLocalPosition({1, 0, 0});
    base.transform().SetLocalPosition({0, 0, 5});
    base.transform().SetLocalScale({2, 2, 2});
  }

  // Asked again after a change, this also returns the finger that the change may have added.
  std::vector<GameObject*> objects() {
    std::vector<GameObject*> out{&arm, &elbow, &hand, &base};
    if (finger) out.push_back(finger);
    return out;
  }

  // Reads every cached value, so that a change afterwards has stale values to invalidate.
  void ReadAll() {
    for (GameObject* go : objects()) {
      (void)go->transform().position();
      (void)go->activeInHierarchy();
    }
  }
};

// The world pose and active state worked out from the local values up the parent chain, without
// any cache.
Vector3 ChainPosition(const GameObject& go) {
  Matrix4 m = go.transform().localMatrix();
  // Each parent's matrix goes on the left, so the nearest applies first: for the hand, (1, 0, 0)
  // becomes (1, 2, 0) under elbow and (11, 2, 0) under arm.
  for (const GameObject* p = go.parentObject(); p != nullptr; p = p->parentObject()) m = p->transform().localMatrix() * m;
  return m.GetTranslation();
}

bool ChainActive(const GameObject& go) {
  for (const GameObject* p = &go; p != nullptr; p = p->parentObject())
    if (!p->activeSelf()) return false;
  return true;
}

void ExpectNear(const Vector3& a, const Vector3& b, const std::string& what) {
  EXPECT_NEAR(a.x, b.x, 1e-4f) << what;
  EXPECT_NEAR(a.y, b.y, 1e-4f) << what;
  EXPECT_NEAR(a.z, b.z, 1e-4f) << what;
}

struct Case {
  const char* name;
  std::function<void(ArmAndBase&)> change;
  std::map<std::string, Vector3> positions;  // objects not listed keep the rig's starting pose
  std::map<std::string, bool> active;        // objects not listed are active
};

// World positions summed down the chain: hand is (10, 0, 0) + (0, 2, 0) + (1, 0, 0) = (11, 2, 0).
// Looked up with at(), which throws for a missing name, so a case that adds the finger must list
// its position itself.
const std::map<std::string, Vector3> kStartPositions{
    {"arm", {10, 0, 0}}, {"elbow", {10, 2, 0}}, {"hand", {11, 2, 0}}, {"base", {0, 0, 5}}};

const std::vector<Case> kCases{
    {"moving a parent moves its cached grandchild",
     [](ArmAndBase& r) { r.arm.transform().SetLocalPosition({3, 0, 0}); },
     {{"arm", {3, 0, 0}}, {"elbow", {3, 2, 0}}, {"hand", {4, 2, 0}}},
     {}},
    {"scaling a parent spreads its children",
     [](ArmAndBase& r) { r.elbow.transform().SetLocalScale({2, 2, 2}); },
     {{"hand", {12, 2, 0}}},
     {}},
    {"rotating a parent swings its children",
     [](ArmAndBase& r) {
       r.arm.transform().SetLocalEulerAngles({0, 0, 90});
       // Caches the pose at 90 degrees, so the second turn must drop values that were refilled
       // after the first. At 180 degrees the elbow's (0, 2, 0) becomes (0, -2, 0), giving (10, -2,
       // 0).
       r.ReadAll();
       r.arm.transform().SetLocalEulerAngles({0, 0, 180});
     },
     {{"elbow", {10, -2, 0}}, {"hand", {9, -2, 0}}},
     {}},
    {"re-parenting keeps the world pose, then follows the new parent",
     [](ArmAndBase& r) {
       // To keep (10, 2, 0) under base at (0, 0, 5) with scale 2, elbow's local position becomes
       // (5, 1, -2.5). Moving base to the origin then gives 2 * (5, 1, -2.5) = (10, 2, -5).
       r.elbow.transform().SetParent(&r.base.transform());
       ExpectNear(r.hand.transform().position(), {11, 2, 0}, "hand right after re-parenting");
       r.base.transform().SetLocalPosition({0, 0, 0});
     },
     {{"base", {0, 0, 0}}, {"elbow", {10, 2, -5}}, {"hand", {11, 2, -5}}},
     {}},
    {"re-parenting without keeping the pose takes the new parent's frame",
     [](ArmAndBase& r) { r.elbow.transform().SetParent(&r.base.transform(), false); },
     {{"elbow", {0, 4, 5}}, {"hand", {2, 4, 5}}},
     {}},
    {"a subtree moved to the roots no longer follows its old parent",
     [](ArmAndBase& r) {
       r.elbow.transform().SetParent(nullptr);
       r.arm.transform().SetLocalPosition({0, 0, 0});
     },
     {{"arm", {0, 0, 0}}},
     {}},
    {"a child added under a moved parent starts from the parent's new pose",
     [](ArmAndBase& r) {
       r.arm.transform().SetLocalPosition({0, 0, 0});
       r.finger = &GameObject::Create("finger", &r.hand);
       r.finger->transform().SetLocalPosition({0, 1, 0});
       // Caches the finger at (1, 3, 0), so raising elbow by one must reach an object that joined
       // the chain later.
       r.ReadAll();
       r.elbow.transform().SetLocalPosition({0, 3, 0});
     },
     {{"arm", {0, 0, 0}}, {"elbow", {0, 3, 0}}, {"hand", {1, 3, 0}}, {"finger", {1, 4, 0}}},
     {}},
    {"a world position set under a moved parent is kept",
     [](ArmAndBase& r) {
       r.arm.transform().SetLocalPosition({0, 0, 0});
       // The hand's last read predates the arm's move. Its local position must come from the
       // elbow's new place (0, 2, 0), giving (5, 3, 5); working from the old (10, 2, 0) would land
       // the hand elsewhere.
       r.hand.transform().SetPosition({5, 5, 5});
     },
     {{"arm", {0, 0, 0}}, {"elbow", {0, 2, 0}}, {"hand", {5, 5, 5}}},
     {}},
    {"world positions set before and after the parent moves are both kept",
     [](ArmAndBase& r) {
       r.hand.transform().SetPosition({5, 5, 5});
       // Carries the hand from (5, 5, 5) to (5, 6, 5); the second SetPosition has to work from the
       // moved parent to reach (6, 6, 6).
       r.elbow.transform().SetLocalPosition({0, 3, 0});
       r.hand.transform().SetPosition({6, 6, 6});
     },
     {{"elbow", {10, 3, 0}}, {"hand", {6, 6, 6}}},
     {}},
    {"reordering siblings leaves every pose",
     [](ArmAndBase& r) {
       r.finger = &GameObject::Create("finger", &r.elbow);
       r.ReadAll();
       r.finger->transform().SetAsFirstSibling();
     },
     {{"finger", {10, 2, 0}}},
     {}},
    {"deactivating an ancestor switches off the cached subtree",
     [](ArmAndBase& r) { r.arm.SetActive(false); },
     {},
     {{"arm", false}, {"elbow", false}, {"hand", false}}},
    {"reactivating an ancestor switches the subtree back on",
     [](ArmAndBase& r) {
       r.arm.SetActive(false);
       r.ReadAll();
       r.arm.SetActive(true);
     },
     {},
     {}},
    {"reactivating an ancestor leaves a child switched off by itself off",
     [](ArmAndBase& r) {
       r.arm.SetActive(false);
       // Elbow is switched off in its own right while arm already holds it off, so turning arm on
       // must restore arm alone and leave hand off through elbow.
       r.elbow.SetActive(false);
       r.ReadAll();
       r.arm.SetActive(true);
     },
     {},
     {{"elbow", false}, {"hand", false}}},
    {"re-parenting under an inactive object switches the subtree off",
     [](ArmAndBase& r) {
       r.base.SetActive(false);
       r.ReadAll();
       r.elbow.transform().SetParent(&r.base.transform());
     },
     {{"elbow", {10, 2, 0}}, {"hand", {11, 2, 0}}},
     {{"base", false}, {"elbow", false}, {"hand", false}}},
    {"a child added under an inactive parent is inactive",
     [](ArmAndBase& r) {
       r.elbow.SetActive(false);
       r.ReadAll();
       // The hand is off because of elbow one level up, so the new finger has to take the
       // inherited state and not the hand's own flag, which is still on.
       r.finger = &GameObject::Create("finger", &r.hand);
     },
     {{"finger", {11, 2, 0}}},
     {{"elbow", false}, {"hand", false}, {"finger", false}}},
};

TEST(TransformCacheTest, CachedPosesAndActiveStatesFollowEveryChange) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    // A fresh engine and rig per case keep one change from leaking into the next, so cases can be
    // added or reordered freely.
    HeadlessHost host;
    ArmAndBase rig;
    rig.ReadAll();
    c.change(rig);
    for (GameObject* go : rig.objects()) {
      const std::string& name = go->name();
      const auto pos = c.positions.find(name);
      const Vector3 expected = pos != c.positions.end() ? pos->second : kStartPositions.at(name);
      ExpectNear(go->transform().position(), expected, name);
      ExpectNear(go->transform().position(), ChainPosition(*go), name + " against its parent chain");
      const auto act = c.active.find(name);
      const bool expectedActive = act != c.active.end() ? act->second : true;
      EXPECT_EQ(go->activeInHierarchy(), expectedActive) << name;
      EXPECT_EQ(go->activeInHierarchy(), ChainActive(*go)) << name << " against its parent chain";
    }
  }
}

}  // namespace
}  // namespace woffin
