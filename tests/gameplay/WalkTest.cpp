// The walk: the path built from the line and the home, the fixed duration, facing the home,
// stopping, arrival and the walking sound and animations.

#include <gmock/gmock.h>

#include "GameplayFixture.h"
#include "gameplay/AnimatorConstants.h"
#include "gameplay/UnitAnimator.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/SkeletonAnimation.h"

namespace woffin::testing {
namespace {

using WalkTest = GameplayFixture;

// Yields the name of the animation on track 0, or an empty string when the track holds none, so a
// comparison fails with a readable value instead of dereferencing null.
std::string TrackZero(Unit& unit) {
  const TrackEntry* entry = unit.unitAnimator->Skeleton()->state().GetCurrent(0);
  return entry ? entry->animation : "";
}

// Picks the source by its clip, since a unit may carry several audio sources. Throwing when none
// matches ends the test with a clear reason; the reference stays owned by the unit's object.
AudioSource& WalkAudio(Unit& unit) {
  for (AudioSource* a : unit.gameObject().GetComponents<AudioSource>())
    if (a->clip() == "walk") return *a;
  throw std::logic_error("no walking sound");
}

TEST_F(WalkTest, ThePathIsTheLinesWalkingPointsThenTheHome) {
  // Two dogs but a single line: the walk starts once both have one, so the path is examined before
  // anybody moves.
  Load(LevelText().Dog("Male", -3, -6).Dog("Male", 3, -6).Home("Male", -3, 6).Home("Male", 3, 6));
  Draw({{-3, -6, 0}, {-1, 0, 0}, {-3, 6, 0}});
  Unit& unit = UnitAt(0);
  std::vector<Vector3> expected = unit.LinePath()->MovementPoints();
  expected.push_back(HomeAt(0).transform().position());
  EXPECT_EQ(unit.GetUnitMovement()->PointsList(), expected);
  // Rules out a trivial match: the stroke is given by three corners, so more than ten points means
  // the path holds points between them too.
  EXPECT_GT(expected.size(), 10u);
}

TEST_F(WalkTest, ShortAndLongPathsTakeTheSameFixedTime) {
  Load(LevelText().Dog("Male", -3, -6).Dog("Female", 3, 4).Home("Male", -3, 7).Home("Female", 3, 7));
  // -1 means not arrived yet; each handler overwrites its own entry with the engine time of
  // arrival.
  std::vector<double> reached(2, -1);
  // The index is captured by value because the handlers run long after the loop variable is gone,
  // while the vector is shared by reference.
  for (std::size_t i = 0; i < 2; ++i)
    UnitAt(i).GetUnitMovement()->IsReached += Delegate<>::Keyed(&reached, [&, i] { reached[i] = host.engine().time().time; });
  Draw({{-3, -6, 0}, {-3, 7, 0}});  // about 13 long
  Draw({{3, 4, 0}, {3, 7, 0}});     // about 3 long; starts the walk
  const double start = host.engine().time().time;
  Seconds(1.9f);
  EXPECT_EQ(reached, (std::vector<double>{-1, -1})) << "nobody is there before 2 s";
  Seconds(0.2f);
  // Stops here if the first dog never arrived, as the -1 would make the differences below
  // meaningless.
  ASSERT_GT(reached[0], 0);
  EXPECT_NEAR(reached[0] - start, 2.0, 0.05);
  EXPECT_NEAR(reached[1] - start, 2.0, 0.05);
  EXPECT_THAT(UnitAt(0).transform().position(), Near(HomeAt(0).transform().position()));
}

// The tie case: dog and home share x = 0, so there is no sideways direction to follow and the
// visual's x scale is expected to be -1, as for a home on the left.
TEST_F(WalkTest, ACharacterStraightBelowItsHomeFacesLeft) {
  Load(LevelText().Dog("Male", 0, -6).Home("Male", 0, 6));
  Draw({{0, -6, 0}, {0, 6, 0}});
  Transform& visual = UnitAt(0).transform().GetChild(0);
  Frames(2);
  EXPECT_EQ(visual.localScale(), (Vector3{-1, 1, 1}));
}

TEST_F(WalkTest, ACharacterFacesItsHomeEvenWhereThePathLeadsAway) {
  // Out to the right first, then back to a home on the left.
  Load(LevelText().Dog("Male", 0, -6).Home("Male", -3, 6));
  Draw({{0, -6, 0}, {4, -3, 0}, {4, 2, 0}, {-3, 6, 0}});
  Transform& visual = UnitAt(0).transform().GetChild(0);
  UnitMovement& movement = *UnitAt(0).GetUnitMovement();
  int updates = 0;
  // The cap of 200 updates keeps a walk that never ends from hanging the test.
  while (movement.IsWalking() && updates < 200) {
    Frames(1);
    ++updates;
    EXPECT_EQ(visual.localScale(), (Vector3{-1, 1, 1})) << "update " << updates;
  }
  // Without this, a walk that never began would skip the loop and pass with no facing checked.
  EXPECT_GT(updates, 50);
}

TEST_F(WalkTest, ACharacterLeftOfItsHomeFacesRight) {
  Load(LevelText().Dog("Female", -4, -6).Home("Female", 4, 6));
  Draw({{-4, -6, 0}, {4, 6, 0}});
  Frames(3);
  EXPECT_EQ(UnitAt(0).transform().GetChild(0).localScale(), (Vector3{1, 1, 1}));
}

TEST_F(WalkTest, StopMoveKillsTheWalkWithoutArriving) {
  Load(LevelText().Dog("Male", -3, -6).Home("Male", -3, 6));
  int reached = 0, stopped = 0;
  Unit& unit = UnitAt(0);
  unit.GetUnitMovement()->IsReached += Delegate<>::Keyed(&reached, [&] { ++reached; });
  unit.StoppedMovement += Delegate<>::Keyed(&stopped, [&] { ++stopped; });

  unit.StopMove();  // never started: only the event
  EXPECT_EQ(stopped, 1);

  Draw({{-3, -6, 0}, {-3, 6, 0}});
  Seconds(0.5f);
  ASSERT_TRUE(unit.GetUnitMovement()->IsWalking());
  const Vector3 where = unit.transform().position();
  unit.StopMove();
  // Longer than the whole two-second walk, so a walk that survived the stop would have arrived and
  // moved the dog by now.
  Seconds(3);
  EXPECT_EQ(stopped, 2);
  EXPECT_EQ(reached, 0);
  EXPECT_EQ(unit.transform().position(), where);
}

TEST_F(WalkTest, WalkingPlaysTheWalkAnimationAndSoundUntilStopped) {
  Load(LevelText().Dog("Male", -3, -6).Home("Male", -3, 6));
  Unit& unit = UnitAt(0);
  AudioSource& walk = WalkAudio(unit);
  EXPECT_EQ(TrackZero(unit), "idle");
  Draw({{-3, -6, 0}, {-3, 6, 0}});
  EXPECT_TRUE(walk.isPlaying());
  EXPECT_EQ(TrackZero(unit), "move");
  EXPECT_TRUE(unit.unitAnimator->GetAnimator()->GetBool(AnimatorConstants::Run));
  // Just past the two-second walk, so it is the arrival that silences the sound, before any call
  // to StopMove.
  Seconds(2.1f);
  EXPECT_FALSE(walk.isPlaying());
  // Read after the arrival so that only the extra StopMove is counted: it stops the source once
  // more, yet the clip has still been played only once.
  const std::size_t stops = walk.stopCount();
  unit.StopMove();  // a second stop changes nothing audible
  EXPECT_FALSE(walk.isPlaying());
  EXPECT_EQ(walk.stopCount(), stops + 1);
  EXPECT_EQ(walk.played().size(), 1u);
}

struct ArrivalCase {
  const char* type;
  const char* seated;      // animator parameter that becomes true
  const char* notSeated;   // the one that stays false
  // True expects ArrivedOnToilet once and ArrivedOnCabine not at all; false expects the reverse.
  bool toiletEvent;
};

class ArrivalTest : public GameplayFixture, public ::testing::WithParamInterface<ArrivalCase> {};

TEST_P(ArrivalTest, ArrivalCelebratesForTheHomesType) {
  const ArrivalCase c = GetParam();
  Load(LevelText().Dog("Female", -3, -6).Home("Female", -3, 6, c.type));
  Unit& unit = UnitAt(0);
  int toilet = 0, cabine = 0;
  unit.ArrivedOnToilet += Delegate<>::Keyed(&toilet, [&] { ++toilet; });
  unit.ArrivedOnCabine += Delegate<>::Keyed(&cabine, [&] { ++cabine; });
  Draw({{-3, -6, 0}, {-3, 6, 0}});
  Seconds(2.2f);
  EXPECT_EQ(toilet, c.toiletEvent ? 1 : 0);
  EXPECT_EQ(cabine, c.toiletEvent ? 0 : 1);
  EXPECT_TRUE(unit.unitAnimator->GetAnimator()->GetBool(c.seated));
  EXPECT_FALSE(unit.unitAnimator->GetAnimator()->GetBool(c.notSeated));
  EXPECT_EQ(TrackZero(unit), "win");
  EXPECT_EQ(unit.gameObject().Find("Confetti")->GetComponent<ParticleSystem>()->playCount(), 1);
}

// The two rows swap the animator parameters, so each one is checked both set and unset.
// ArrivedOnCabine here names an animator parameter, distinct from the unit's event of the same
// name.
INSTANTIATE_TEST_SUITE_P(Types, ArrivalTest,
                         ::testing::Values(ArrivalCase{"Toilet", "SitOnToilet", "ArrivedOnCabine", true},
                                           ArrivalCase{"Cabine", "ArrivedOnCabine", "SitOnToilet", false}));

TEST_F(WalkTest, AMissingHomeIsANullReference) {
  Load(LevelText().Dog("Male", -3, -6).Home("Male", -3, 6));
  EXPECT_THROW(UnitAt(0).InitMovementPath(nullptr), MissingReferenceError);
}

}  // namespace
}  // namespace woffin::testing
