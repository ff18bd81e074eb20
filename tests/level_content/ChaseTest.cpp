// The chasing enemy: it locks on to the first dog its watch finds and roars, switches on
// delaytime after the walk starts, moves only after delaytime a second time, follows its target
// and stops when the target gets home.

#include <gmock/gmock.h>

#include "LevelContentFixture.h"
#include "level_content/DetectorUnits.h"
#include "level_content/Enemy.h"
#include "level_content/EnemyMovement.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/render/Animator.h"
#include "platform/render/SkeletonAnimation.h"
#include "services/TrackingClass.h"

namespace woffin::testing {
namespace {

// Builds one Enemy object of the level JSON. The watch gets its own position in field coordinates,
// so a test can put it on a dog far from the enemy. Mind the argument order: delay comes third and
// speed last, with 1 as its default. The closing braces end the detector, the Enemy and the object
// in turn.
std::string EnemyAt(float x, float y, float delay, Vector2 watch, float radius, float speed = 1) {
  std::ostringstream out;
  out << R"({"Enemy": {"position": )" << LevelText::Point(x, y) << ", \"speed\": " << speed << ", \"delaytime\": " << delay
      << R"(, "detector": {"position": )" << LevelText::Point(watch.x, watch.y) << ", \"radius\": " << radius << "}}}";
  return out.str();
}

class ChaseTest : public LevelContentFixture {
 protected:
  // Needs a loaded level with at least one enemy. The cast is to a reference, so an entry of
  // another type throws instead of yielding null.
  Enemy& TheEnemy() { return dynamic_cast<Enemy&>(*(*level->Enemies())[0]); }
  EnemyMovement& Mover() { return *TheEnemy().GetEnemyMovement(); }
  // Reads the animation switch, not motion: an enemy without a target has it on while standing
  // still.
  bool Running() { return TheEnemy().gameObject().Find("Visual")->GetComponent<Animator>()->GetBool("Run"); }
  Vector3 EnemyPosition() { return TheEnemy().transform().position(); }
  // Draws the dog's line and returns once the walk has started.
  void Walk(Vector3 from, Vector3 to) {
    bool started = false;
    // Listens before the line is drawn, because the last line starts the walk inside Draw. Dogs
    // are taken in file order, so the n-th call must draw the n-th dog's line.
    UnitAt(walking_).StartedMovement += Delegate<>::Keyed(&started, [&] { started = true; });
    Draw({from, to});
    ++walking_;
    // The start is demanded only once every dog has its line. With two dogs the first call passes
    // as 1 < 2, while the second has 2 < 2 false and so needs started to be true.
    ASSERT_TRUE(walking_ < level->Units()->size() || started);
  }
  // Lines drawn so far, which is also the index of the next dog. Each test gets a new fixture, so
  // it begins at 0.
  std::size_t walking_ = 0;
};

TEST_F(ChaseTest, WithNoDelayItRoarsOnTheFirstFrameAndChasesAsSoonAsTheDogsWalk) {
  // The watch is centred on the dog at (-3, -6), so the very first look finds it, although the
  // enemy stands 6 units to the right.
  LoadContent(LevelText().Dog("Male", -3, -6).Home("Male", -3, 6).Object(EnemyAt(3, -6, 0, {-3, -6}, 1)));
  Frames(1);
  EXPECT_EQ(Find<DetectorUnits>().TargetUnit(), &UnitAt(0));
  EXPECT_EQ(audio.Count("play roar"), 1);
  EXPECT_FALSE(Find<DetectorUnits>().enabled()) << "the watch switches off for good";
  EXPECT_FALSE(Running()) << "idle until the dogs walk";

  const Vector3 start = EnemyPosition();
  // With a delay of 0 no countdown can explain the stillness here; the walk not having begun is
  // what holds the enemy back.
  Frames(30);
  EXPECT_EQ(EnemyPosition(), start) << "no motion while lines are drawn";
  Walk({-3, -6, 0}, {-3, 6, 0});
  Frames(2);
  EXPECT_TRUE(Running());
  EXPECT_LT(EnemyPosition().x, start.x) << "moving towards the dog";
  EXPECT_EQ(EnemyPosition().z, start.z) << "at its own depth";
  EXPECT_EQ(audio.Count("play roar"), 1) << "one roar";
}

TEST_F(ChaseTest, WithOneSecondDelayItRunsAfterOneSecondAndMovesAfterTwo) {
  LoadContent(LevelText().Dog("Male", -3, -6).Home("Male", -3, 6).Object(EnemyAt(4, 8, 1, {-3, -6}, 1)));
  Frames(1);
  // The line is 12 units long, so at 4 units a second it lasts 3 s, beyond the last check at about
  // 2.1 s.
  UnitAt(0).GetUnitMovement()->SetSpeed(4);  // still walking when the chase begins
  const Vector3 start = EnemyPosition();
  Walk({-3, -6, 0}, {-3, 6, 0});

  // The waits add up to 0.96, 1.04, 1.88 and 2.08 s after the start, which brackets the switch at
  // 1 s and the first step at 2 s with at least two frames to spare on either side.
  Seconds(0.96f);
  EXPECT_FALSE(Running());
  Seconds(0.08f);
  EXPECT_TRUE(Running()) << "switched on 1 s after the walk started";
  EXPECT_EQ(EnemyPosition(), start);
  Seconds(0.84f);
  EXPECT_EQ(EnemyPosition(), start) << "the countdown runs a second time before the first step";
  Seconds(0.2f);
  EXPECT_NE(EnemyPosition(), start) << "moving 2 s after the walk started";
  // Measured once the enemy is already moving, so the distance covers one whole frame of motion.
  const Vector3 a = EnemyPosition();
  Frames(1);
  EXPECT_NEAR(Vector3::Distance(a, EnemyPosition()), 1 * kFrame, 1e-4f) << "speed 1 unit per second";
}

TEST_F(ChaseTest, ItFollowsTheWalkingDogAndStopsWhenThatDogIsHome) {
  LoadContent(LevelText()
                  .Dog("Male", -3, -6)
                  .Dog("Male", 4, -6)
                  .Home("Male", -3, 6)
                  .Home("Male", 4, 6)
                  .Object(EnemyAt(-3, -8.5f, 0, {-3, -6}, 1, 3)));
  // The second dog starts 7 units from the watch's centre, well outside its radius of 1, so the
  // first is the sole candidate.
  Frames(1);
  ASSERT_EQ(Mover().Target(), &UnitAt(0));
  UnitAt(1).GetUnitMovement()->SetSpeed(4);  // the level is not won when the target gets home
  int stops = 0;
  // Subscribed before the walk and counted, not just flagged, so a second stop event would fail
  // the test too.
  Mover().StoppedMovement += Delegate<>::Keyed(&stops, [&] { ++stops; });
  Walk({-3, -6, 0}, {-3, 6, 0});
  Walk({4, -6, 0}, {4, 6, 0});

  // At speed 3 the enemy covers at most 3 units in this second; asking for more than 2 leaves room
  // for the first frames.
  Seconds(1);
  EXPECT_GT(EnemyPosition().y, -8.5f + 2) << "running after the dog, up the field";
  Seconds(1.1f);
  // An undecided level proves that the stop came from the target's arrival and not from the end of
  // the level.
  ASSERT_EQ(outcome, "");
  EXPECT_EQ(stops, 1) << "stopped when its target arrived";
  EXPECT_FALSE(Running());
  const Vector3 stoppedAt = EnemyPosition();
  Seconds(1);
  EXPECT_EQ(EnemyPosition(), stoppedAt);
}

TEST_F(ChaseTest, TwoDogsInTheWatchAtOnceTheFirstOneTheQueryReturnsIsChased) {
  LoadContent(LevelText()
                  .Dog("Male", -1, -6)
                  .Dog("Female", 1, -6)
                  .Home("Male", -3, 6)
                  .Home("Female", 3, 6)
                  .Object(EnemyAt(4, 8, 0, {0, -6}, 2)));
  // What the watch sees on its first frame, in the order the physics world reports it.
  Unit* first = nullptr;
  // Runs the query with the watch's own centre and radius before the first frame, so the test
  // needs no assumption about the order of the results. Colliders without a Unit are passed over.
  DetectorUnits& watch = Find<DetectorUnits>();
  for (Collider* c : Physics::OverlapSphere(watch.transform().position(), watch.Radius()))
    if ((first = c->gameObject().GetComponent<Unit>()) != nullptr) break;
  // Without this check a null first would match a null target, and the comparison below would pass
  // with no dog chased.
  ASSERT_NE(first, nullptr);
  Frames(1);
  EXPECT_EQ(Mover().Target(), first);
  EXPECT_EQ(audio.Count("play roar"), 1);
}

TEST_F(ChaseTest, AnEnemyThatFindsNoDogStandsStillRunningOnTheSpot) {
  // The watch sits on the enemy at (4, 8) with radius 1, and the dog's line along x = -3 stays 7
  // units away from it.
  LoadContent(LevelText().Dog("Male", -3, -6).Home("Male", -3, 6).Object(EnemyAt(4, 8, 0, {4, 8}, 1)));
  Frames(1);
  const Vector3 start = EnemyPosition();
  Walk({-3, -6, 0}, {-3, 6, 0});
  Seconds(1);
  EXPECT_EQ(Mover().Target(), nullptr);
  EXPECT_TRUE(Running());
  EXPECT_EQ(EnemyPosition(), start);
  // By now 2.5 s have passed since the walk began: a running enemy without a target does not keep
  // the dog from winning.
  Seconds(1.5f);
  EXPECT_EQ(outcome, "won");
}

TEST_F(ChaseTest, TheEnemyCatchingADogLosesTheLevelAndShowsTheRunThenIdleRig) {
  LoadContent(LevelText().Dog("Male", -3, -6).Home("Male", -3, 6).Object(EnemyAt(0, 0, 0, {-3, -6}, 1, 6)));
  Frames(1);
  SkeletonAnimation& rig = *TheEnemy().gameObject().Find("Visual")->GetComponent<SkeletonAnimation>();
  EXPECT_EQ(rig.state().GetCurrent(0)->animation, "idle");
  Walk({-3, -6, 0}, {-3, 6, 0});
  Frames(2);
  EXPECT_EQ(rig.state().GetCurrent(0)->animation, "run");
  // Ends with the frame that decides the level, or after 150 frames (3 s) at the latest, so a
  // missed catch fails below instead of hanging.
  for (int i = 0; i < 150 && outcome.empty(); ++i) Frames(1);
  EXPECT_EQ(outcome, "lost");
  EXPECT_EQ(TrackingClass::failreason, "hit_enermy");
  // The rig is checked one frame after the loss, which gives it time to change from run to idle.
  Frames(1);
  EXPECT_EQ(rig.state().GetCurrent(0)->animation, "idle");
}

}  // namespace
}  // namespace woffin::testing
