// The level validator on small level files: what it refuses (each naming the file and the piece
// or the hints) and what it measures.

#include <filesystem>
#include <fstream>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "drivers/LevelValidator.h"
#include "level_file/LevelCatalogue.h"
#include "platform/assets/AssetsDirectory.h"
#include "support/LevelText.h"

namespace woffin::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

class LevelValidatorTest : public ::testing::Test {
 protected:
  void TearDown() override { std::filesystem::remove_all(dir_); }
  std::string Write(const std::string& name, const std::string& text) {
    std::filesystem::create_directories(dir_);
    const std::string path = (dir_ / name).string();
    std::ofstream(path) << text;
    return path;
  }
  // One dog walking straight up to its home, and `extra`.
  static LevelText Lane(const std::string& extra = "") {
    LevelText level;
    level.Dog("Male", 0, -6).Home("Male", 0, 3.5f).Hint({{0, -6}, {0, 3.5f}});
    if (!extra.empty()) level.Object(extra);
    return level;
  }
  std::filesystem::path dir_ = std::filesystem::temp_directory_path() / "woffin-validator-test";
};

struct MissCase {
  float rockX;      // a rock of size 1 (body 0.8 wide) beside the lane of a dog 0.9 wide
  bool refused;
};

class NearMissTest : public LevelValidatorTest, public ::testing::WithParamInterface<MissCase> {};

TEST_P(NearMissTest, AWalkPassingAnObstacleTooCloseIsRefused) {
  const std::string rock = "{\"Rock\": {\"position\": " + LevelText::Point(GetParam().rockX, -1) + ", \"size\": 1}}";
  const std::string file = Write("miss.json", Lane(rock).Text());
  const LevelVerdict verdict = ValidateLevel(file, 0);
  ASSERT_TRUE(verdict.difficulty) << ::testing::PrintToString(verdict.problems);
  EXPECT_NEAR(verdict.difficulty->nearestMiss, GetParam().rockX - 0.45f - 0.4f, 0.01f);
  EXPECT_EQ(verdict.ok, !GetParam().refused) << ::testing::PrintToString(verdict.problems);
  if (GetParam().refused) {
    EXPECT_THAT(verdict.problems, ElementsAre(HasSubstr(file + ": hints: the walk passes Rock 0.10 units away")));
  }
}

INSTANTIATE_TEST_SUITE_P(Gaps, NearMissTest,
                         ::testing::Values(MissCase{0.95f, true}, MissCase{1.06f, false}, MissCase{2.0f, false}));

TEST_F(LevelValidatorTest, NamesTheFileAndThePieceOfALayoutFault) {
  const std::string file = Write("high.json", LevelText()
                                                  .Dog("Male", 0, -6)
                                                  .Home("Male", 0, 5)
                                                  .Hint({{0, -6}, {0, 5}})
                                                  .Text());
  const LevelVerdict verdict = ValidateLevel(file, 0);
  EXPECT_FALSE(verdict.ok);
  EXPECT_THAT(verdict.problems, ElementsAre(file + ": objects[1].ToiletEditor: leaves the play area (top at y 7.10 > 6.40 "
                                                   "(the overlay's band))"));
  EXPECT_TRUE(verdict.difficulty) << "the hints still win it";
}

TEST_F(LevelValidatorTest, FromTheSixthNormalLevelOnStraightLinesMustNotWin) {
  const std::string file = Write("easy.json", Lane().Text());
  EXPECT_TRUE(ValidateLevel(file, 5).ok);
  const LevelVerdict sixth = ValidateLevel(file, 6);
  EXPECT_THAT(sixth.problems, ElementsAre(HasSubstr(file + ": too easy: level 6 is won by straight lines")));
}

TEST_F(LevelValidatorTest, AFileThatDoesNotReadOrWinSaysWhy) {
  const std::string broken = Write("broken.json", Lane("{\"Rock\": {\"position\": [0, 0], \"size\": 9}}").Text());
  EXPECT_THAT(ValidateLevel(broken, 0).problems,
              ElementsAre(broken + ": objects[3].Rock.size: must be between 0.2 and 5, found 9"));
  const std::string blocked = Write("blocked.json", Lane("{\"Rock\": {\"position\": [0, -1]}}").Text());
  const LevelVerdict lost = ValidateLevel(blocked, 0);
  EXPECT_FALSE(lost.difficulty);
  EXPECT_THAT(lost.problems, ElementsAre(HasSubstr(blocked + ": hints: collision: Unit Male ran into Rock")));
}

TEST(ShippedLevelValidationTest, EveryCatalogueLevelPassesTheValidator) {
  std::string error;
  const auto catalogue = ReadLevelCatalogue(CataloguePath(AssetsDirectory()), error);
  ASSERT_TRUE(catalogue) << error;
  for (std::size_t i = 0; i < catalogue->normal.size(); ++i) {
    const LevelVerdict verdict = ValidateLevel(catalogue->normal[i], static_cast<int>(i) + 1);
    EXPECT_TRUE(verdict.ok) << ::testing::PrintToString(verdict.problems);
  }
  for (const std::string& bonus : catalogue->bonus) {
    const LevelVerdict verdict = ValidateLevel(bonus, 0);
    EXPECT_TRUE(verdict.ok) << ::testing::PrintToString(verdict.problems);
  }
}

}  // namespace
}  // namespace woffin::testing
