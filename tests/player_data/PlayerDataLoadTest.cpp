// Loading the player record: first start, catalogue growth, the one-time migration from the
// older version, and the repair of stored records that are missing or cannot be read.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "PlayerDataFixture.h"
#include "support/TempDirectory.h"
#include "platform/scene/Engine.h"
#include "platform/stores/Stores.h"
#include "player_data/PlayerRecordJson.h"

namespace woffin {
namespace {

using testing::kNewLevelText;
using testing::Entries;
using testing::kNewPlayerText;
using testing::kNewSettingText;
using testing::kNewSkinText;
using testing::PlayerDataTest;

TEST_F(PlayerDataTest, FirstStartBuildsTheNewPlayerFromTheCatalogue) {
  // Capturing begins before Start, so the check for an empty log at the end covers everything the
  // first start reported.
  LogCapture log;
  PlayerDataManager& manager = Start();
  EXPECT_EQ(Stored(keys::PlayerLevelData), kNewLevelText);
  EXPECT_EQ(Stored(keys::PlayerSkinData), kNewSkinText);
  EXPECT_EQ(Stored(keys::Setting), kNewSettingText);
  EXPECT_EQ(Stored(keys::PlayerData), kNewPlayerText);
  EXPECT_TRUE(manager._playerData.checkOldData);
  // Characters 0 and 1 are owned from the start, which makes 2 the lowest id still to be won.
  EXPECT_EQ(manager._playerData.nextSkinReward, TryNewSkin(false, ETypeSkin::Character, 2));

  EXPECT_TRUE(PlayerDataManager::HasInstance());
  EXPECT_EQ(&PlayerDataManager::Instance(), &manager);
  EXPECT_EQ(manager.levelCompleteToday, 0);
  EXPECT_EQ(manager.targetFrameRate, 60);
  // No save file of an older version: nothing migrated, and the save file is not created.
  EXPECT_FALSE(log.Contains(LogLevel::Error, "reload data player"));
  EXPECT_FALSE(saveFile_->FileExists());
  EXPECT_TRUE(log.lines().empty());
}

TEST_F(PlayerDataTest, StartAsksTheRunningEngineForSixtyFramesPerSecond) {
  Engine engine;
  // Set to another rate first, so the 60 seen afterwards can only come from Start.
  engine.SetTargetFrameRate(30);
  Start();
  EXPECT_EQ(engine.targetFrameRate(), 60);
}

TEST_F(PlayerDataTest, SecondStartReadsWhatTheFirstStored) {
  PlayerDataManager& first = Start();
  first.ChangPlayerCoin(120);
  first.ChangeLevelScore(ETypeLevel::Normal, 1, 1);
  first.ChangeDataSkin(ETypeSkin::House, 2, 1);
  first.ChangeDataSetting(ETypeSettingControl::VIBRATE, false);
  // Copies are needed here: Restart destroys the first manager, and references into it would
  // dangle.
  const PlayerData player = first._playerData;
  const PlayerLevelData levels = first._levelData;
  const PlayerSkinData skins = first._skinData;

  // Restart rebuilds both stores from their text, so only what was really written can come back.
  // The four changes above touch all four records.
  PlayerDataManager& second = Restart();
  EXPECT_EQ(second._playerData, player);
  EXPECT_EQ(second._levelData, levels);
  EXPECT_EQ(second._skinData, skins);
  EXPECT_FALSE(second._setting.enableVibrate);
  EXPECT_EQ(second.levelCompleteToday, 0);
}

TEST_F(PlayerDataTest, LevelsAddedToTheCatalogueStartLockedAndOldEntriesKeepTheirValues) {
  PlayerDataManager& first = Start();
  // Passing all five levels sets the completion flag, which the larger catalogue must not take
  // back.
  for (int level = 1; level <= 5; ++level) first.ChangeLevelScore(ETypeLevel::Normal, level, 1);
  first.ChangeDataSkin(ETypeSkin::Character, 5, 1);
  ASSERT_TRUE(first._playerData.isCompleteAllLv);

  // The catalogue is changed between the two managers because the tables are fitted to it during
  // Start.
  catalogue_.normalLevels = 7;
  catalogue_.bonusLevels = 4;
  catalogue_.characterSkinNames = StaticGameCatalogue::NumberedNames("dog", 8);
  PlayerDataManager& second = Restart();
  // Levels 6 and 7 come in as -1 even though level 5 was passed; passing a level opens the next
  // only at the moment of the pass.
  EXPECT_EQ(Entries(second._levelData.dataLVNormal),
            (std::vector<OrderedIntMap::Entry>{{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, -1}, {7, -1}}));
  EXPECT_EQ(Entries(second._levelData.dataLVBonus),
            (std::vector<OrderedIntMap::Entry>{{1, 0}, {2, -1}, {3, -1}, {4, -1}}));
  // Character 5 was unlocked before the growth and keeps its 1, while the new ids 6 and 7 are
  // appended as not owned.
  EXPECT_EQ(Entries(second._skinData.dataSkinCharacter),
            (std::vector<OrderedIntMap::Entry>{{0, 1}, {1, 1}, {2, -1}, {3, -1}, {4, -1}, {5, 1}, {6, -1}, {7, -1}}));
  // The enlarged tables are already stored when Start returns, with no further change needed to
  // save them.
  EXPECT_EQ(Stored(keys::PlayerLevelData),
            R"({"dataLVNormal":{"1":1,"2":1,"3":1,"4":1,"5":1,"6":-1,"7":-1},"dataLVBonus":{"1":0,"2":-1,"3":-1,"4":-1}})");
  EXPECT_EQ(Stored(keys::PlayerSkinData), ToJsonText(second._skinData));
  // Never cleared, even though two levels are now open to play.
  EXPECT_TRUE(second._playerData.isCompleteAllLv);
}

TEST_F(PlayerDataTest, EntriesBeyondAShrunkCatalogueStayBehindTheCatalogueKeys) {
  PlayerDataManager& first = Start();
  first.ChangeLevelScore(ETypeLevel::Normal, 1, 1);
  catalogue_.normalLevels = 3;
  PlayerDataManager& second = Restart();
  // Levels 4 and 5 are no longer in the catalogue but stay in the table. Level 2 is open because
  // level 1 was passed before the restart.
  EXPECT_EQ(Entries(second._levelData.dataLVNormal),
            (std::vector<OrderedIntMap::Entry>{{1, 1}, {2, 0}, {3, -1}, {4, -1}, {5, -1}}));
}

TEST_F(PlayerDataTest, TablesWithGapsAreResizedByTheirKeys) {
  // A table whose keys are not 1..count: each old entry is copied by its own key.
  preferences_->SetString(keys::PlayerData, kNewPlayerText);
  // With five levels in the catalogue, keys 1 and 3 keep their 1, the gaps 2, 4 and 5 are filled
  // with -1, and 9 moves behind the catalogue keys. Copying by position would have given level 3's
  // value to level 2.
  preferences_->SetString(keys::PlayerLevelData, R"({"dataLVNormal":{"1":1,"3":1,"9":1},"dataLVBonus":{}})");
  PlayerDataManager& manager = Start();
  EXPECT_EQ(Entries(manager._levelData.dataLVNormal),
            (std::vector<OrderedIntMap::Entry>{{1, 1}, {2, -1}, {3, 1}, {4, -1}, {5, -1}, {9, 1}}));
  // An empty table is filled like any other growth, so even level 1 is locked here, unlike in a
  // new player's table, where it starts open.
  EXPECT_EQ(Entries(manager._levelData.dataLVBonus),
            (std::vector<OrderedIntMap::Entry>{{1, -1}, {2, -1}, {3, -1}}));
}

// ---- migration from the older version

class MigrationTest : public PlayerDataTest {
 protected:
  // Runs before the test body, so a test can add more old values to the save file as long as it
  // does so before its first Start. Twenty levels leave room for the twelve passed ones.
  MigrationTest() {
    catalogue_.normalLevels = 20;
    // The older version's save file.
    saveFile_->SaveInt(keys::Level, 12);
    saveFile_->SaveInt(keys::Male, 2);
    saveFile_->SaveInt(keys::Female, 3);
  }
};

TEST_F(MigrationTest, TakesOverTheOlderVersionsProgressOnce) {
  // This version's record from before the migration existed, with coins of its own.
  PlayerData earlier;
  // checkOldData stays at its default in this record, which lets the migration run. The coins show
  // that it fills in the older fields without replacing the whole record.
  earlier.coins = 250;
  preferences_->SetString(keys::PlayerData, ToJsonText(earlier));
  LogCapture log;

  PlayerDataManager& manager = Start();
  const PlayerData& data = manager._playerData;
  EXPECT_TRUE(log.Contains(LogLevel::Error, "reload data player"));
  EXPECT_EQ(data.currentLV, 12);
  EXPECT_EQ(data.currentSkinMale, 2);
  EXPECT_EQ(data.currentSkinFemale, 3);
  EXPECT_EQ(data.currentSkinHouse, 0);
  EXPECT_EQ(data.levelCompleteCounts, 12);
  EXPECT_EQ(data.coins, 250);
  EXPECT_TRUE(data.checkOldData);
  const auto& levels = *manager._levelData.dataLVNormal;
  // The old level number is taken as the count of passed levels, so 1 to 12 all become 1, the
  // current level included. Level 13 stays locked.
  for (int level = 1; level <= 12; ++level) EXPECT_EQ(levels.Find(level), 1) << level;
  EXPECT_EQ(levels.Find(13), -1);
  EXPECT_EQ(levels.size(), 20u);
  EXPECT_NE(Stored(keys::PlayerData).find(R"("checkOldData":true)"), std::string::npos);

  // If the migration ran a second time it would pick up 30. The stored checkOldData must keep the
  // level at 12 although the save file is still there.
  saveFile_->SaveInt(keys::Level, 30);
  // Without this the line logged by the first start would still be found below.
  log.Clear();
  PlayerDataManager& again = Restart();
  EXPECT_FALSE(log.Contains(LogLevel::Error, "reload data player"));
  EXPECT_EQ(again._playerData.currentLV, 12);
  EXPECT_EQ(again._playerData.levelCompleteCounts, 12);
}

TEST_F(MigrationTest, FirstStartOfThisVersionMigratesToo) {
  // The preferences are empty here, so a new player is built first and the old progress is laid
  // over it in the same start.
  PlayerDataManager& manager = Start();
  EXPECT_EQ(manager._playerData.currentLV, 12);
  EXPECT_EQ(manager._playerData.coins, 0);
  EXPECT_EQ(manager._levelData.dataLVNormal->Find(12), 1);
}

TEST_F(MigrationTest, TakesOverTimesAndTheAdFreePeriod) {
  // The test clock does not move, so this reading and the one taken by the manager are equal and
  // the times can be compared exactly.
  const DateTime now = DateTime::Now();
  const DateTime freeCoin = *DateTime::FromParts(2024, 5, 1, 7, 30);
  saveFile_->SaveLong(keys::lasttimeFinish, freeCoin.ticks());
  saveFile_->SaveInt(keys::currentFreeCoinStep, 4);
  // The old version kept the moment the period ends, not its length: 90 minutes after 10:00 is
  // 11:30, as ticks. The migrated record carries the same number in timeRemaining.
  saveFile_->SaveLong(keys::remainingTimeRemoveAds, now.AddMinutes(90).ticks());
  saveFile_->SaveInt(keys::currentRemoveAdsStep, 2);
  saveFile_->SaveInt(keys::currentDailyBonusDay, 5);
  // Saved with a fraction of 0.456 seconds and an offset of two hours, so that the loss of both
  // can be seen.
  saveFile_->SaveDateTime(keys::lastReceiveDailyBonusTime,
                          DateTime::Local(DateTime::FromParts(2024, 5, 5, 21, 15, 3, 4'560'000)->ticks(), 120));

  const PlayerData& data = Start()._playerData;
  EXPECT_EQ(data.currentFreeCoinStep, 4);
  EXPECT_EQ(data.lastTimeTakeFreeCoin, freeCoin);
  EXPECT_EQ(data.removeAdsParttime, RemoveAdsParttime(true, 2, now.AddMinutes(90).ticks()));
  EXPECT_EQ(data.indexDailyReward, 5);
  // Through the default text form: the fraction and the offset are gone.
  EXPECT_EQ(data.lastTimeTakeDaily, *DateTime::FromParts(2024, 5, 5, 21, 15, 3));
  EXPECT_EQ(data.lastTimeTakeDaily.kind(), DateTimeKind::Unspecified);
}

TEST_F(MigrationTest, AbsentTimesTakeTheirDefaults) {
  const PlayerData& data = Start()._playerData;
  // "Now" as a bare reading of the local clock.
  EXPECT_EQ(data.lastTimeTakeFreeCoin, DateTime::Now());
  EXPECT_EQ(data.lastTimeTakeFreeCoin.kind(), DateTimeKind::Unspecified);
  // Without a stored end there is no period: inactive, step 0 and a time of 0.
  EXPECT_EQ(data.removeAdsParttime, RemoveAdsParttime(false, 0, 0));
  // An absent daily time becomes the start of the year 2000, not the year 1 that a new player's
  // record holds.
  EXPECT_EQ(data.lastTimeTakeDaily, *DateTime::FromParts(2000, 1, 1));
}

TEST_F(MigrationTest, AdFreePeriodIsActiveOnlyWithAWholeSecondLeft) {
  struct Case {
    double secondsLeft;
    bool active;
  };
  // The cases stand on both sides of the limit: 0.999 seconds is not enough, exactly 1 is. A
  // period that ended 30 seconds ago is inactive, and one with a full day left is active.
  for (const Case c : {Case{0.999, false}, Case{1.0, true}, Case{-30, false}, Case{86400, true}}) {
    SCOPED_TRACE(c.secondsLeft);
    manager_.reset();
    // The record from the previous case has checkOldData set, which would stop the migration, so
    // it must go. The save file stays, and only its end time is overwritten.
    preferences_->DeleteAll();
    saveFile_->SaveLong(keys::remainingTimeRemoveAds, DateTime::Now().AddSeconds(c.secondsLeft).ticks());
    EXPECT_EQ(Start()._playerData.removeAdsParttime.isActive, c.active);
  }
}

TEST_F(MigrationTest, SkinOwnershipComesFromTheSkinNamesExceptBackgroundsAndStarterSkins) {
  // Ownership is stored under the skin's own name, so dog4 becomes character 4 and house2 house 2.
  // Characters 2 and 3 have no entry and come out as -1.
  saveFile_->SaveInt("dog0", 1);
  saveFile_->SaveInt("dog1", 1);
  saveFile_->SaveInt("dog4", 1);
  saveFile_->SaveInt("house2", 1);
  saveFile_->SaveInt("bg1", 1);
  PlayerDataManager& manager = Start();
  EXPECT_EQ(Entries(manager._skinData.dataSkinCharacter),
            (std::vector<OrderedIntMap::Entry>{{0, 1}, {1, 1}, {2, -1}, {3, -1}, {4, 1}, {5, -1}}));
  // House 0 is a starter skin: owned whatever the older version stored for it.
  EXPECT_EQ(Entries(manager._skinData.dataSkinHouse), (std::vector<OrderedIntMap::Entry>{{0, 1}, {1, -1}, {2, 1}}));
  // The save file has a 1 for bg1, yet background 1 stays at -1: values stored for backgrounds are
  // not taken over.
  EXPECT_EQ(Entries(manager._skinData.dataSkinBG), (std::vector<OrderedIntMap::Entry>{{0, 1}, {1, -1}}));
}

TEST_F(MigrationTest, StoredLevelCountBeyondTheCatalogueMarksEveryLevelAndNoMore) {
  // Marking levels must stop at the catalogue's 20, or this number would add two billion entries
  // to the table. The completion count itself is taken over without a limit.
  saveFile_->SaveInt(keys::Level, 2'000'000'000);
  PlayerDataManager& manager = Start();
  EXPECT_EQ(manager._levelData.dataLVNormal->size(), 20u);
  EXPECT_EQ(manager._levelData.dataLVNormal->Find(20), 1);
  EXPECT_EQ(manager._playerData.levelCompleteCounts, 2'000'000'000);
}

// ---- repair of stored records

TEST_F(PlayerDataTest, RecordsThatCannotBeReadOrAreMissingAreRebuiltAndTheirTextKept) {
  struct Case {
    const char* key;
    std::optional<std::string> text;  // nothing: the key is removed
  };
  // The player texts fail in different ways: cut off, not an object, a wrong type, a number too
  // large for an int, and a date that does not parse. For each of the other records, one case
  // removes the key altogether.
  const std::vector<Case> cases = {
      {keys::PlayerData, "{\"coins\":"},
      {keys::PlayerData, "[1,2,3]"},
      {keys::PlayerData, R"({"coins":"many"})"},
      {keys::PlayerData, R"({"coins":99999999999})"},
      {keys::PlayerData, R"({"lastTimeTakeDaily":"not a date"})"},
      {keys::PlayerLevelData, R"({"dataLVNormal":{"one":0}})"},
      {keys::PlayerLevelData, "garbage"},
      {keys::PlayerLevelData, std::nullopt},
      {keys::PlayerSkinData, R"({"dataSkinHouse":[1,-1]})"},
      {keys::PlayerSkinData, std::nullopt},
      {keys::Setting, R"({"enableMusic":1})"},
      {keys::Setting, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.key) + " = " + c.text.value_or("(missing)"));
    // The manager works on the store it was given, so it must be gone before that store is
    // replaced.
    manager_.reset();
    preferences_ = std::make_unique<MemoryPreferencesStore>();
    // An earlier run of this version left its records, and features have written the save file.
    {
      PlayerDataManager& earlier = Start();
      // These changes move all four records away from their new-player texts. Otherwise a record
      // that was rebuilt by mistake would look the same as one that was kept.
      earlier.ChangPlayerCoin(40);
      earlier.ChangeLevelScore(ETypeLevel::Normal, 1, 1);
      earlier.ChangeDataSkin(ETypeSkin::Character, 4, 1);
      earlier.ChangeDataSetting(ETypeSettingControl::MUSIC, false);
    }
    // With a save file present, a rebuilt player record could be taken for one that still has to
    // be migrated. The checks on the log and on checkOldData below make sure it is not.
    saveFile_->SaveInt(keys::Rate, 1);
    // Noted before the damage is done, so the three records that are not touched can be compared
    // with their exact earlier text.
    std::map<std::string, std::string> before;
    for (const char* key : {keys::PlayerData, keys::PlayerLevelData, keys::PlayerSkinData, keys::Setting})
      before[key] = Stored(key);
    if (c.text)
      preferences_->SetString(c.key, *c.text);
    else
      preferences_->DeleteKey(c.key);

    LogCapture log;
    PlayerDataManager& manager = Restart();
    const std::string key = c.key;
    // A missing "Setting" is an ordinary path of loading (written with defaults), not a repair.
    const bool ordinaryPath = key == keys::Setting && !c.text;
    // The error has to name the record's key in quotes, so that the log tells which of the four
    // was rebuilt.
    EXPECT_EQ(log.Contains(LogLevel::Error, "\"" + key + "\""), !ordinaryPath);
    EXPECT_FALSE(log.Contains(LogLevel::Error, "reload data player"));

    const std::string rebuilt = key == keys::PlayerData        ? kNewPlayerText
                                : key == keys::PlayerLevelData ? kNewLevelText
                                : key == keys::PlayerSkinData  ? kNewSkinText
                                                               : kNewSettingText;
    // Only the damaged record returns to its first-start text; a repair must not reset its
    // neighbours.
    for (const auto& [otherKey, text] : before)
      EXPECT_EQ(Stored(otherKey.c_str()), otherKey == key ? rebuilt : text) << otherKey;
    EXPECT_TRUE(manager._playerData.checkOldData);

    if (c.text) {
      // Exactly one text is set aside, with its key. The size is asserted first because the next
      // line indexes the list. A missing record has no text to keep.
      ASSERT_EQ(preferences_->unreadable().size(), 1u);
      EXPECT_EQ(preferences_->unreadable()[0], std::make_pair(key, *c.text));
    } else {
      EXPECT_TRUE(preferences_->unreadable().empty());
    }
  }
}

TEST_F(PlayerDataTest, ReadingFillsThePresentMembersAndIgnoresUnknownOnes) {
  // The unknown member holds an array, which must neither stop the reading nor count as a wrong
  // type.
  preferences_->SetString(keys::PlayerData, R"({"coins":7,"hintCount":2,"addedLater":[1],"checkOldData":true})");
  preferences_->SetString(keys::PlayerLevelData, kNewLevelText);
  preferences_->SetString(keys::PlayerSkinData, kNewSkinText);
  preferences_->SetString(keys::Setting, R"({"enableSound":false})");
  PlayerDataManager& manager = Start();
  // Members that are not in the text keep the defaults of PlayerData, so the expected record
  // starts from a default one. In the same way the two settings left out stay true.
  PlayerData expected;
  expected.checkOldData = true;
  expected.coins = 7;
  expected.hintCount = 2;
  EXPECT_EQ(manager._playerData, expected);
  EXPECT_EQ(manager._setting, (DataSetting{true, false, true}));
  // A partly filled record is a readable one, so nothing is set aside.
  EXPECT_TRUE(preferences_->unreadable().empty());
}

TEST_F(PlayerDataTest, AStartedManagerIsTheOnlyInstance) {
  PlayerDataManager& first = Start();
  // Constructing a second manager is allowed; it is Start that refuses while another one is
  // registered.
  PlayerDataManager duplicate(*preferences_, *saveFile_, catalogue_);
  LogCapture log;
  EXPECT_FALSE(duplicate.Start());
  EXPECT_EQ(&PlayerDataManager::Instance(), &first);
  // Still 0, so the refusal comes before Start sets the frame rate.
  EXPECT_EQ(duplicate.targetFrameRate, 0);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "second player data manager"));
  // Destroying the registered manager clears the instance, even though the refused one is still
  // alive and was never put in its place.
  manager_.reset();
  EXPECT_FALSE(PlayerDataManager::HasInstance());
}

// ---- start-up on the files of a data directory

class StartUpTest : public ::testing::Test {
 protected:
  // The started manager is shared by the whole process, so it has to end with each test. This body
  // runs before the members are destroyed, while the directory and the catalogue still exist. It
  // also runs after a test in which nothing was started.
  ~StartUpTest() override { PlayerDataManager::ShutDown(); }

