// The catalogue as the game reads it at start, and the combined sequence the level tools list.

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/assets/AssetsDirectory.h"
#include "gameplay/LevelConfig.h"
#include "scenes/GameContent.h"

namespace woffin::testing {
namespace {

// The build callback does nothing: these tests read a template's name and do not need it to make
// an object.
Template Named(const std::string& name) {
  return Template(name, [](GameObject&) {});
}

// Fills a config with n1, n2, ... and b1, b2, ..., runs Initialize and returns the names in the
// order of _allLevels, checking on the way that _levelstest has just as many entries.
std::vector<std::string> Layout(int normal, int bonus) {
  LevelConfig config;
  for (int i = 1; i <= normal; ++i) config._levels.push_back(Named("n" + std::to_string(i)));
  for (int i = 1; i <= bonus; ++i) config._levelsBonus.push_back(Named("b" + std::to_string(i)));
  config.Initialize();
  std::vector<std::string> names;
  for (const auto& [position, level] : config._allLevels) {
    // The size is read before the name is added, so it equals the number of entries already seen;
    // the check holds only if the positions run 0, 1, 2 without a gap.
    EXPECT_EQ(position, static_cast<int>(names.size()));
    names.push_back(level.name());
  }
  EXPECT_EQ(config._levelstest.size(), names.size());
  return names;
}

// With 25 normal and 2 bonus levels, n1 to n9 fill positions 0 to 8, b1 takes 9, n10 to n18 fill
// 10 to 18, b2 takes 19 and the last seven normal levels end at 26. A third bonus level then lands
// at 27.
TEST(LevelConfigInitialize, PutsABonusLevelAtEveryTenthEntryWhileNormalLevelsLast) {
  struct Case {
    int normal, bonus;
    std::vector<int> bonusPositions;  // from 0
  };
  const Case cases[] = {
      {25, 2, {9, 19}},
      {25, 3, {9, 19, 27}},  // the third has no tenth place left: it goes at the end
      {9, 1, {9}},
      {5, 2, {5, 6}},
      {30, 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.normal) + " normal, " + std::to_string(c.bonus) + " bonus");
    const std::vector<std::string> names = Layout(c.normal, c.bonus);
    // Without a bonus level the sequence is expected to be empty, not to hold the normal levels
    // alone, so this case must leave before the size check, which would ask for 30.
    if (c.bonus == 0) {
      EXPECT_TRUE(names.empty());
      continue;
    }
    ASSERT_EQ(names.size(), static_cast<std::size_t>(c.normal + c.bonus));
    std::vector<int> positions;
    int nextNormal = 1;
    for (std::size_t i = 0; i < names.size(); ++i) {
      // The first letter tells the kind. Of a bonus level just the position is noted, while a
      // normal level must also carry the next number.
      if (names[i][0] == 'b') positions.push_back(static_cast<int>(i));
      else EXPECT_EQ(names[i], "n" + std::to_string(nextNormal++));  // normal order kept
    }
    EXPECT_EQ(positions, c.bonusPositions);
  }
}

// Both lists must hold 12 + 1 = 13 entries after two calls; a second call that added to the first
// result would leave 26 in _levelstest.
TEST(LevelConfigInitialize, StartsAfreshEachTime) {
  LevelConfig config;
  for (int i = 0; i < 12; ++i) config._levels.push_back(Named("n"));
  config._levelsBonus.push_back(Named("b"));
  config.Initialize();
  config.Initialize();
  EXPECT_EQ(config._levelstest.size(), 13u);
  EXPECT_EQ(config._allLevels.size(), 13u);
  config.ClearListLV();
  EXPECT_TRUE(config._levels.empty());
}

class GameLevelsLoad : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = std::filesystem::path(::testing::TempDir()) / ("woffin-catalogue-" + std::to_string(::getpid()));
    // A folder left by an earlier run with the same process id has to go first, because copy_file
    // fails when its target exists.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const std::string assets = AssetsDirectory();
    std::filesystem::copy_file(assets + "/levels/level_01.json", dir / "level_01.json");
    std::filesystem::copy_file(assets + "/levels/level_02.json", dir / "bonus_01.json");
  }
  void TearDown() override { std::filesystem::remove_all(dir); }
  // Writes the text beside the copied level files, replacing an earlier catalogue, and returns its
  // path. The temporary stream closes at the end of its statement, so the file is complete before
  // anyone reads it.
  std::string Catalogue(const std::string& text) {
    const std::filesystem::path path = dir / "catalogue.json";
    std::ofstream(path) << text;
    return path.string();
  }
  std::filesystem::path dir;
};

TEST_F(GameLevelsLoad, ACompleteCatalogueGivesATemplatePerLevel) {
  std::string error;
  const auto content = LoadGameLevels(Catalogue(R"({"normal": ["level_01.json"], "bonus": ["bonus_01.json"]})"), error);
  ASSERT_TRUE(content) << error;
  EXPECT_EQ(content->levels._levels.size(), 1u);
  EXPECT_EQ(content->levels._levelsBonus.size(), 1u);
}

TEST_F(GameLevelsLoad, AnUnusableCatalogueIsRefusedWithItsFileAndTheReason) {
  const std::string catalogue = (dir / "catalogue.json").string();
  struct Case {
    const char* text;
    std::string error;  // the message begins so
  };
  const Case cases[] = {
      {R"({"normal": [], "bonus": ["bonus_01.json"]})", catalogue + ": normal: lists no level"},
      {R"({"normal": ["level_01.json"], "bonus": []})", catalogue + ": bonus: lists no level"},
      {R"({"normal": ["level_01.json", "level_09.json"], "bonus": ["bonus_01.json"]})",
       catalogue + ": normal[1]: " + (dir / "level_09.json").string() + ": cannot be read"},
      {R"({"normal": ["level_01.json"], "bonus": ["bonus_07.json"]})",
       catalogue + ": bonus[0]: " + (dir / "bonus_07.json").string() + ": cannot be read"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    std::string error;
    EXPECT_FALSE(LoadGameLevels(Catalogue(c.text), error));
    // Just the beginning is compared, so whatever the message says after the expected text is left
    // open.
    EXPECT_EQ(error.substr(0, c.error.size()), c.error) << error;
  }
}

}  // namespace
}  // namespace woffin::testing
