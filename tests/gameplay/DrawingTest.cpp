// Presses and releases through the real input pipeline: which lines are accepted, which are
// thrown away, and when the walk starts.

#include <gmock/gmock.h>

#include "GameplayFixture.h"
#include "level_content/Enemy.h"
#include "level_content/EnemyMovement.h"
#include "level_content/Guide.h"
#include "platform/physics/Collider.h"

namespace woffin::testing {
namespace {

using DrawingTest = GameplayFixture;

// Straight below the home at the same x, so the line between them is 12 units long; at 0.2 units a
// step the finger needs about 60 frames.
const Vector3 kDog{-3, -6, 0};
const Vector3 kHome{-3, 6, 0};

struct GenderCase {
  const char* dog;
  const char* home;
  bool accepted;
};

// GameplayFixture already derives from ::testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class GenderRuleTest : public GameplayFixture, public ::testing::WithParamInterface<GenderCase> {};

TEST_P(GenderRuleTest, ReleaseOverAFreeHomeAcceptsByGenderName) {
  const GenderCase c = GetParam();
  // A second dog keeps the walk from starting, so the accepted line stays visible as such.
  Load(LevelText().Dog(c.dog, kDog.x, kDog.y).Dog("Male", 3, -6).Home(c.home, kHome.x, kHome.y));
  Draw({kDog, kHome});

  Unit& unit = UnitAt(0);
  // The unit, the home and the link between them must agree: a refused line may leave no trace in
  // any of the three.
  EXPECT_EQ(unit.PathAlreadyExist(), c.accepted);
  EXPECT_EQ(HomeAt(0).isLined, c.accepted);
  EXPECT_EQ(unit.CurrentToilet() != nullptr, c.accepted);
  // Holds for both results: the release ends the selection whether or not the line was accepted.
  EXPECT_EQ(Controller().SelectedUnit(), nullptr);
  Frames(1);  // thrown-away lines go at the end of the frame
  EXPECT_EQ(Lines().size(), c.accepted ? 1u : 0u);
  if (c.accepted) {
    EXPECT_FALSE(Lines()[0]->enabled()) << "an accepted line no longer follows the finger";
  }
}

// Equal names match and a "Universal" home takes either; the last two rows are the mismatches, one
// in each direction.
INSTANTIATE_TEST_SUITE_P(Genders, GenderRuleTest,
                         ::testing::Values(GenderCase{"Male", "Male", true}, GenderCase{"Female", "Female", true},
                                           GenderCase{"Male", "Universal", true},
                                           GenderCase{"Female", "Universal", true},
                                           GenderCase{"Male", "Female", false}, GenderCase{"Female", "Male", false}));

TEST_F(DrawingTest, ATakenHomeRefusesTheSecondLine) {
  // The third dog never gets a line, so the walk cannot start and the first line stays in place
  // for the checks.
  Load(LevelText().Dog("Male", -3, -6).Dog("Male", 3, -6).Dog("Female", 0, -8).Home("Male", 0, 6));
  Draw({{-3, -6, 0}, {0, 6, 0}});
  ASSERT_TRUE(HomeAt(0).isLined);
  Draw({{3, -6, 0}, {0, 6, 0}});
  EXPECT_TRUE(UnitAt(0).PathAlreadyExist());
  EXPECT_FALSE(UnitAt(1).PathAlreadyExist());
  // The refused line is removed only at the end of a frame, so counting sooner could still find
  // two.
  Frames(1);
  EXPECT_EQ(Lines().size(), 1u);
}

TEST_F(DrawingTest, ALineCutByABarrierIsThrownAwayOverAMatchingHome) {
  Load(LevelText().Dog("Male", 0, -6).Home("Male", 0, 6).Barrier(0, 0, 6, 0.8f));
  // Spelt out instead of using Draw, so that the barrier flag can be checked while the finger is
  // still down.
  Press({0, -6, 0});
  MoveTo({0, -6, 0}, {0, 6, 0});
  // Shows that the barrier had already cut the line before the release; otherwise the refusal
  // could have some other cause.
  ASSERT_TRUE(UnitAt(0).IsBeyondBarrierDrawMode());
  Release({0, 6, 0});
  EXPECT_FALSE(UnitAt(0).PathAlreadyExist());
  EXPECT_FALSE(HomeAt(0).isLined);
}

TEST_F(DrawingTest, AHomeBehindACharacterIsNotUnderTheFinger) {
  // The second dog stands in front of the home, nearer to the camera.
  Load(LevelText().Dog("Male", -3, -6).Dog("Female", 0, 6).Home("Male", 0, 6));
  Draw({{-3, -6, 0}, {0, 6, 0}});
  EXPECT_FALSE(UnitAt(0).PathAlreadyExist());
  EXPECT_FALSE(HomeAt(0).isLined);
}

TEST_F(DrawingTest, APressOnACharacterWithALineMakesNoLine) {
  Load(LevelText().Dog("Male", -3, -6).Dog("Male", 3, -6).Home("Male", -3, 6).Home("Male", 3, 6));
  Draw({{-3, -6, 0}, {-3, 6, 0}});
  ASSERT_TRUE(UnitAt(0).PathAlreadyExist());
  // Kept to compare by address later: the character must still hold this very line, not a new one
  // that looks the same.
  Line* accepted = UnitAt(0).LinePath();

  Press({-3, -6, 0});
  EXPECT_EQ(Controller().SelectedUnit(), nullptr);
  EXPECT_EQ(Lines().size(), 1u);
  // Released over a free, matching home, so the only thing that prevents a second match is that
  // the press selected nobody.
  Release({3, 6, 0});
  EXPECT_EQ(UnitAt(0).LinePath(), accepted);
  EXPECT_FALSE(HomeAt(1).isLined);
}

TEST_F(DrawingTest, APressOnEmptyGroundThenAReleaseOverAHomeChangesNothing) {
  Load(LevelText().Dog("Male", -3, -6).Home("Male", -3, 6));
  Press({2, -2, 0});
  EXPECT_EQ(Controller().SelectedUnit(), nullptr);
  Release({-3, 6, 0});
  EXPECT_FALSE(HomeAt(0).isLined);
  EXPECT_TRUE(Lines().empty());
}

TEST_F(DrawingTest, AReleaseOverNothingThrowsTheLineAway) {
  Load(LevelText().Dog("Male", -3, -6).Home("Male", -3, 6));
  Draw({{-3, -6, 0}, {2, 0, 0}});
  EXPECT_FALSE(UnitAt(0).PathAlreadyExist());
  Frames(1);
  EXPECT_TRUE(Lines().empty());
}

TEST_F(DrawingTest, StartingALineSwitchesTheTutorialHandOff) {
  Load(LevelText().Dog("Male", -3, -6).Home("Male", -3, 6).Hint({{-3, -6}, {-3, 6}}).GuidesOnStart(true));
  GameObject* hand = level->Guides()[0]->gameObject().Find("Hand");
  ASSERT_NE(hand, nullptr);
  hand->SetActive(true);  // as the guide shows it at the end of its trail
  // The press alone must do it; no drag or release follows.
  Press({-3, -6, 0});
  EXPECT_FALSE(hand->activeSelf());
}

// Records the start of the walk: each character's start with the contact colliders switched on
// at that moment, then the hazard's start.
TEST_F(DrawingTest, TheLastAcceptedLineStartsEveryCharacterThenEveryHazard) {
  Load(LevelText()
           .Dog("Male", -3.5f, -6)
           .Dog("Female", 0, -6)
           .Dog("Male", 3.5f, -6)
           .Home("Male", -3.5f, 6)
           .Home("Female", 0, 6)
           .Home("Male", 3.5f, 6, "Cabine"),
       [](GameObject& root) {
         GameObject& go = GameObject::Create("Enemy", &root);
         go.transform().SetLocalPosition({5, 9, 0});
         // Added before the Enemy so that it can be handed over on the next line. The object
         // stands at (5, 9), clear of all three paths.
         auto& movement = go.AddComponent<EnemyMovement>();
         go.AddComponent<Enemy>().SetEnemyMovement(&movement);
       });
  std::vector<std::string> journal;
  // One digit per character in the order of Units(), read when called: "100" means only the first
  // contact collider is on.
  auto collidersOn = [this] {
    std::string on;
    for (const Ref<Unit>& u : *level->Units()) on += u->GetUnitCollisionHandler()->ContactCollider()->enabled() ? '1' : '0';
    return on;
  };
  for (std::size_t i = 0; i < 3; ++i)
    UnitAt(i).StartedMovement += Delegate<>::Keyed(&journal, [&, i] {
      // The index is captured by value since the loop variable is gone when the event fires; the
      // journal and the helper outlive the drawing, so references will do.
      journal.push_back("unit" + std::to_string(i) + " " + collidersOn());
    });
  ASSERT_EQ(level->Enemies()->size(), 1u);
  // The list holds enemies by a more general type, hence the cast. On a reference it throws for a
  // wrong type and does not yield null.
  dynamic_cast<Enemy&>(*(*level->Enemies())[0]).GetEnemyMovement()->StartedMovement +=
      Delegate<>::Keyed(&journal, [&] { journal.push_back("enemy " + collidersOn()); });

  Draw({{-3.5f, -6, 0}, {-3.5f, 6, 0}});
  Draw({{0, -6, 0}, {0, 6, 0}});
  EXPECT_TRUE(journal.empty()) << "two lines of three start nothing";
  Draw({{3.5f, -6, 0}, {3.5f, 6, 0}});
  // Each character announces its start before its own contact collider goes on, and that happens
  // before the next one starts: unit1 sees "100", unit2 "110". The hazard comes last and finds all
  // three on, so changing the order of these steps breaks this line.
  EXPECT_THAT(journal, ::testing::ElementsAre("unit0 000", "unit1 100", "unit2 110", "enemy 111"));
}

}  // namespace
}  // namespace woffin::testing
