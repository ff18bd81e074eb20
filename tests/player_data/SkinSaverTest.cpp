// The chosen-skin access point and the skin-card list.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PlayerDataFixture.h"
#include "platform/scene/Engine.h"
#include "player_data/DataSkins.h"
#include "player_data/SkinSaver.h"

namespace woffin {
namespace {

using testing::PlayerDataTest;

// Checks SkinSaver with and without a running player data manager, and the order of the skin cards
// in DataSkins. SkinSaver is called without an object and works on the manager that is running, so
// the first test starts one and the second depends on there being none.
TEST_F(PlayerDataTest, SkinSaverWritesAndReadsTheChosenSkinsOfTheRunningManager) {
  struct Case {
    void (*save)(int);
    int (*load)();
    int value;
    const char* storedMember;
  };
  // The trailing comma in each stored member keeps 6 from also matching 60. The male and female
  // values differ from the new player's 0 and 1, so a dropped save shows up.
  const std::vector<Case> cases = {
      {&SkinSaver::SaveMaleSkinIndex, &SkinSaver::LoadMaleSkin, 6, R"("currentSkinMale":6,)"},
      {&SkinSaver::SaveFemaleSkinIndex, &SkinSaver::LoadFemaleSkin, 3, R"("currentSkinFemale":3,)"},
      {&SkinSaver::SaveHouseSkinIndex, &SkinSaver::LoadHouseSkin, 2, R"("currentSkinHouse":2,)"},
      {&SkinSaver::SaveBackgroundSkinIndex, &SkinSaver::LoadSkinBg, 1, R"("currentSkinBG":1,)"},
  };
  Start();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.storedMember);
    c.save(c.value);
    EXPECT_EQ(c.load(), c.value);
    EXPECT_NE(Stored(keys::PlayerData).find(c.storedMember), std::string::npos);
  }
  EXPECT_STREQ(SkinSaver::IndexNewSkin, "IndexNewSkin");
}

// The level tools draw levels with no player record: their reads are quiet, a lost save is not.
TEST(SkinSaverTest, BeforeTheManagerStartsReadsGiveTheNewPlayerChoiceAndWritesAreDropped) {
  ASSERT_FALSE(PlayerDataManager::HasInstance());
  {
    // The inner scope ends this capture before the second begins, so the quiet reads and the
    // logged write are judged apart.
    LogCapture log;
    EXPECT_EQ(SkinSaver::LoadMaleSkin(), 0);
    EXPECT_EQ(SkinSaver::LoadFemaleSkin(), 1);
    EXPECT_FALSE(log.Contains(LogLevel::Error, "before the player data manager started"));
  }
  LogCapture log;
  SkinSaver::SaveFemaleSkinIndex(5);
  EXPECT_EQ(SkinSaver::LoadFemaleSkin(), 1);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "before the player data manager started"));
}

TEST(DataSkinsTest, GetSkinReturnsTheTemplatesInOrder) {
  DataSkins skins;
  // The cards get empty functions, as only their names and order are read.
  for (const char* name : {"CardHusky", "CardShiba", "CardPoodle"}) skins._skinPanels.emplace_back(name, [](GameObject&) {});
  EXPECT_EQ(skins.CountSkins(), 3);
  EXPECT_EQ(skins.GetSkin(0).name(), "CardHusky");
  EXPECT_EQ(skins.GetSkin(skins.CountSkins() - 1).name(), "CardPoodle");
}

}  // namespace
}  // namespace woffin
