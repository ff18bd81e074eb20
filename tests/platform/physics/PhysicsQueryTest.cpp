// Ray casts, line casts and sphere overlaps against box colliders in a headless engine.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/headless/HeadlessHost.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/GameObject.h"

namespace woffin {
namespace {

// Places box colliders by hand in a headless engine and asks the static Physics calls which of
// them a ray, a line or a sphere meets, in what order and where. The fixture's host exists before
// a test body runs, so the objects that Box creates have an engine to live in, and Down aims rays
// at them along z. Many tests change a collider and query again without stepping a frame between,
// so the change must reach the next query by itself. The table-driven change tests make a host of
// their own for each case, which keeps boxes of one case out of the rays of the next.
class PhysicsQueryTest : public ::testing::Test {
 protected:
  // The size is the full edge length: a size of 1 at x = 0 reaches from -0.5 to 0.5. The engine
  // owns the object, so the returned reference is good only while the host lives and the object is
  // not destroyed.
  BoxCollider& Box(const char* name, Vector3 position, Vector3 size, int layer = 0) {
    GameObject& go = GameObject::Create(name);
    go.transform().SetPosition(position);
    go.SetLayer(layer);
    auto& box = go.AddComponent<BoxCollider>();
    box.SetSize(size);
    return box;
  }
  // Rays start at z = -10 and run towards +z, so a face at z = f lies f + 10 units away.
  static Ray Down(float x, float y) { return {{x, y, -10}, {0, 0, 1}}; }

  HeadlessHost host;
};

TEST_F(PhysicsQueryTest, RaycastReportsTheNearestFaceExactly) {
  // The ground fills z from 0 to 1 and the dog z from -1 to 0 in front of it. A ray at (1, 1)
  // meets the dog first and the ground one unit later; at (3, -2) there is only the ground.
  auto& ground = Box("ground", {0, 0, 0.5f}, {10, 10, 1});
  auto& dog = Box("dog", {1, 1, -0.5f}, {1, 1, 1});

  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(Down(1, 1), hit, 100));
  EXPECT_EQ(hit.collider, &dog);
  EXPECT_FLOAT_EQ(hit.point.z, -1.0f);
  // From the start at z = -10 to the dog's near face at z = -1 is 9 units. The normal of that face
  // points back against the ray, hence its z of -1.
  EXPECT_FLOAT_EQ(hit.distance, 9.0f);
  EXPECT_FLOAT_EQ(hit.normal.z, -1.0f);

  ASSERT_TRUE(Physics::Raycast(Down(3, -2), hit, 100));
  EXPECT_EQ(hit.collider, &ground);
  EXPECT_FLOAT_EQ(hit.point.x, 3.0f);
  EXPECT_FLOAT_EQ(hit.point.y, -2.0f);
  EXPECT_FLOAT_EQ(hit.point.z, 0.0f);

  // The list must come back nearest first, although the ground was created before the dog.
  const auto all = Physics::RaycastAll(Down(1, 1), 100);
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0].collider, &dog);
  EXPECT_EQ(all[1].collider, &ground);
}

