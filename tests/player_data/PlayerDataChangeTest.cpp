// The operations that change the player record, and the stored text each leaves behind.

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "PlayerDataFixture.h"
#include "player_data/PlayerRecordJson.h"

namespace woffin {
namespace {

using testing::Entries;
using testing::kNewPlayerText;
using testing::kNewSkinText;
using testing::PlayerDataTest;

// Sets level entries directly, as a record read from the store could hold them.
void SetLevels(PlayerDataManager& manager, const std::vector<OrderedIntMap::Entry>& entries) {
  // Set runs on the table in memory only, past the manager, so nothing is saved or recounted until
  // the test calls a manager method. The table must be present, so Start has to come first. Keys
  // not listed keep their new-player value.
  for (const auto& [level, value] : entries) manager._levelData.dataLVNormal->Set(level, value);
}

TEST_F(PlayerDataTest, LevelScoreRules) {
  struct Case {
    const char* name;
    std::vector<OrderedIntMap::Entry> before;  // over the new-player table of five levels
    ETypeLevel type;
    int level;
    int score;
    std::vector<OrderedIntMap::Entry> after;
    // Entries above 0 in the normal table after the call. A value of 3 counts once, like a 1.
    int completeCount;
  };
  // In these tables -1 is locked, 0 is open and 1 or more is passed. The first case starts as 1:0,
  // 2:-1, 3:-1, 4:0, 5:-1; scoring 1 on level 4 makes it 1 and lifts level 5 from -1 to 0. Where
  // level 3 already holds 1, passing level 2 must not pull it back to 0.
  const std::vector<Case> cases = {
      {"passing opens the next level", {{4, 0}}, ETypeLevel::Normal, 4, 1, {{1, 0}, {2, -1}, {3, -1}, {4, 1}, {5, 0}}, 1},
      {"the last level opens nothing", {{5, 0}}, ETypeLevel::Normal, 5, 1, {{1, 0}, {2, -1}, {3, -1}, {4, -1}, {5, 1}}, 1},
      {"a passed level stays as it is", {{2, 1}, {3, -1}}, ETypeLevel::Normal, 2, 1,
       {{1, 0}, {2, 1}, {3, -1}, {4, -1}, {5, -1}}, 1},
      {"a lower score changes nothing", {{2, 3}}, ETypeLevel::Normal, 2, 1, {{1, 0}, {2, 3}, {3, -1}, {4, -1}, {5, -1}}, 1},
      {"opening a locked level opens no other", {}, ETypeLevel::Normal, 2, 0, {{1, 0}, {2, 0}, {3, -1}, {4, -1}, {5, -1}}, 0},
      {"an open next level stays open", {{2, 0}, {3, 1}}, ETypeLevel::Normal, 2, 1,
       {{1, 0}, {2, 1}, {3, 1}, {4, -1}, {5, -1}}, 2},
      {"a bonus call changes no table", {}, ETypeLevel::Bonus, 1, 1, {{1, 0}, {2, -1}, {3, -1}, {4, -1}, {5, -1}}, 0},
      {"a level outside the table changes nothing", {}, ETypeLevel::Normal, 9, 1,
       {{1, 0}, {2, -1}, {3, -1}, {4, -1}, {5, -1}}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Emptying the store makes Start build the new-player table again, so no case sees the levels
    // or the count of the one before.
    preferences_->DeleteAll();
    PlayerDataManager& manager = Start();
    SetLevels(manager, c.before);
    // A copy, not a reference, so the later comparison would notice a change made to the bonus
    // table in place.
    const auto bonusBefore = manager._levelData.dataLVBonus;
    // Start does its own saving, so the counter is read after it and the difference belongs to
    // ChangeLevelScore alone.
    const int changesBefore = preferences_->changeCount();

    manager.ChangeLevelScore(c.type, c.level, c.score);
    EXPECT_EQ(Entries(manager._levelData.dataLVNormal), c.after);
    EXPECT_EQ(manager._levelData.dataLVBonus, bonusBefore);
    EXPECT_EQ(manager._playerData.levelCompleteCounts, c.completeCount);
    // The stored text is compared with the record in memory, whose table was checked above, so a
    // save made before the score was applied would fail here.
    EXPECT_EQ(Stored(keys::PlayerLevelData), ToJsonText(manager._levelData));
    EXPECT_EQ(Stored(keys::PlayerData), ToJsonText(manager._playerData));
    // The count and the table are saved even when nothing changed.
    EXPECT_EQ(preferences_->changeCount(), changesBefore + 2);
  }
}

TEST_F(PlayerDataTest, EveryLevelPassedCompletesTheGameForGood) {
  PlayerDataManager& manager = Start();
  // Four of the five levels passed must leave the flag false; the fifth call below is the one that
  // tips it.
  for (int level = 1; level <= 4; ++level) manager.ChangeLevelScore(ETypeLevel::Normal, level, 1);
  EXPECT_FALSE(manager._playerData.isCompleteAllLv);
  manager.ChangeLevelScore(ETypeLevel::Normal, 5, 1);
  EXPECT_TRUE(manager._playerData.isCompleteAllLv);
  EXPECT_EQ(manager._playerData.levelCompleteCounts, 5);

  // Counting again over a table with fewer passed levels does not clear it.
  manager._levelData.dataLVNormal->Set(5, 0);
  // The entry was set behind the manager's back, so the count stays at 5 until this call goes over
  // the table again and finds four passed levels.
  manager.CheckLVCompleteCount();
  EXPECT_EQ(manager._playerData.levelCompleteCounts, 4);
  EXPECT_TRUE(manager._playerData.isCompleteAllLv);
  EXPECT_NE(Stored(keys::PlayerData).find(R"("isCompleteAllLv":true,)"), std::string::npos);
}

TEST_F(PlayerDataTest, CoinsAndHintsAddEitherSignAndSaturateInsteadOfWrapping) {
  PlayerDataManager& manager = Start();
  // 500 and then -500 come back to 0, and a further -30 goes below it: the balance has no floor at
  // zero.
  manager.ChangPlayerCoin(500);
  manager.ChangPlayerCoin(-500);
  EXPECT_EQ(manager._playerData.coins, 0);
  manager.ChangPlayerCoin(-30);
  EXPECT_EQ(manager._playerData.coins, -30);
  // The comma after the number is part of the search, so a value such as -300 would not match.
  EXPECT_NE(Stored(keys::PlayerData).find(R"("coins":-30,)"), std::string::npos);

  // From -30 this gives INT_MAX - 30, with no clamping yet. Adding 100 would pass the limit by 70,
  // so the next call has to stop at INT_MAX. Plain int addition would overflow there, which C++
  // leaves undefined.
  manager.ChangPlayerCoin(INT_MAX);
  manager.ChangPlayerCoin(100);
  EXPECT_EQ(manager._playerData.coins, INT_MAX);
  // Set directly to get near the lower limit. Taking 10 from INT_MIN + 5 would end 5 below the
  // range, so the result is held at INT_MIN.
  manager._playerData.coins = INT_MIN + 5;
  manager.ChangPlayerCoin(-10);
  EXPECT_EQ(manager._playerData.coins, INT_MIN);

  manager.ChangePlayerHint(3);
  manager.ChangePlayerHint(-1);
  EXPECT_EQ(manager._playerData.hintCount, 2);
  EXPECT_NE(Stored(keys::PlayerData).find(R"("hintCount":2,)"), std::string::npos);
}

TEST_F(PlayerDataTest, SimpleSettersChangeOneFieldAndSaveThePlayerRecord) {
  struct Case {
    const char* name;
    // Pointers to members let one loop run all the setters: this one names the method to call, the
    // next the field it should write.
    void (PlayerDataManager::*change)(int);
    int PlayerData::*field;
  };
  // Each row pairs a setter with its own field. A setter wired to its neighbour's field would
  // leave two fields different from the expected record.
  const std::vector<Case> cases = {
      {"ChangeCurrentLevel", &PlayerDataManager::ChangeCurrentLevel, &PlayerData::currentLV},
      {"ChangeCurrentSkinMale", &PlayerDataManager::ChangeCurrentSkinMale, &PlayerData::currentSkinMale},
      {"ChangeCurrentSkinFemale", &PlayerDataManager::ChangeCurrentSkinFemale, &PlayerData::currentSkinFemale},
      {"ChangeCurrentSkinHouse", &PlayerDataManager::ChangeCurrentSkinHouse, &PlayerData::currentSkinHouse},
      {"ChangeCurrentSkinBg", &PlayerDataManager::ChangeCurrentSkinBg, &PlayerData::currentSkinBG},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    preferences_->DeleteAll();
    PlayerDataManager& manager = Start();
    // The whole record is copied before the change and compared afterwards, so a side effect on
    // any other field fails as well.
    PlayerData expected = manager._playerData;
    // 4 differs from the new player's value in all five fields, which are 0 or 1. It is also past
    // the small catalogue's last house (2) and last background (1), so the setters take ids
    // without a range check.
    expected.*c.field = 4;
    (manager.*c.change)(4);
    EXPECT_EQ(manager._playerData, expected);
    EXPECT_EQ(Stored(keys::PlayerData), ToJsonText(expected));
  }
}

TEST_F(PlayerDataTest, ChangeCurrentSkinChoosesByKindAndCharacterParity) {
  struct Case {
    ETypeSkin kind;
    int id;
    int male, female, house, background;
  };
  // A character's sex follows from its id: odd 3 goes to the female field, even 4 to the male one.
  // The 1 in the female column of the other rows is the new player's starting value, untouched.
  // Kind 7 is no known kind and must leave all four fields as they were.
  const std::vector<Case> cases = {
      {ETypeSkin::Character, 3, 0, 3, 0, 0},
      {ETypeSkin::Character, 4, 4, 1, 0, 0},
      {ETypeSkin::House, 2, 0, 1, 2, 0},
      {ETypeSkin::Background, 1, 0, 1, 0, 1},
      {static_cast<ETypeSkin>(7), 5, 0, 1, 0, 0},
  };
  for (const auto& c : cases) {
    // Joins kind and id in one number for the failure message: house 2 shows as 102, the unknown
    // kind as 705.
    SCOPED_TRACE(static_cast<int>(c.kind) * 100 + c.id);
    preferences_->DeleteAll();
    PlayerDataManager& manager = Start();
    const int changesBefore = preferences_->changeCount();
    manager.ChangeCurrentSkin(c.kind, c.id);
    const PlayerData& data = manager._playerData;
    EXPECT_EQ(data.currentSkinMale, c.male);
    EXPECT_EQ(data.currentSkinFemale, c.female);
    EXPECT_EQ(data.currentSkinHouse, c.house);
    EXPECT_EQ(data.currentSkinBG, c.background);
    EXPECT_EQ(Stored(keys::PlayerData), ToJsonText(data));
    // Player and skin record for a known kind, only the skin record otherwise.
    EXPECT_EQ(preferences_->changeCount(), changesBefore + (c.kind == static_cast<ETypeSkin>(7) ? 1 : 2));
  }
}

TEST_F(PlayerDataTest, SkinOwnershipIsSetReadAndSaved) {
  PlayerDataManager& manager = Start();
  manager.ChangeDataSkin(ETypeSkin::Character, 3, 1);
  // The small catalogue has backgrounds 0 and 1 only, so ownership can be set for an id that the
  // catalogue does not list.
  manager.ChangeDataSkin(ETypeSkin::Background, 9, 1);  // not in the table: added at its end
  EXPECT_EQ(manager.GetDataSkin(ETypeSkin::Character, 3), 1);
  // Character 2 is in the table, and its stored -1 is what comes back.
  EXPECT_EQ(manager.GetDataSkin(ETypeSkin::Character, 2), -1);
  EXPECT_EQ(manager.GetDataSkin(ETypeSkin::House, 0), 1);
  // The new key 9 comes after 0 and 1, which were there first, and the stored text below has the
  // same order.
  EXPECT_EQ(Entries(manager._skinData.dataSkinBG), (std::vector<OrderedIntMap::Entry>{{0, 1}, {1, -1}, {9, 1}}));
  EXPECT_EQ(Stored(keys::PlayerSkinData),
            R"({"dataSkinCharacter":{"0":1,"1":1,"2":-1,"3":1,"4":-1,"5":-1},"dataSkinHouse":{"0":1,"1":-1,"2":-1},)"
            R"("dataSkinBG":{"0":1,"1":-1,"9":1}})");

  const int changesBefore = preferences_->changeCount();
  const PlayerSkinData before = manager._skinData;
  // Kind 3 has no table. No ownership changes, yet the skin record is still saved once, hence the
  // count of one more.
  manager.ChangeDataSkin(static_cast<ETypeSkin>(3), 0, 1);
  EXPECT_EQ(manager._skinData, before);
  EXPECT_EQ(preferences_->changeCount(), changesBefore + 1);
  EXPECT_EQ(manager.GetDataSkin(static_cast<ETypeSkin>(3), 0), -1);

  LogCapture log;
  // A missing id also gives -1, the same number as a skin that is not owned, so the logged error
  // is what tells the two apart.
  EXPECT_EQ(manager.GetDataSkin(ETypeSkin::House, 40), -1);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "skin 40 of kind 1 is not in its table"));
}

TEST_F(PlayerDataTest, NextSkinRewardIsReplacedAndSaved) {
  PlayerDataManager& manager = Start();
  // The new player starts with an inactive character reward, so both the active flag and the kind
  // must change in memory and in the stored text.
  manager.ChangeDataNextSkin(true, ETypeSkin::House, 2);
  EXPECT_EQ(manager._playerData.nextSkinReward, TryNewSkin(true, ETypeSkin::House, 2));
  EXPECT_NE(Stored(keys::PlayerData).find(R"("nextSkinReward":{"isActive":true,"typeSkin":1,"idSkin":2})"),
            std::string::npos);
}

TEST_F(PlayerDataTest, EachSettingControlDrivesOnlyItsOwnSwitch) {
  struct Case {
    ETypeSettingControl control;
    const char* stored;
  };
  // All switches start as true, so the single false in each text shows which one the control
  // reached. Comparing the full text also catches a control that moves a second switch.
  const std::vector<Case> cases = {
      {ETypeSettingControl::SOUND, R"({"enableMusic":true,"enableSound":false,"enableVibrate":true})"},
      {ETypeSettingControl::MUSIC, R"({"enableMusic":false,"enableSound":true,"enableVibrate":true})"},
      {ETypeSettingControl::VIBRATE, R"({"enableMusic":true,"enableSound":true,"enableVibrate":false})"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    preferences_->DeleteAll();
    PlayerDataManager& manager = Start();
    manager.ChangeDataSetting(c.control, false);
    EXPECT_EQ(Stored(keys::Setting), c.stored);
    // Settings live in a record of their own; changing one must leave the player record exactly as
    // Start wrote it.
    EXPECT_EQ(Stored(keys::PlayerData), kNewPlayerText);
  }
}

TEST_F(PlayerDataTest, HackAllLevelPassesEveryLevelInMemoryOnly) {
  PlayerDataManager& manager = Start();
  const std::string storedBefore = Stored(keys::PlayerLevelData);
  // Both the text and the change counter are noted: the counter would also reveal a save that
  // happened to write the same text again.
  const int changesBefore = preferences_->changeCount();
  manager.HackAllLevel();
  // Locked levels go straight to 1 in both tables, without being opened first. The new values
  // reach the store only if something saves the level record later.
  EXPECT_EQ(Entries(manager._levelData.dataLVNormal),
            (std::vector<OrderedIntMap::Entry>{{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}}));
  EXPECT_EQ(Entries(manager._levelData.dataLVBonus), (std::vector<OrderedIntMap::Entry>{{1, 1}, {2, 1}, {3, 1}}));
  EXPECT_EQ(preferences_->changeCount(), changesBefore);
  EXPECT_EQ(Stored(keys::PlayerLevelData), storedBefore);
}

TEST_F(PlayerDataTest, SavingTakesTablesAbsentInMemoryFromTheStoredCopy) {
  PlayerDataManager& manager = Start();
  manager.ChangeLevelScore(ETypeLevel::Normal, 1, 1);
  // Taken after level 1 was passed, so this table holds 1:1 and 2:0 and cannot be confused with a
  // new player's.
  const auto storedNormal = manager._levelData.dataLVNormal;
  manager._levelData.dataLVNormal.reset();
  // The bonus table stays present and differs from its stored copy, which shows that only the
  // absent table is taken from the store and that a present one wins.
  manager._levelData.dataLVBonus->Set(2, 0);
  manager.SaveDataLV();
  // The save also puts the table back into memory, not just into the text it writes.
  EXPECT_EQ(manager._levelData.dataLVNormal, storedNormal);
  EXPECT_EQ(Stored(keys::PlayerLevelData),
            R"({"dataLVNormal":{"1":1,"2":0,"3":-1,"4":-1,"5":-1},"dataLVBonus":{"1":0,"2":0,"3":-1}})");

  // The same rule with two tables absent at once, while the one still present carries a change.
  manager._skinData.dataSkinHouse.reset();
  manager._skinData.dataSkinBG.reset();
  manager._skinData.dataSkinCharacter->Set(2, 1);
  manager.SaveDataSkin();
  EXPECT_EQ(Stored(keys::PlayerSkinData),
            R"({"dataSkinCharacter":{"0":1,"1":1,"2":1,"3":-1,"4":-1,"5":-1},"dataSkinHouse":{"0":1,"1":-1,"2":-1},)"
            R"("dataSkinBG":{"0":1,"1":-1}})");

  // With nothing stored to take from, an absent table is written as null.
  preferences_->DeleteKey(keys::PlayerSkinData);
  // The save before this had refilled the house table in memory, so it is written in full although
  // the stored copy is gone. Only the background table has no source left.
  manager._skinData.dataSkinBG.reset();
  manager.SaveDataSkin();
  EXPECT_EQ(Stored(keys::PlayerSkinData),
            R"({"dataSkinCharacter":{"0":1,"1":1,"2":1,"3":-1,"4":-1,"5":-1},"dataSkinHouse":{"0":1,"1":-1,"2":-1},)"
            R"("dataSkinBG":null})");
}

TEST_F(PlayerDataTest, SaveAllWritesTheFourRecordsInOrder) {
  PlayerDataManager& manager = Start();
  // Start has already stored the records; clearing them makes the order in the text come from
  // SaveAll alone.
  preferences_->DeleteAll();
  manager.SaveAll();
  // The text begins with {"ints":{},"floats":{}, which is 23 characters long, so the level record
  // must be the first of the strings.
  EXPECT_EQ(preferences_->ToText().find("\"strings\":{\"PlayerLevelData\""), 23u);
  EXPECT_LT(preferences_->ToText().find("PlayerSkinData"), preferences_->ToText().find("\"PlayerData\""));
  EXPECT_LT(preferences_->ToText().find("\"PlayerData\""), preferences_->ToText().find("\"Setting\""));
  EXPECT_EQ(Stored(keys::PlayerSkinData), kNewSkinText);
}

// ---- the stored text of each record

TEST(PlayerRecordJsonTest, PlayerDataIsStoredInFieldOrderWithEveryValueForm) {
  PlayerData data;
  data.checkOldData = true;
  data.coins = -7;
  data.currentLV = 31;
  data.typeLevelCurrent = ETypeLevel::Bonus;
  data.isCompleteAllLv = true;
  data.currentSkinMale = 6;
  data.currentSkinFemale = 9;
  data.currentSkinHouse = 2;
  data.currentSkinBG = 3;
  data.levelCompleteCounts = 30;
  data.hintCount = 4;
  data.currentFreeCoinStep = 5;
  // The last argument counts units of 100 nanoseconds, so 1234567 becomes the seven-digit fraction
  // .1234567. This time has no zone, and its text ends without a suffix.
  data.lastTimeTakeFreeCoin = *DateTime::FromParts(2024, 5, 6, 7, 8, 9, 1234567);
  // The number is far beyond 32 bits, so it must be written and read back as a 64-bit integer.
  data.removeAdsParttime = RemoveAdsParttime(true, 3, 638'506'512'000'000'000);
  data.indexDailyReward = 6;
  // The Utc kind is what puts the Z at the end, and a fraction of zero is left out altogether.
  data.lastTimeTakeDaily = DateTime(DateTime::FromParts(2024, 5, 6)->ticks(), DateTimeKind::Utc);
  data.rate = true;
  data.unlockSkinStep = 8;
  data.newSkinShowCount = 9;
  data.nextSkinReward = TryNewSkin(true, ETypeSkin::Background, 1);
  data.spinCount = 10;
  // 5,000,000 units are half a second, written as .5 without trailing zeros. An offset of -210
  // minutes is three and a half hours behind UTC, written as -03:30.
  data.timeFreeSpin = DateTime::Local(DateTime::FromParts(2024, 5, 6, 22, 0, 0, 5'000'000)->ticks(), -210);
  data.pendingWin = PendingWin{31, 90};
  const std::string text =
      R"({"checkOldData":true,"coins":-7,"currentLV":31,"typeLevelCurrent":1,"isCompleteAllLv":true,)"
      R"("currentSkinMale":6,"currentSkinFemale":9,"currentSkinHouse":2,"currentSkinBG":3,"levelCompleteCounts":30,)"
      R"("hintCount":4,"currentFreeCoinStep":5,"lastTimeTakeFreeCoin":"2024-05-06T07:08:09.1234567",)"
      R"("removeAdsParttime":{"isActive":true,"currentNoAdsStep":3,"timeRemaining":638506512000000000},)"
      R"("indexDailyReward":6,"lastTimeTakeDaily":"2024-05-06T00:00:00Z","rate":true,"unlockSkinStep":8,)"
      R"("newSkinShowCount":9,"nextSkinReward":{"isActive":true,"typeSkin":2,"idSkin":1},"spinCount":10,)"
      R"("timeFreeSpin":"2024-05-06T22:00:00.5-03:30","pendingWin":{"level":31,"coins":90}})";
  EXPECT_EQ(ToJsonText(data), text);
  const auto parsed = ParsePlayerData(text);
  ASSERT_TRUE(parsed);
  EXPECT_EQ(*parsed, data);
  // The offset and the kind are checked apart from the equality above, and the record is then
  // written once more, so a reading that loses either one is noticed.
  EXPECT_EQ(parsed->timeFreeSpin.utcOffsetMinutes(), -210);
  EXPECT_EQ(parsed->lastTimeTakeDaily.kind(), DateTimeKind::Utc);
  EXPECT_EQ(ToJsonText(*parsed), text);
}

TEST(PlayerRecordJsonTest, TablesKeepTheirInsertionOrder) {
  PlayerLevelData levels;
  // A fresh record has no tables, so one must be created before Set. The bonus table is left
  // absent on purpose and has to appear as null.
  levels.dataLVNormal.emplace();
  // Ascending numbers would give -3, 1, 2, 10 and sorting by text -3, 1, 10, 2, so neither kind of
  // sorted container could pass this.
  for (const int key : {10, 2, 1, -3}) levels.dataLVNormal->Set(key, key);
  const std::string text = R"({"dataLVNormal":{"10":10,"2":2,"1":1,"-3":-3},"dataLVBonus":null})";
  EXPECT_EQ(ToJsonText(levels), text);
  const auto parsed = ParsePlayerLevelData(text);
  ASSERT_TRUE(parsed);
  EXPECT_EQ(*parsed, levels);
  // Null reads back as an absent table, which is not the same as a present but empty one.
  EXPECT_FALSE(parsed->dataLVBonus);

  PlayerSkinData skins;
  skins.dataSkinHouse.emplace();
  skins.dataSkinHouse->Set(1, 1);
  skins.dataSkinHouse->Set(0, -1);
  EXPECT_EQ(ToJsonText(skins), R"({"dataSkinCharacter":null,"dataSkinHouse":{"1":1,"0":-1},"dataSkinBG":null})");
  EXPECT_EQ(ToJsonText(DataSetting{false, true, false}), R"({"enableMusic":false,"enableSound":true,"enableVibrate":false})");
}

TEST(PlayerRecordJsonTest, WrongMemberTypesMakeARecordUnreadable) {
  // No text at all, JSON that is not an object, JSON that is cut off, and a member of the wrong
  // type must all give no record rather than a default one.
  const std::vector<const char*> unreadable = {
      "", "null", "[]", "{", R"({"enableMusic":"yes"})",
  };
  for (const char* text : unreadable) EXPECT_FALSE(ParseDataSetting(text)) << text;
  // One bad member inside a nested record rejects the whole player record.
  EXPECT_FALSE(ParsePlayerData(R"({"nextSkinReward":{"idSkin":"two"}})"));
  // An integer member takes no fraction, and a table value below does not accept true as 1.
  EXPECT_FALSE(ParsePlayerData(R"({"removeAdsParttime":{"timeRemaining":1.5}})"));
  EXPECT_FALSE(ParsePlayerLevelData(R"({"dataLVNormal":{"1":true}})"));
  // A table key must be an integer from its first character to its last: "1x" is not read as 1,
  // and an empty key is not read as 0.
  EXPECT_FALSE(ParsePlayerLevelData(R"({"dataLVNormal":{"1x":0}})"));
  EXPECT_FALSE(ParsePlayerLevelData(R"({"dataLVNormal":{"":0}})"));
  // A nested record written as null reads as its defaults; unknown members are ignored.
  const auto parsed = ParsePlayerData(R"({"nextSkinReward":null,"future":{"x":1}})");
  ASSERT_TRUE(parsed);
  EXPECT_EQ(parsed->nextSkinReward, TryNewSkin());
  // The record has no member of this name, so its value is not checked against any type and the
  // text still reads.
  EXPECT_TRUE(ParseDataSetting(R"({"isActive":1})"));
}

}  // namespace
}  // namespace woffin
