// The level: gathering its characters and guides, counting arrivals, the celebration and the
// one outcome.

#include <gmock/gmock.h>

#include "GameplayFixture.h"
#include "level_content/Enemy.h"
#include "level_content/EnemyMovement.h"
#include "level_content/Guide.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/ParticleSystem.h"

namespace woffin::testing {
namespace {

using LevelTest = GameplayFixture;

// Three parallel lanes of 12 units at x -3.5, 0 and 3.5, each dog straight below a home of its own
// gender, so straight lines neither cross nor meet a wrong home.
LevelText ThreeDogs() {
  return LevelText()
      .Dog("Male", -3.5f, -6)
      .Dog("Female", 0, -6)
      .Dog("Male", 3.5f, -6)
      .Home("Male", -3.5f, 6)
      .Home("Female", 0, 6, "Cabine")
      .Home("Male", 3.5f, 6);
}

// Adds a hazard at (5, 9), away from the three lanes, so that tests can count how often it is
// stopped. The movement is added first because the Enemy is given a pointer to it.
LevelObjectBuilder AnEnemy() {
  return [](GameObject& root) {
    GameObject& go = GameObject::Create("Enemy", &root);
    go.transform().SetLocalPosition({5, 9, 0});
    auto& movement = go.AddComponent<EnemyMovement>();
    go.AddComponent<Enemy>().SetEnemyMovement(&movement);
  };
}

// The number of times this dog's confetti was started, which shows whether and how often it
// celebrated.
int Confetti(Unit& u) { return u.gameObject().Find("Confetti")->GetComponent<ParticleSystem>()->playCount(); }

TEST_F(LevelTest, CharactersAreGatheredInHierarchyOrderAndSharedWithTheController) {
  Load(ThreeDogs());
  ASSERT_EQ(level->Units()->size(), 3u);
  EXPECT_EQ(UnitAt(0).transform().position().x, -3.5f);
  EXPECT_EQ(UnitAt(1).Gender(), "Female");
  EXPECT_EQ(UnitAt(2).transform().position().x, 3.5f);
  for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(UnitAt(i).gameObject().parentObject(), &level->gameObject());
  // No line has been drawn yet, so the paths cannot be ready.
  EXPECT_FALSE(Controller().CheckReadyPathAllCharacters());
}

TEST_F(LevelTest, TheLastArrivalMakesEveryoneCelebrateAndWinsOnce) {
  Load(ThreeDogs(), AnEnemy());
  int complete = 0, fail = 0, enemyStops = 0;
  level->LevelComplete += Delegate<>::Keyed(&complete, [&] { ++complete; });
  level->LevelFail += Delegate<>::Keyed(&fail, [&] { ++fail; });
  // The list holds a base type, hence the cast; on a reference it throws if the entry is not an
  // Enemy.
  dynamic_cast<Enemy&>(*(*level->Enemies())[0]).GetEnemyMovement()->StoppedMovement += Delegate<>::Keyed(&enemyStops, [&] { ++enemyStops; });
  // Different walking times, so the arrivals come one by one.
  UnitAt(0).GetUnitMovement()->SetSpeed(1);
  UnitAt(1).GetUnitMovement()->SetSpeed(2);
  UnitAt(2).GetUnitMovement()->SetSpeed(3);

  Draw({{-3.5f, -6, 0}, {-3.5f, 6, 0}});
  Draw({{0, -6, 0}, {0, 6, 0}});
  Draw({{3.5f, -6, 0}, {3.5f, 6, 0}});
  // The smallest number arrives first, so the value given to SetSpeed acts as a walking time and
  // not as a velocity. After 2.3 s the dogs with 1 and 2 are home and the one with 3 is still on
  // its way; another second brings it in.
  Seconds(2.3f);
  EXPECT_EQ(level->ReachedIndex(), 2);
  EXPECT_FALSE(UnitAt(0).GetUnitMovement()->IsWalking()) << "the first two stand at their homes";
  EXPECT_FALSE(UnitAt(1).GetUnitMovement()->IsWalking());
  EXPECT_EQ(Confetti(UnitAt(0)) + Confetti(UnitAt(1)), 0) << "and wait for the last one";
  EXPECT_EQ(complete, 0);
  EXPECT_EQ(enemyStops, 0);

  Seconds(1);
  EXPECT_EQ(level->ReachedIndex(), 3);
  for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(Confetti(UnitAt(i)), 1) << i;
  // A win stops the hazard as well, once.
  EXPECT_EQ(enemyStops, 1);
  EXPECT_EQ(complete, 1);
  EXPECT_EQ(fail, 0);
  EXPECT_TRUE(level->EventAlreadyIsHappened());

  // A further collision would stop everything again but raise nothing.
  level->LoseLevel();
  EXPECT_EQ(fail, 0);
  EXPECT_EQ(enemyStops, 2);
}

TEST_F(LevelTest, ALossStopsEveryCharacterAndEveryHazardAndIsRaisedOnce) {
  Load(ThreeDogs(), AnEnemy());
  int fail = 0, enemyStops = 0;
  level->LevelFail += Delegate<>::Keyed(&fail, [&] { ++fail; });
  dynamic_cast<Enemy&>(*(*level->Enemies())[0]).GetEnemyMovement()->StoppedMovement += Delegate<>::Keyed(&enemyStops, [&] { ++enemyStops; });
  Draw({{-3.5f, -6, 0}, {-3.5f, 6, 0}});
  Draw({{0, -6, 0}, {0, 6, 0}});
  Draw({{3.5f, -6, 0}, {3.5f, 6, 0}});
  Seconds(0.5f);
  // Two dogs report a collision, as both sides of a crash would. Each report stops the hazard,
  // hence the two stops expected below, but the loss is raised for the first one only.
  UnitAt(1).WasCollision.Invoke();
  UnitAt(2).WasCollision.Invoke();
  for (std::size_t i = 0; i < 3; ++i) EXPECT_FALSE(UnitAt(i).GetUnitMovement()->IsWalking()) << i;
  EXPECT_EQ(fail, 1);
  EXPECT_EQ(enemyStops, 2);
  // Longer than a stopped walk could hide: a dog that was merely delayed would have time to go on
  // and be counted.
  Seconds(3);
  EXPECT_EQ(level->ReachedIndex(), 0) << "killed walks never arrive";
}

TEST_F(LevelTest, GuidesShowFromTheStartOnlyWhenTheLevelSaysSo) {
  const LevelText hidden = LevelText().Dog("Male", -3, -6).Home("Male", -3, 6).Hint({{-3, -6}, {-3, 6}});
  Load(hidden);
  ASSERT_EQ(level->Guides().size(), 1u);
  // The text does not mention guides on start, so hidden is the default of LevelText.
  EXPECT_FALSE(level->Guides()[0]->gameObject().activeSelf());
  level->ShowGuides();
  EXPECT_TRUE(level->Guides()[0]->gameObject().activeSelf());

  LevelText shown = hidden;
  // Loads a second level from the changed copy; level then refers to the new one, so its guide has
  // to be fetched again.
  Load(shown.GuidesOnStart(true));
  EXPECT_TRUE(level->Guides()[0]->gameObject().activeSelf());
}

TEST_F(LevelTest, AGuideKeepsItsPathFromTheDogToItsHome) {
  Load(LevelText().Dog("Male", -3, -6).Home("Male", 2, 6).Hint({{-3, -6}, {2, 6}}));
  const std::vector<Vector3> path = level->Guides()[0]->PathPositions();
  ASSERT_EQ(path.size(), 2u);
  // The hint gives x and y only; the guide puts its points at depth -0.05, the depth the drawn
  // lines have too.
  EXPECT_THAT(path[0], Near(Vector3{-3, -6, -0.05f}));
  EXPECT_THAT(path[1], Near(Vector3{2, 6, -0.05f}));
}

}  // namespace
}  // namespace woffin::testing
