// The player record on damaged stores, and its way to the disk when the game loses focus: a bad
// field, table entry or record costs only itself; the rest of what the player had is kept.

#include <gtest/gtest.h>


#include <string>
#include <vector>

#include "player_data/PlayerDataFixture.h"
#include "support/TempDirectory.h"
#include "platform/clock/Clock.h"
#include "platform/headless/HeadlessHost.h"
#include "platform/log/Log.h"
#include "platform/stores/FilePreferencesStore.h"
#include "platform/stores/FileSaveFileStore.h"
#include "platform/stores/Stores.h"
#include "player_data/PlayerRecordJson.h"
#include "player_data/SaveOnSuspend.h"

namespace woffin {
namespace {

using testing::ReadText;
using testing::TempDirectory;
using testing::WriteText;

// Runs the player data manager on stores damaged between two runs, and on real files when the game
// is suspended. The repair tests share one path: StoreEarlierRun saves a known record and ends
// that run, the test spoils a key or its text, and Restart reads the stores again. Results are
// judged by the manager's fields, the captured log and the text left in the store. The suspend
// test has its own fixture with a temporary directory, because there the file itself must change.
class RecordOnDiskTest : public ::testing::Test {
 protected:
  RecordOnDiskTest() : clock_(DateTime(DateTime::FromParts(2024, 5, 6, 8, 0, 0)->ticks(), DateTimeKind::Utc)), use_(clock_) {}

  ManualClock clock_;
  // Declared after clock_ because it is built from it; members are destroyed in reverse order, so
  // the clock outlives its use.
  ScopedClock use_;
  TempDirectory dir_;
  LogCapture log_;
};

// ---- the player record on damaged stores

class RecordRepairTest : public testing::PlayerDataTest {
 protected:
  // An earlier run left 120 coins at level 7 with skin 4 owned and music off.
  void StoreEarlierRun() {
    PlayerDataManager& earlier = Start();
    earlier.ChangPlayerCoin(120);
    earlier.ChangeCurrentLevel(7);
    earlier.ChangeLevelScore(ETypeLevel::Normal, 1, 1);
    earlier.ChangeDataSkin(ETypeSkin::Character, 4, 1);
    earlier.ChangeDataSetting(ETypeSettingControl::MUSIC, false);
    // The run has to end here: callers edit the stores next, and Restart must read the edited
    // text.
    manager_.reset();
  }
};

TEST_F(RecordRepairTest, OneBadFieldKeepsItsDefaultAndEveryOtherFieldIsKept) {
  struct Case {
    const char* field;
    const char* badValue;
    const char* logged;  // the field named in the log
  };
  // 2.0 is refused for a whole-number field although its value is whole, 1e400 lies beyond what a
  // double holds, 99999999999 beyond a 32-bit integer's 2147483647, and a 1 is not converted for
  // rate or isActive.
  const Case cases[] = {
      {"hintCount", "2.0", "hintCount: wrong type"},
      {"hintCount", "1e400", "hintCount: out of range"},
      {"spinCount", "99999999999", "spinCount: out of range"},
      {"rate", "1", "rate: wrong type"},
      {"lastTimeTakeDaily", "\"not a date\"", "lastTimeTakeDaily: out of range"},
      {"removeAdsParttime", "{\"isActive\":1,\"currentNoAdsStep\":3}", "removeAdsParttime.isActive: wrong type"},
      {"nextSkinReward", "[1]", "nextSkinReward: wrong type"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.field + std::string(" = ") + c.badValue);
    preferences_ = std::make_unique<MemoryPreferencesStore>();
    StoreEarlierRun();
    std::string text = Stored(keys::PlayerData);
    const std::string member = "\"" + std::string(c.field) + "\":";
    const auto at = text.find(member) + member.size();
    // A plain value ends at the next comma or brace. An object ends at its closing brace, which
    // the search lands on and the extra 1 below takes in; otherwise a second brace would stay in
    // the text. This works only for objects with no object inside.
    const auto end = text.find_first_of(",}", text[at] == '{' ? text.find('}', at) : at);
    text.replace(at, end - at + (text[at] == '{' ? 1 : 0), c.badValue);
    preferences_->SetString(keys::PlayerData, text);

    LogCapture log;
    PlayerDataManager& manager = Restart();
    EXPECT_EQ(manager._playerData.coins, 120);
    EXPECT_EQ(manager._playerData.currentLV, 7);
    EXPECT_EQ(manager._skinData.dataSkinCharacter->Find(4), 1);
    EXPECT_FALSE(manager._setting.enableMusic);
    EXPECT_TRUE(manager._playerData.checkOldData);
    EXPECT_TRUE(log.Contains(LogLevel::Error, c.logged));
    EXPECT_FALSE(log.Contains(LogLevel::Error, "reload data player"));
    // Asserted, as the next line reads element 0. What is kept aside is the whole damaged text,
    // bad value included, and not the repaired record.
    ASSERT_EQ(preferences_->unreadable().size(), 1u);
    EXPECT_EQ(preferences_->unreadable()[0], std::make_pair(std::string(keys::PlayerData), text));
    if (std::string(c.field) == "removeAdsParttime") {
      EXPECT_EQ(manager._playerData.removeAdsParttime.currentNoAdsStep, 3) << "its readable member is kept";
    }
  }
}

TEST_F(RecordRepairTest, BadTableEntriesAreLeftOutAndTheOthersKept) {
  StoreEarlierRun();
  // Of the five normal entries only 1, 3 and 5 are readable: "x" is no number and "four" no level
  // number. Levels 2 and 4 then come from the catalogue, which brings the size back to 3 + 2 = 5.
  preferences_->SetString(keys::PlayerLevelData,
                          R"({"dataLVNormal":{"1":1,"2":"x","3":-1,"four":0,"5":-1},"dataLVBonus":{"1":0}})");
  LogCapture log;
  PlayerDataManager& manager = Restart();
  EXPECT_EQ(manager._levelData.dataLVNormal->Find(1), 1);
  EXPECT_EQ(manager._levelData.dataLVNormal->Find(2), -1) << "refilled from the catalogue";
  EXPECT_EQ(manager._levelData.dataLVNormal->size(), 5u);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "dataLVNormal[\"2\"]: wrong type"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "dataLVNormal[\"four\"]"));
  EXPECT_EQ(manager._playerData.coins, 120);
}