  testing::TempDirectory dir_;
  StaticGameCatalogue catalogue_ = testing::MakeCatalogue(testing::kSmallCatalogue);
};

TEST_F(StartUpTest, OpensTheStoresInTheDataDirectoryAndStartsTheManager) {
  // The folder does not exist yet; StartUp has to create it, with access for its owner only, as
  // the mode check shows.
  const auto folder = dir_ / "woffin";
  PlayerDataManager* manager = PlayerDataManager::StartUp(folder, catalogue_);
  ASSERT_NE(manager, nullptr);
  EXPECT_EQ(&PlayerDataManager::Instance(), manager);
  EXPECT_EQ(testing::ModeOf(folder), 0700u);
  EXPECT_EQ(Stores::Preferences().GetString(keys::PlayerData), kNewPlayerText);
  EXPECT_NE(testing::ReadText(folder / "preferences.json").find("PlayerSkinData"), std::string::npos);
  // Calling StartUp again while a manager is running hands back that same manager.
  EXPECT_EQ(PlayerDataManager::StartUp(folder, catalogue_), manager);

  manager->ChangPlayerCoin(15);
  // Shutting down ends the manager, so the pointer must be taken anew from the next StartUp. The
  // 15 coins then have to come from the files.
  PlayerDataManager::ShutDown();
  EXPECT_FALSE(PlayerDataManager::HasInstance());
  manager = PlayerDataManager::StartUp(folder, catalogue_);
  ASSERT_NE(manager, nullptr);
  EXPECT_EQ(manager->_playerData.coins, 15);
}

TEST_F(StartUpTest, AFirstStartWritesBothStoreFilesWithoutTakingTheNewSaveFileForAnOldOne) {
  const auto folder = dir_ / "fresh";
  PlayerDataManager* manager = PlayerDataManager::StartUp(folder, catalogue_);
  ASSERT_NE(manager, nullptr);
  // The first start leaves an empty save file behind, so from now on the file's existence alone
  // does not prove that an older version was here.
  EXPECT_EQ(testing::ReadText(folder / "savefile.json"), "{}");
  // The migration saw no save file on this first start: the record is a new player's.
  EXPECT_EQ(Stores::Preferences().GetString(keys::PlayerData), kNewPlayerText);
  PlayerDataManager::ShutDown();
  // The save file now exists, but checkOldData is already stored as true. If the migration ran all
  // the same, the absent times would be replaced, for example the free-coin time by the current
  // one, and the text would differ.
  manager = PlayerDataManager::StartUp(folder, catalogue_);
  ASSERT_NE(manager, nullptr);
  EXPECT_EQ(Stores::Preferences().GetString(keys::PlayerData), kNewPlayerText) << "the second start changes nothing";
}

TEST_F(StartUpTest, APreferencesFileThatIsNotJsonIsKeptAsideAndANewPlayerStarts) {
  // The text breaks off inside a string, so the file as a whole is not JSON. The 900 coins in it
  // are not rescued, and the player starts with 0.
  testing::WriteText(dir_ / "preferences.json", R"({"strings":{"PlayerData":"{\"coins\":900)");
  LogCapture log;
  PlayerDataManager* manager = PlayerDataManager::StartUp(dir_.path(), catalogue_);
  ASSERT_NE(manager, nullptr);
  EXPECT_EQ(manager->_playerData.coins, 0);
  EXPECT_EQ(testing::EntriesStartingWith(dir_.path(), "preferences.json.corrupt-").size(), 1u);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "is not a JSON object"));
  // A new preferences file takes the old name, while the broken one remains under the longer name.
  EXPECT_NE(testing::ReadText(dir_ / "preferences.json").find("PlayerData"), std::string::npos);
}

