// Contacts while walking: two characters touching, obstacles and things that are not, and the
// single outcome of a level.

#include <gmock/gmock.h>

#include "GameplayFixture.h"
#include "core/ICollision.h"
#include "gameplay/UnitAnimator.h"
#include "platform/physics/Collider.h"
#include "platform/render/SkeletonAnimation.h"
#include "platform/render/SpriteRenderer.h"
#include "services/TrackingClass.h"

namespace woffin::testing {
namespace {

// Something a walking character can run into, with a box the character's contact box touches.
class Bumper : public Component, public ICollision {
 public:
  explicit Bumper(bool obstacle) : obstacle_(obstacle) {}
  bool IsObstacle() override { return obstacle_; }
  // Adds one entry per call, so the size of hits tells how often the contact was reported and each
  // entry tells where.
  void OnCollisionAction(Vector3 position) override { hits.push_back(position); }
  std::vector<Vector3> hits;

 private:
  bool obstacle_;
};

// Captures by value because the builder runs later, when the level is put together; by then
// references to these parameters would be dangling.
LevelObjectBuilder BumperAt(Vector3 position, bool obstacle) {
  return [=](GameObject& root) {
    GameObject& go = GameObject::Create("Bumper", &root);
    go.transform().SetLocalPosition(position);
    go.AddComponent<BoxCollider>().SetSize({1, 1, 1});
    go.AddComponent<Bumper>(obstacle);
  };
}

// Counters and not flags, so that an outcome raised twice shows up as 2.
struct Outcomes {
  int complete = 0;
  int fail = 0;
};

class ContactTest : public GameplayFixture {
 protected:
  // Call it after Load and before the first line is drawn: events raised earlier are not counted.
  // The counters start at zero in each test, since each gets its own fixture object.
  void Watch(Level& l) {
    l.LevelComplete += Delegate<>::Keyed(&outcomes, [this] { ++outcomes.complete; });
    l.LevelFail += Delegate<>::Keyed(&outcomes, [this] { ++outcomes.fail; });
  }
  // Judges by the shadow's renderer alone, so the object itself may still be active.
  static bool Hidden(Unit& u) { return !u.gameObject().Find("Shadow")->GetComponent<SpriteRenderer>()->enabled(); }
  static bool CloudShown(Unit& u) { return u.gameObject().Find("Cloud")->activeSelf(); }
  static std::string Track(Unit& u) { return u.unitAnimator->Skeleton()->state().GetCurrent(0)->animation; }
  Outcomes outcomes;
};

// Both lines are about 13.9 units long and mirror each other, so they cross at the origin. Two
// reports of contact must still add up to a single loss.
TEST_F(ContactTest, TwoCharactersTouchingLoseTheLevelOnce) {
  Watch(Load(LevelText()
                 .Dog("Male", -3.5f, -6)
                 .Dog("Female", 3.5f, -6)
                 .Home("Male", 3.5f, 6)
                 .Home("Female", -3.5f, 6)));
  // This is static and outlives a test, so a reason left by an earlier one could satisfy the check
  // below.
  TrackingClass::failreason = "";
  int collisions = 0, stopsOfMale = 0;
  UnitAt(0).WasCollision += Delegate<>::Keyed(&collisions, [&] { ++collisions; });
  UnitAt(1).WasCollision += Delegate<>::Keyed(&collisions, [&] { ++collisions; });
  UnitAt(0).StoppedMovement += Delegate<>::Keyed(&stopsOfMale, [&] { ++stopsOfMale; });

  // Straight lines that cross half-way: both dogs get there at the same moment.
  Draw({{-3.5f, -6, 0}, {3.5f, 6, 0}});
  // The last missing line starts the walk, so both dogs set off together however long the drawing
  // took.
  Draw({{3.5f, -6, 0}, {-3.5f, 6, 0}});
  Seconds(3);

  EXPECT_EQ(outcomes.fail, 1);
  EXPECT_EQ(outcomes.complete, 0) << "no arrival after the loss";
  EXPECT_GE(collisions, 2) << "both report the contact";
  EXPECT_EQ(TrackingClass::failreason, "hit_dog");
  for (std::size_t i = 0; i < 2; ++i) {
    Unit& u = UnitAt(i);
    EXPECT_TRUE(Hidden(u)) << u.name();
    EXPECT_TRUE(CloudShown(u)) << u.name();
    EXPECT_EQ(Track(u), "khoc") << u.name();
    EXPECT_FALSE(u.GetUnitMovement()->IsWalking()) << u.name();
    // Measured from the crossing point at the origin, with 1.5 units of room because the boxes
    // touch before the centres meet.
    EXPECT_LT(Vector3::Distance(u.transform().position(), {0, 0, 0}), 1.5f) << "stopped where they met";
  }
  EXPECT_GE(stopsOfMale, 2) << "its own stop, then the level's";
}

TEST_F(ContactTest, CrossingLinesAtDifferentTimesDoNotTouch) {
  // The female's line crosses the male's near its start, long after the male has passed.
  Watch(Load(LevelText()
                 .Dog("Male", -3.5f, -7)
                 .Dog("Female", 4, -2)
                 .Home("Male", 3.5f, 6.5f)
                 .Home("Female", -3.8f, -2)));
  // The lines cross at (-1, -2). That is 5.6 of 15.2 units along the male's line, a share of 0.37,
  // and 5 of 7.8 along the female's, a share of 0.64.
  Draw({{-3.5f, -7, 0}, {-2, -4, 0}, {0.5f, 1, 0}, {3.5f, 6.5f, 0}});
  Draw({{4, -2, 0}, {-3.8f, -2, 0}});
  Seconds(2.5f);
  // A completed level shows that both really walked to their homes; no loss alone would also hold
  // if neither had moved.
  EXPECT_EQ(outcomes.complete, 1);
  EXPECT_EQ(outcomes.fail, 0);
}

TEST_F(ContactTest, AThingThatIsNoObstacleReactsAndTheCharacterWalksOn) {
  Watch(Load(LevelText().Dog("Male", 0, -6).Home("Male", 0, 6), BumperAt({0, 0, -0.5f}, false)));
  Bumper* bumper = level->gameObject().Find("Bumper")->GetComponent<Bumper>();
  int collisions = 0;
  UnitAt(0).GetUnitCollisionHandler()->WasCollised += Delegate<>::Keyed(&collisions, [&] { ++collisions; });
  Draw({{0, -6, 0}, {0, 6, 0}});
  Seconds(2.5f);
  // Exactly one hit although the character spends many frames crossing the box: a contact is
  // reported once, not in every step.
  ASSERT_EQ(bumper->hits.size(), 1u);
  EXPECT_NEAR(bumper->hits[0].y, -0.95f, 0.5f) << "given the character's position";
  EXPECT_EQ(collisions, 0);
  EXPECT_EQ(outcomes.complete, 1);
}

TEST_F(ContactTest, AnObstacleReactsFirstThenStopsTheCharacter) {
  Watch(Load(LevelText().Dog("Male", 0, -6).Home("Male", 0, 6), BumperAt({0, 0, -0.5f}, true)));
  Bumper* bumper = level->gameObject().Find("Bumper")->GetComponent<Bumper>();
  std::vector<std::string> order;
  // Looks at the bumper at the moment the unit reports. Had the unit come first, hits would still
  // be empty and the entry would read "unit". A single entry also shows that the unit reported
  // only once.
  UnitAt(0).WasCollision += Delegate<>::Keyed(&order, [&] { order.push_back(bumper->hits.empty() ? "unit" : "bumper,unit"); });
  Draw({{0, -6, 0}, {0, 6, 0}});
  Seconds(2.5f);
  EXPECT_THAT(order, ::testing::ElementsAre("bumper,unit"));
  EXPECT_EQ(outcomes.fail, 1);
  EXPECT_EQ(outcomes.complete, 0);
  EXPECT_LT(UnitAt(0).transform().position().y, 0) << "stopped at the obstacle";
}

TEST_F(ContactTest, ACollisionAfterTheWinStopsEverythingButRaisesNothing) {
  Watch(Load(LevelText().Dog("Male", -3, -6).Home("Male", -3, 6)));
  Draw({{-3, -6, 0}, {-3, 6, 0}});
  // 110 frames at 0.02 s each, enough for the walk to finish; the check that follows stops the
  // test if it has not.
  Seconds(2.2f);
  ASSERT_EQ(outcomes.complete, 1);

  // Something runs into the waiting character: its contact box is still on.
  GameObject& thing = GameObject::Create("Late", &level->gameObject());
  // Starts 3 units to the side of the waiting character, so nothing touches until the counter
  // below is in place.
  thing.transform().SetPosition({0, 6, -0.5f});
  thing.AddComponent<BoxCollider>();
  thing.AddComponent<Bumper>(true);
  // Subscribed after the win, so the stop that belongs to the arrival is not counted.
  int stops = 0;
  UnitAt(0).StoppedMovement += Delegate<>::Keyed(&stops, [&] { ++stops; });
  thing.transform().SetPosition({-3, 6, -0.5f});
  Frames(2);
  EXPECT_EQ(thing.GetComponent<Bumper>()->hits.size(), 1u);
  EXPECT_GE(stops, 1);
  EXPECT_EQ(outcomes.fail, 0);
  EXPECT_EQ(outcomes.complete, 1);
}

TEST_F(ContactTest, BeforeTheWalkNothingTouches) {
  // Two dogs side by side, their picking boxes overlapping: no contact until they walk.
  Watch(Load(LevelText().Dog("Male", -0.6f, -6).Dog("Male", 0.6f, -6).Home("Male", -3, 6).Home("Male", 3, 6)));
  Seconds(1);
  EXPECT_EQ(outcomes.fail, 0);
  // A character has two boxes: the picking box takes the finger before the walk, while the contact
  // box stays off. That is why overlapping neighbours do no harm here.
  EXPECT_FALSE(UnitAt(0).GetUnitCollisionHandler()->ContactCollider()->enabled());
  EXPECT_TRUE(UnitAt(0).GetUnitCollisionHandler()->PickingCollider()->enabled());
}

}  // namespace
}  // namespace woffin::testing
