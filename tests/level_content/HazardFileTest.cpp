// Level files with hazards and props: what the loader refuses, naming the field, and the values
// it carries into the level.

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

#include "LevelContentFixture.h"
#include "level_content/Bee.h"
#include "level_content/Car.h"
#include "level_content/CoinBlock.h"
#include "level_content/DetectorUnits.h"
#include "level_content/Enemy.h"
#include "level_content/Gates.h"
#include "level_content/Rock.h"
#include "level_content/Wall.h"
#include "drivers/LevelAutoplay.h"
#include "level_file/LevelCatalogue.h"
#include "platform/assets/AssetsDirectory.h"

namespace woffin::testing {
namespace {

// The dog and the home take entries 0 and 1 of the file's object list, so the object under test is
// objects[2], the index the refusal test expects in its messages. Adding anything before it would
// break every case.
std::string WithObject(const std::string& object) {
  return LevelText().Dog("Male", 0, -6).Home("Male", 0, 6).Object(object).Text();
}

// One faulty object and the complaint it must cause. Each object should hold a single fault, or
// the expected message would depend on the order in which the loader checks fields.
struct RefusalCase {
  std::string object;
  std::string message;  // expected after "bad.json: objects[2]."
};

// Needs no level fixture, since the text goes to the parser and no level is built.
class HazardRefusalTest : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(HazardRefusalTest, NamesTheFileAndTheField) {
  // The second argument is just the name to quote in the error; the level text itself comes from
  // memory.
  const LevelLoadResult result = ParseLevelText(WithObject(GetParam().object), "bad.json");
  // Stops here if the text was accepted, as there would be no refusal message to compare.
  ASSERT_FALSE(result);
  // A substring match lets a case give only the start of a message: the one for "purple" ends
  // before the list of permitted colours, so that list can grow without touching the test.
  EXPECT_THAT(result.error, ::testing::HasSubstr("bad.json: objects[2]." + GetParam().message));
}

// Covers missing, unknown, mistyped and out-of-range fields, at the top level and nested. Limits
// are tested just outside or well outside: a Bee duration of 0 falls below 0.1, and an end at y =
// 12 leaves the field. A size pair is refused as a whole: [0, 0.5] has one bad part, yet the
// message names both limits as pairs. A Car duration must be whole, while a Bee may have 1.5.
INSTANTIATE_TEST_SUITE_P(
    NewFields, HazardRefusalTest,
    ::testing::Values(
        RefusalCase{R"({"Enemy": {"speed": 1}})", "Enemy.position: missing"},
        RefusalCase{R"({"Enemy": {"position": [0, 0], "speed": 0}})", "Enemy.speed: must be between 0.1 and 20, found 0"},
        RefusalCase{R"({"Enemy": {"position": [0, 0], "delaytime": -1}})", "Enemy.delaytime: must be between 0 and 60, found -1"},
        RefusalCase{R"({"Enemy": {"position": [0, 0], "detector": {"position": [0, 0], "radius": "big"}}})",
                    "Enemy.detector.radius: expected a number, found a string"},
        RefusalCase{R"({"Enemy": {"position": [0, 0], "detector": {"position": [0, 0], "range": 2}}})",
                    "Enemy.detector.range: unknown field"},
        RefusalCase{R"({"Enemy": {"position": [0, 0], "detector": {"position": [9, 0]}}})",
                    "Enemy.detector.position: lies outside the play field"},
        RefusalCase{R"({"Bee": {"position": [0, 0], "duration": 2}})", "Bee.end: missing"},
        RefusalCase{R"({"Bee": {"position": [0, 0], "end": [0, 12], "duration": 2}})", "Bee.end: lies outside the play field"},
        RefusalCase{R"({"Bee": {"position": [0, 0], "end": [1, 0], "duration": 0}})", "Bee.duration: must be between 0.1 and 600, found 0"},
        RefusalCase{R"({"Car": {"position": [0, 0], "end": [1, 0], "duration": 2.5}})", "Car.duration: must be a whole number"},
        RefusalCase{R"({"Car": {"position": [0, 0], "end": [1, 0], "duration": 2, "speed": 1}})", "Car.speed: unknown field"},
        RefusalCase{R"({"Rock": {"position": [0, 0], "size": -1}})", "Rock.size: must be between 0.2 and 5, found -1"},
        RefusalCase{R"({"Gates": {"color": "purple", "gate": {"position": [0, 0], "size": [2, 0.5]}, "lever": {"position": [1, 1]}}})",
                    "Gates.color: \"purple\" is not one of"},
        RefusalCase{R"({"Gates": {"color": "red", "gate": {"position": [0, 0], "size": [0, 0.5]}, "lever": {"position": [1, 1]}}})",
                    "Gates.gate.size: must be between [0.1, 0.1] and [20, 20]"},
        RefusalCase{R"({"Gates": {"color": "red", "gate": {"position": [0, 0], "size": [2, 0.5]}, "lever": {}}})",
                    "Gates.lever.position: missing"},
        RefusalCase{R"({"Gates": {"color": "red", "gate": {"position": [0, 0], "size": [2, 0.5]}}})", "Gates.lever: missing"},
        RefusalCase{R"({"Wall": {"position": [0, 0]}})", "Wall.size: missing"},
        RefusalCase{R"({"CoinBlock": {"position": [0, 0], "coins": 5}})", "CoinBlock.coins: unknown field"}));

class HazardBuildTest : public LevelContentFixture {};

TEST_F(HazardBuildTest, TheLevelCarriesEveryValueOfTheFile) {
  // The first enemy sets every field to a value unlike the default, so a dropped field shows up.
  // The second gives only its position and thereby exposes the defaults: speed 1, delay 0 and a
  // watch of radius 2 on the enemy itself. Values such as 2.5 and 0.5 are exact in binary, which
  // is why plain equality works on them.
  LoadContent(LevelText()
                  .Dog("Male", 0, -6)
                  .Home("Male", 0, 6)
                  .Object(R"({"Enemy": {"position": [3, 3], "speed": 2.5, "delaytime": 0.5, "detector": {"position": [-2, 1], "radius": 1.5}}})")
                  .Object(R"({"Enemy": {"position": [-3, 3]}})")
                  .Object(R"({"Bee": {"position": [-4, -2], "end": [4, -2], "duration": 1.5}})")
                  .Object(R"({"Car": {"position": [4, 4], "end": [-4, 4], "duration": 4}})")
                  .Object(R"({"Rock": {"position": [2, -4], "size": 1.5}})")
                  .Object(R"({"Gates": {"color": "blue", "gate": {"position": [0, 2], "size": [3, 0.6], "rotation": 90}, "lever": {"position": [-3, -5]}}})")
                  .Object(R"({"Wall": {"position": [-3, -4], "size": [2, 0.5]}})")
                  .Object(R"({"CoinBlock": {"position": [1, -1]}})"));
  Frames(1);
  ASSERT_EQ(level->Enemies()->size(), 2u) << "the level gathers both enemies";
  // Relies on the level listing enemies in file order; the one at [3, 3] comes first.
  EnemyMovement& first = *dynamic_cast<Enemy&>(*(*level->Enemies())[0]).GetEnemyMovement();
  EXPECT_EQ(first.Speed(), 2.5f);
  EXPECT_EQ(first.delaytime, 0.5f);
  EXPECT_EQ(first.delayt, 0.5f) << "the countdown copy is taken when the mover is created";
  EnemyMovement& second = *dynamic_cast<Enemy&>(*(*level->Enemies())[1]).GetEnemyMovement();
  EXPECT_EQ(second.Speed(), 1);
  EXPECT_EQ(second.delaytime, 0);

  // The watches are expected in the order of their enemies, so index 0 belongs to the enemy at [3,
  // 3].
  std::vector<DetectorUnits*> watches = level->gameObject().GetComponentsInChildren<DetectorUnits>(true);
  ASSERT_EQ(watches.size(), 2u);
  // A detector's position is in field coordinates, not an offset from its enemy: [-2, 1] stays
  // (-2, 1) although the enemy stands at (3, 3). An offset would have given (1, 4).
  EXPECT_THAT(watches[0]->transform().position(), Near(Vector3{-2, 1, -1.25f}));
  EXPECT_EQ(watches[0]->Radius(), 1.5f);
  EXPECT_THAT(watches[1]->transform().position(), Near(Vector3{-3, 3, -1.25f})) << "without a detector, on the enemy";
  EXPECT_EQ(watches[1]->Radius(), 2);

  Bee& bee = Find<Bee>();
  EXPECT_EQ(bee.Duration(), 1.5f);
  // The end is likewise a place on the field. Taken as an offset from the start at (-4, -2) it
  // would land on (0, -4).
  EXPECT_THAT(bee.gameObject().Find("EndPoint")->transform().position(), Near(Vector3{4, -2, 0}));
  Car& car = Find<Car>();
  EXPECT_EQ(car.Duration(), 4);
  EXPECT_THAT(car.EndPosition(), Near(Vector3{-4, 4, 0}));
  EXPECT_TRUE(car.gameObject().GetComponent<SpriteRenderer>()->flipX()) << "a car driving left faces left";
  Gates& pair = Find<Gates>();
  EXPECT_EQ(pair.Color(), ColorType::blue);
  EXPECT_THAT(pair.GetGate()->transform().position(), Near(Vector3{0, 2, 0}));
  // The angle is compared with a tolerance, since reading it back as Euler angles may cost some
  // precision.
  EXPECT_NEAR(pair.GetGate()->transform().localEulerAngles().z, 90, 1e-3f);
  EXPECT_THAT(pair.GetLever()->transform().position(), Near(Vector3{-3, -5, 0}));
  EXPECT_TRUE(pair.GetLever()->LeverCollider()->isTrigger());
  EXPECT_THAT(Find<Rock>().transform().position(), Near(Vector3{2, -4, 0}));
  EXPECT_THAT(Find<Wall>().transform().position(), Near(Vector3{-3, -4, 0}));
  EXPECT_THAT(Find<CoinBlock>().transform().position(), Near(Vector3{1, -1, 0}));
}

TEST(StraightLineTest, ALevelWonByStraightLinesIsFoundAndOneThatNeedsABendIsNot) {
  // The level player reads files, so the two levels are written to a temporary directory that is
  // removed at the end.
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / "woffin_straight_test";
  std::filesystem::create_directories(dir);
  auto write = [&](const char* name, const LevelText& text) {
    const std::string path = (dir / name).string();
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before its path is handed to the player.
    std::ofstream(path) << text.Text();
    return path;
  };
  // Two dogs and two homes that take either: crossing straight lines collide, so only the
  // pairing without a crossing wins; it is found.
  const std::string easy = write("easy.json", LevelText()
                                                  .Dog("Male", -3, -6)
                                                  .Dog("Male", 3, -6)
                                                  .Home("Male", -3, 6)
                                                  .Home("Male", 3, 6)
                                                  .Hint({{-3, -6}, {3, 6}})
                                                  .Hint({{3, -6}, {0, 6.5f}, {-3, 6}}));
  // The straight line from (0, -6) to (0, 6) runs through the rock at (0, 0); the hint goes round
  // it by way of (2.5, 0).
  const std::string rock = write("rock.json", LevelText()
                                                  .Dog("Male", 0, -6)
                                                  .Home("Male", 0, 6)
                                                  .Object(R"({"Rock": {"position": [0, 0]}})")
                                                  .Hint({{0, -6}, {2.5f, 0}, {0, 6}}));
  EXPECT_TRUE(PlayLevelByStraightLines(easy).won);
  // Shows that the rock level can be won at all, so the straight-line loss below is down to the
  // missing bend.
  EXPECT_TRUE(PlayLevelByHints(rock).won);
  const LevelPlayOutcome straight = PlayLevelByStraightLines(rock);
  EXPECT_FALSE(straight.won) << straight.detail;
  std::filesystem::remove_all(dir);
}

TEST(StraightLineTest, FromTheSixthShippedLevelOnNoneIsWonByStraightLines) {
  std::string error;
  const auto catalogue = ReadLevelCatalogue(CataloguePath(AssetsDirectory()), error);
  ASSERT_TRUE(catalogue) << error;
  // Points into the catalogue, which must outlive it; nothing is copied.
  const std::vector<std::string>* levels = &catalogue->normal;
  // Guarantees that the loop below plays at least one level. With a shorter catalogue it would run
  // zero times and the test would pass without checking anything.
  ASSERT_GE(levels->size(), static_cast<std::size_t>(kFirstLevelNeedingBends));
  // The constant counts levels from 1 and the vector from 0, hence the minus one: the sixth level
  // is index 5.
  for (std::size_t i = kFirstLevelNeedingBends - 1; i < levels->size(); ++i) {
    const LevelPlayOutcome outcome = PlayLevelByStraightLines((*levels)[i]);
    // Does not stop at the first failure, so a single run lists every level that straight lines
    // can win.
    EXPECT_FALSE(outcome.won) << (*levels)[i] << ": " << outcome.detail;
  }
}

}  // namespace
}  // namespace woffin::testing