TEST_F(StartUpTest, AnUnreadableRecordIsKeptBesideThePreferencesFile) {
  // Here the file itself is valid JSON and only the player record inside it has a wrong type, so
  // that record alone is set aside and not the whole file.
  testing::WriteText(dir_ / "preferences.json", R"({"ints":{},"floats":{},"strings":{"PlayerData":"{\"coins\":true}"}})");
  PlayerDataManager* manager = PlayerDataManager::StartUp(dir_.path(), catalogue_);
  ASSERT_NE(manager, nullptr);
  // The name of the kept file includes the record's key. Its content is the record's own text,
  // without the escaping it had inside the preferences file.
  const auto kept = testing::EntriesStartingWith(dir_.path(), "preferences.json.PlayerData.corrupt-");
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_EQ(testing::ReadText(dir_ / kept[0]), R"({"coins":true})");
}

TEST_F(StartUpTest, AFolderThatCannotBeMadeIsReportedAndNothingStarts) {
  // A plain file stands where the folder should be, so the directory cannot be created. StartUp
  // answers with a null pointer and a logged error, and no instance is left registered.
  testing::WriteText(dir_ / "file", "x");
  LogCapture log;
  EXPECT_EQ(PlayerDataManager::StartUp(dir_ / "file", catalogue_), nullptr);
  EXPECT_FALSE(PlayerDataManager::HasInstance());
  EXPECT_TRUE(log.Contains(LogLevel::Error, "player data cannot be kept"));
}

}  // namespace
}  // namespace woffin