TEST_F(RecordRepairTest, AMissingPlayerDataIsRebuiltAloneAndTheOtherRecordsKept) {
  StoreEarlierRun();
  const std::string levels = Stored(keys::PlayerLevelData);
  const std::string skins = Stored(keys::PlayerSkinData);
  const std::string setting = Stored(keys::Setting);
  saveFile_->SaveInt(keys::Level, 3);  // an older version's save file, already migrated
  // A Level entry without records leads to migration in the starter-skin test below. Here the
  // other records must keep identical text, so a start that migrated or reset them would fail.
  preferences_->DeleteKey(keys::PlayerData);

  LogCapture log;
  PlayerDataManager& manager = Restart();
  EXPECT_TRUE(log.Contains(LogLevel::Error, "\"PlayerData\" is missing"));
  EXPECT_FALSE(log.Contains(LogLevel::Error, "reload data player"));
  EXPECT_EQ(Stored(keys::PlayerLevelData), levels);
  EXPECT_EQ(Stored(keys::PlayerSkinData), skins);
  EXPECT_EQ(Stored(keys::Setting), setting);
  EXPECT_EQ(manager._playerData.coins, 0);
  EXPECT_TRUE(manager._playerData.checkOldData);
}

TEST_F(RecordRepairTest, ARecordStoredAsANumberIsKeptAsideAndRebuilt) {
  struct Case {
    const char* key;
    void (*store)(PreferencesStore&, const char*);
    const char* keptText;
  };
  const Case cases[] = {
      {keys::PlayerData, [](PreferencesStore& p, const char* k) { p.SetInt(k, 42); }, "42"},
      {keys::PlayerLevelData, [](PreferencesStore& p, const char* k) { p.SetFloat(k, 0.5f); }, "0.5"},
      {keys::Setting, [](PreferencesStore& p, const char* k) { p.SetInt(k, -1); }, "-1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    preferences_ = std::make_unique<MemoryPreferencesStore>();
    StoreEarlierRun();
    c.store(*preferences_, c.key);
    LogCapture log;
    PlayerDataManager& manager = Restart();
    EXPECT_TRUE(log.Contains(LogLevel::Error, std::string("\"") + c.key + "\" is stored as a number"));
    ASSERT_EQ(preferences_->unreadable().size(), 1u);
    EXPECT_EQ(preferences_->unreadable()[0], std::make_pair(std::string(c.key), std::string(c.keptText)));
    EXPECT_TRUE(preferences_->HoldsString(c.key)) << "rebuilt as text";
    // The coins are part of PlayerData, so they survive only when another record was the damaged
    // one.
    if (std::string(c.key) != keys::PlayerData) {
      EXPECT_EQ(manager._playerData.coins, 120);
    }
  }
}

TEST_F(RecordRepairTest, ALevelTableLackingACatalogueKeyGetsItWhenItsLengthIsRight) {
  StoreEarlierRun();
  // The normal table has five entries, as many as the catalogue has levels, but with 9 in place of
  // 5; the bonus table has 7 in place of 3. Comparing sizes would miss both gaps, so the keys
  // themselves must be checked.
  preferences_->SetString(keys::PlayerLevelData,
                          R"({"dataLVNormal":{"1":1,"2":0,"3":-1,"4":-1,"9":1},"dataLVBonus":{"1":0,"2":-1,"7":-1}})");
  PlayerDataManager& manager = Restart();
  const auto& normal = *manager._levelData.dataLVNormal;
  EXPECT_EQ(normal.Find(5), -1);
  EXPECT_EQ(normal.Find(9), 1) << "an old key beyond the catalogue stays";
  EXPECT_EQ(normal.Find(2), 0);
  EXPECT_EQ(manager._levelData.dataLVBonus->Find(3), -1);
}

TEST_F(RecordRepairTest, StarterSkinsAreOwnedAfterMigrationAndRepair) {
  struct Case {
    const char* name;
    std::string skins;  // nothing: migration from an older save without per-skin keys
  };
  // The third case has six character entries but no "0", so a count alone would not show the gap.
  // Both stored cases own character 2, which is no starter, to tell a repair from a reset.
  const Case cases[] = {
      {"migration without skin keys", ""},
      {"stored unowned", R"({"dataSkinCharacter":{"0":-1,"1":-1,"2":1,"3":-1,"4":-1,"5":-1},)"
                         R"("dataSkinHouse":{"0":-1,"1":1,"2":-1},"dataSkinBG":{"0":-1,"1":1}})"},
      {"a missing entry", R"({"dataSkinCharacter":{"1":1,"2":1,"3":-1,"4":-1,"5":-1,"6":-1},)"
                          R"("dataSkinHouse":{"0":1,"1":-1,"2":-1},"dataSkinBG":{"0":1,"1":-1}})"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The running manager goes first, before the stores it works on are replaced.
    manager_.reset();
    preferences_ = std::make_unique<MemoryPreferencesStore>();
    saveFile_ = std::make_unique<MemorySaveFileStore>();
    if (c.skins.empty()) {
      saveFile_->SaveInt(keys::Level, 4);
    } else {
      StoreEarlierRun();
      preferences_->SetString(keys::PlayerSkinData, c.skins);
    }
    PlayerDataManager& manager = c.skins.empty() ? Start() : Restart();
    EXPECT_EQ(manager.GetDataSkin(ETypeSkin::Character, 0), 1);
    EXPECT_EQ(manager.GetDataSkin(ETypeSkin::Character, 1), 1);
    EXPECT_EQ(manager.GetDataSkin(ETypeSkin::House, 0), 1);
    EXPECT_EQ(manager.GetDataSkin(ETypeSkin::Background, 0), 1);
    // The second case stored -1 here, so a 1 in the text proves the correction was written back
    // and not just held in memory.
    EXPECT_NE(Stored(keys::PlayerSkinData).find(R"("dataSkinHouse":{"0":1)"), std::string::npos) << "and saved";
    if (!c.skins.empty()) {
      EXPECT_EQ(manager.GetDataSkin(ETypeSkin::Character, 2), 1) << "owned skins stay owned";
    }
  }
}

// ---- saves reach the disk on suspend

TEST_F(RecordOnDiskTest, FocusLossAndSuspendFlushTheRecordToTheDisk) {
  HeadlessHost host;
  const StaticGameCatalogue catalogue = testing::MakeCatalogue(testing::kSmallCatalogue);
  PlayerDataManager* manager = PlayerDataManager::StartUp(dir_.path(), catalogue);
  ASSERT_NE(manager, nullptr);
  SaveOnSuspend& saver = SaveOnSuspend::AttachTo(host.engine());
  host.Step();

  manager->ChangPlayerCoin(70);
  host.engine().SetApplicationFocus(false);
  EXPECT_EQ(saver.flushCount(), 1);
  // Read from the file, since the manager's memory would show 70 either way. The record is a
  // string inside the file's text, so its quotes carry backslashes, which the raw literal matches.
  EXPECT_NE(ReadText(dir_ / kPreferencesFileName).find(R"(\"coins\":70)"), std::string::npos);

  // A new amount before the pause, 70 + 5 = 75, so the text found afterwards cannot be left over
  // from the first flush.
  manager->ChangPlayerCoin(5);
  host.engine().SetApplicationPause(true);
  EXPECT_EQ(saver.flushCount(), 2);
  EXPECT_NE(ReadText(dir_ / kPreferencesFileName).find(R"(\"coins\":75)"), std::string::npos);

  host.engine().SetApplicationFocus(true);
  host.engine().SetApplicationPause(false);
  EXPECT_EQ(saver.flushCount(), 2) << "regaining focus writes nothing";
  // StartUp made a shared instance that was given the local catalogue, so it has to end before
  // this function returns.
  PlayerDataManager::ShutDown();
}

}  // namespace
}  // namespace woffin