// Straight and short casts are looked up by their bounds, long slanted ones by Bullet's ray
// traversal: each kind must find exactly the boxes on it, and pass by those whose bounds it
// only grazes.
TEST_F(PhysicsQueryTest, EveryKindOfCastFindsExactlyTheBoxesOnIt) {
  // Each box reaches half a unit from its centre: left covers x from -4.5 to -3.5, right x from
  // 3.5 to 4.5, top y from 3.5 to 4.5.
  Box("left", {-4, 0, 0}, {1, 1, 1});
  Box("right", {4, 0, 0}, {1, 1, 1});
  Box("top", {0, 4, 0}, {1, 1, 1});
  struct Case {
    const char* what;
    Vector3 from, to;
    std::vector<std::string> hits;  // nearest first
  };
  // The line through two is y = x / 8: it enters left through the face y = -0.5 at x = -4 and
  // meets right at x = 3.5, y = 0.4375. The line past all three keeps x + y = -6, while no point
  // of left has a sum below -5; left still lies inside the bounds of that line, so a test by
  // bounds alone would report it.
  const Case cases[] = {
      {"straight down the z axis", {-4, 0, -10}, {-4, 0, 10}, {"left"}},
      {"a short step into a box", {-3.3f, 0.2f, 0}, {-3.6f, 0.1f, 0}, {"left"}},
      {"a short step beside a box", {-3.3f, 0.7f, 0}, {-3.1f, 0.9f, 0}, {}},
      {"long and slanted through two", {-8, -1, 0}, {8, 1, 0}, {"left", "right"}},
      {"long and slanted past all three", {-9, 3, 0}, {3, -9, 0}, {}},
      {"long and slanted through two apart", {-5, -0.3f, 0}, {1, 4.2f, 0}, {"left", "top"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Vector3 along = c.to - c.from;
    // The direction is not of unit length, so the cast must normalise it and measure the distance
    // in world units. The short step into a box shows it: the line is about 0.32 long and meets
    // the face at x = -3.5 after 0.21, but 0.32 times the raw direction would stop near x = -3.4.
    const auto all = Physics::RaycastAll({c.from, along}, along.Magnitude());
    std::vector<std::string> names;
    for (const auto& hit : all) names.push_back(hit.collider->gameObject().name());
    EXPECT_EQ(names, c.hits);
    RaycastHit nearest;
    EXPECT_EQ(Physics::Linecast(c.from, c.to, nearest), !c.hits.empty());
    // On a miss there is no collider to read, and front() of an empty vector is undefined.
    if (!c.hits.empty()) {
      EXPECT_EQ(nearest.collider->gameObject().name(), c.hits.front());
    }
  }
}

TEST_F(PhysicsQueryTest, RaycastHonoursDistanceMaskAndDefaultFilter) {
  Box("ground", {0, 0, 0.5f}, {10, 10, 1}, 8);
  // This box lies between the start of the ray and the ground, so a default filter that let its
  // layer through would report it as the nearest hit.
  Box("hidden", {0, 0, -2}, {1, 1, 1}, LayerMask::kIgnoreRaycast);

  RaycastHit hit;
  EXPECT_FALSE(Physics::Raycast(Down(0, 0), hit, 9.5f)) << "the surface lies 10 units away";
  ASSERT_TRUE(Physics::Raycast(Down(0, 0), hit, 100));
  EXPECT_EQ(hit.collider->name(), "ground") << "the default filter skips Ignore Raycast";
  // Neither box is on layer 9, so the mask leaves nothing to hit.
  EXPECT_FALSE(Physics::Raycast(Down(0, 0), hit, 100, LayerMask::Of({9}).value()));
  // A mask given by the caller takes the place of the default filter, so naming the skipped layer
  // makes its box visible again.
  ASSERT_TRUE(Physics::Raycast(Down(0, 0), hit, 100, LayerMask::Of({LayerMask::kIgnoreRaycast}).value()));
  EXPECT_EQ(hit.collider->name(), "hidden");
}

TEST_F(PhysicsQueryTest, RayStartingInsideABoxDoesNotHitIt) {
  Box("wall", {0, 0, 0}, {2, 2, 2});
  RaycastHit hit;
  // The wall reaches from -1 to 1, so this line starts at its centre and leaves through the face
  // at x = 1: going out of a box is no hit.
  EXPECT_FALSE(Physics::Linecast({0, 0, 0}, {5, 0, 0}, hit));
  // Only the start matters: a line that ends inside the box still hits where it enters, at x = -1.
  EXPECT_TRUE(Physics::Linecast({-5, 0, 0}, {0, 0, 0}, hit));
  EXPECT_FLOAT_EQ(hit.point.x, -1.0f);
}

TEST_F(PhysicsQueryTest, RayStartingOnAFaceAndGoingInHitsAtDistanceZero) {
  Box("wall", {0, 0.5f, 0}, {2, 0.8f, 2});  // faces at y = 0.1 and 0.9
  RaycastHit hit;
  ASSERT_TRUE(Physics::Linecast({0, 0.1f, 0}, {0, 0.5f, 0}, hit));
  EXPECT_FLOAT_EQ(hit.distance, 0.0f);
  // The start is the same point on the face, so the direction alone decides between a hit at
  // distance zero and no hit.
  EXPECT_FALSE(Physics::Linecast({0, 0.1f, 0}, {0, -1, 0})) << "leaving the face goes nowhere near the box";
}

TEST_F(PhysicsQueryTest, LinecastOfZeroLengthHitsNothing) {
  Box("wall", {0, 0, 0}, {2, 2, 2});
  // Start and end are equal, so there is no direction to normalise, and the query must answer with
  // a plain miss. The next cast, from the same start, shows that the wall can be hit from there.
  EXPECT_FALSE(Physics::Linecast({-3, 0, 0}, {-3, 0, 0}));
  EXPECT_TRUE(Physics::Linecast({-3, 0, 0}, {3, 0, 0}));
  EXPECT_FALSE(Physics::Linecast({-3, 0, 0}, {-1.5f, 0, 0})) << "stops short of the wall";
}

TEST_F(PhysicsQueryTest, QueriesSeeMovedRotatedAndScaledColliders) {
  auto& box = Box("box", {0, 0, 0}, {1, 1, 1});
  box.transform().SetPosition({5, 0, 0});
  RaycastHit hit;
  EXPECT_FALSE(Physics::Raycast(Down(0, 0), hit, 100));
  EXPECT_TRUE(Physics::Raycast(Down(5, 0), hit, 100));

  // The scale multiplies the size of 1 to a width of 4 about x = 5, so the box now covers x from 3
  // to 7: 6.9 hits and 7.1 misses.
  box.transform().SetLocalScale({4, 1, 1});
  EXPECT_TRUE(Physics::Raycast(Down(6.9f, 0), hit, 100));
  EXPECT_FALSE(Physics::Raycast(Down(7.1f, 0), hit, 100));

  box.transform().SetLocalEulerAngles({0, 0, 90});  // the long side now runs along y
  // After the quarter turn the box covers x from 4.5 to 5.5 and y from -2 to 2, so the hit at x =
  // 6.9 is gone and y = 1.9 is inside.
  EXPECT_FALSE(Physics::Raycast(Down(6.9f, 0), hit, 100));
  EXPECT_TRUE(Physics::Raycast(Down(5, 1.9f), hit, 100));
}

// The collision world re-reads colliders only when something they are made of changed since
// the last query: every kind of change must still reach the next query.
TEST_F(PhysicsQueryTest, EveryChangeBetweenTwoQueriesReachesTheSecond) {
  struct Change {
    const char* what;
    // A plain function pointer takes only lambdas without captures, so a change gets all it works
    // on through its parameters.
    void (*apply)(GameObject& parent, BoxCollider& box);
    float x;  // where the box now stands (it stood at x = 0, with its parent at the origin)
  };
  // The ray need only strike the box, not its middle: with a size of 7 the box stays centred on x
  // = 0 but reaches to 3.5, and so covers x = 3.
  const Change changes[] = {
      {"the parent moved", [](GameObject& p, BoxCollider&) { p.transform().SetPosition({3, 0, 0}); }, 3},
      {"the parent scaled", [](GameObject& p, BoxCollider& b) {
         // The parent's scale triples the local x of 1 to a world x of 3 and the width of 1 to 3,
         // so the box covers x from 1.5 to 4.5.
         b.transform().SetLocalPosition({1, 0, 0});
         p.transform().SetLocalScale({3, 1, 1});
       }, 3},
      {"the box's centre set", [](GameObject&, BoxCollider& b) { b.SetCenter({3, 0, 0}); }, 3},
      {"the box's size set", [](GameObject&, BoxCollider& b) { b.SetSize({7, 1, 1}); }, 3},
      {"the box moved under another parent", [](GameObject&, BoxCollider& b) {
         GameObject& other = GameObject::Create("other");
         other.transform().SetPosition({3, 0, 0});
         // With false the box keeps its local position of zero and so lands on the new parent at x
         // = 3. Keeping its world position would leave it at x = 0, out of the ray's way.
         b.transform().SetParent(&other.transform(), false);
       }, 3},
  };
  for (const Change& change : changes) {
    HeadlessHost fresh;
    GameObject& parent = GameObject::Create("parent");
    GameObject& child = GameObject::Create("box", &parent);
    auto& box = child.AddComponent<BoxCollider>();
    RaycastHit hit;
    // This query makes the collision world read the box in its old state. Without it the first
    // read would come after the change, and the test would prove nothing about noticing one.
    ASSERT_TRUE(Physics::Raycast(Down(0, 0), hit, 100)) << change.what;
    ASSERT_FALSE(Physics::Raycast(Down(change.x, 0), hit, 100)) << change.what;
    change.apply(parent, box);
    EXPECT_TRUE(Physics::Raycast(Down(change.x, 0), hit, 100)) << change.what;
    fresh.StepFrames(1);  // a physics step between queries changes nothing
    EXPECT_TRUE(Physics::Raycast(Down(change.x, 0), hit, 100)) << change.what << ", a frame later";
  }
}

// A change of what a collider is made of besides its transform (its layer, its box) reaches the
// next query also when it is the only change, and when other objects moved beside it.
TEST_F(PhysicsQueryTest, ALayerOrBoxSetBetweenTwoQueriesReachesTheSecond) {
  struct Change {
    const char* what;
    void (*apply)(BoxCollider& box);
    bool seenAfter;  // the default ray straight down onto the box's place hits it afterwards
  };
  // The ray goes down at x = 0.8. The box reaches to x = 1 at first; moved aside it covers 3 to 5,
  // and with a size of 0.2 it ends at 0.1, so both changes take it off the ray.
  const Change changes[] = {
      {"the layer set to one rays skip", [](BoxCollider& b) { b.gameObject().SetLayer(LayerMask::kIgnoreRaycast); }, false},
      {"the box's centre set aside", [](BoxCollider& b) { b.SetCenter({4, 0, 0}); }, false},
      {"the box's size set to nothing across", [](BoxCollider& b) { b.SetSize({0.2f, 0.2f, 1}); }, false},
  };
  for (const bool othersMove : {false, true}) {
    for (const Change& change : changes) {
      SCOPED_TRACE(std::string(change.what) + (othersMove ? ", another box moving" : ", nothing else moving"));
      HeadlessHost fresh;
      auto& box = Box("box", {0, 0, 0}, {2, 2, 1});
      // It stays far from the ray at x = 0.8 before and after its move, so it cannot be the box
      // that is hit.
      auto& other = Box("other", {-6, 0, 0}, {1, 1, 1});
      RaycastHit hit;
      ASSERT_TRUE(Physics::Raycast(Down(0.8f, 0), hit, 100));
      if (othersMove) other.transform().SetPosition({-5, 0, 0});
      change.apply(box);
      EXPECT_EQ(Physics::Raycast(Down(0.8f, 0), hit, 100), change.seenAfter);
      fresh.StepFrames(1);
      EXPECT_EQ(Physics::Raycast(Down(0.8f, 0), hit, 100), change.seenAfter) << "a frame later";
    }
  }
}

TEST_F(PhysicsQueryTest, DisabledAndInactiveCollidersAreNotSeen) {
  auto& box = Box("box", {0, 0, 0}, {1, 1, 1});
  RaycastHit hit;
  box.SetEnabled(false);
  EXPECT_FALSE(Physics::Raycast(Down(0, 0), hit, 100));
  box.SetEnabled(true);
  EXPECT_TRUE(Physics::Raycast(Down(0, 0), hit, 100));
  box.gameObject().SetActive(false);
  EXPECT_FALSE(Physics::Raycast(Down(0, 0), hit, 100));
  EXPECT_EQ(PhysicsWorld::Find(host.engine()), nullptr) << "the world goes with its last collider";
  // The world was dropped with its last collider, so switching the object on again must lead to a
  // new one before the next query can hit.
  box.gameObject().SetActive(true);
  EXPECT_TRUE(Physics::Raycast(Down(0, 0), hit, 100));
}

TEST_F(PhysicsQueryTest, LayerChangesApplyToLaterQueries) {
  auto& box = Box("box", {0, 0, 0}, {1, 1, 1}, 8);
  const int mask8 = LayerMask::Of({8}).value();
  EXPECT_TRUE(Physics::Linecast({0, 0, -5}, {0, 0, 5}, mask8));
  // No frame is stepped here: the layer is compared as it stands at the time of the query.
  box.gameObject().SetLayer(9);
  EXPECT_FALSE(Physics::Linecast({0, 0, -5}, {0, 0, 5}, mask8));
}

TEST_F(PhysicsQueryTest, OverlapSphereCountsTouchesOnlyOnce) {
  // The near box begins at x = 0.7, inside the radius of 1, though its centre at 1.2 lies outside.
  auto& near = Box("near", {1.2f, 0, 0}, {1, 1, 1});
  Box("far", {2.0f, 0, 0}, {1, 1, 1});  // its face at 1.5: a near miss for a radius of 1
  // It lies wholly within the sphere without reaching its surface, and must count all the same.
  auto& inside = Box("inside", {0, 0, 0}, {0.2f, 0.2f, 0.2f}, 8);

  auto found = Physics::OverlapSphere({0, 0, 0}, 1.0f);
  ASSERT_EQ(found.size(), 2u);
  // The result is searched and not indexed, as the test asks for no order among the colliders
  // found.
  EXPECT_NE(std::find(found.begin(), found.end(), &near), found.end());
  EXPECT_NE(std::find(found.begin(), found.end(), &inside), found.end());

  found = Physics::OverlapSphere({0, 0, 0}, 1.0f, LayerMask::Of({8}).value());
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0], &inside);
}

TEST_F(PhysicsQueryTest, NoCollidersMeansNoHits) {
  RaycastHit hit;
  // No collider has been added, so both queries must cope with having nothing to look through.
  EXPECT_FALSE(Physics::Raycast(Down(0, 0), hit, 100));
  EXPECT_TRUE(Physics::OverlapSphere({0, 0, 0}, 5).empty());
}

}  // namespace
}  // namespace woffin
