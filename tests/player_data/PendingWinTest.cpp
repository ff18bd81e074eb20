// A win whose "next" never ran is applied at the next start: the stored states a kill can leave
// around a win, each started twice (the second start must find nothing left to apply), and a
// record of an earlier version, which has no pending win.

#include <gtest/gtest.h>

#include <string>

#include "PlayerDataFixture.h"
#include "player_data/PlayerRecordJson.h"

namespace woffin {
namespace {

using testing::PlayerDataTest;

constexpr int kCoins = 100;

TEST_F(PlayerDataTest, AWinLeftWithoutItsNextIsPassedOnceAtTheNextStart) {
  struct Case {
    const char* name;
    int passed;           // levels 1..passed passed on the disk
    int currentLV;        // as stored
    int coins;            // as stored
    PendingWin pending;   // as stored
    int expectLV;
    int expectCount;
    int expectCoins;
  };
  // The catalogue has five levels; level 2 is won in most cases.
  const Case cases[] = {
      {"won, the reward not yet paid", 1, 2, kCoins, {2, 30}, 3, 2, kCoins + 30},
      {"the multiplied reward not yet paid", 1, 2, kCoins, {2, 120}, 3, 2, kCoins + 120},
      {"the reward paid on the complete panel", 1, 2, kCoins + 30, {2, 0}, 3, 2, kCoins + 30},
      {"next cut short: the level passed, the level not moved on", 2, 2, kCoins + 30, {2, 0}, 3, 2, kCoins + 30},
      {"next done", 2, 3, kCoins + 30, {}, 3, 2, kCoins + 30},
      // Every level passed: "next" draws the replay level first; the win is then already passed.
      {"next cut short after the replay draw", 5, 3, kCoins + 30, {5, 0}, 3, 5, kCoins + 30},
      {"the last level won", 4, 5, kCoins, {5, 30}, 6, 5, kCoins + 30},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PlayerDataManager& before = Start();
    for (int id = 1; id <= c.passed; ++id) before.ChangeLevelScore(ETypeLevel::Normal, id, 1);
    before._playerData.currentLV = c.currentLV;
    before._playerData.coins = c.coins;
    before._playerData.pendingWin = c.pending;
    before.SaveDataPlayer();
    for (int start = 1; start <= 2; ++start) {
      SCOPED_TRACE("start " + std::to_string(start));
      const PlayerDataManager& after = Restart();
      const PlayerData& record = after._playerData;
      EXPECT_EQ(record.currentLV, c.expectLV);
      EXPECT_EQ(record.levelCompleteCounts, c.expectCount);
      EXPECT_EQ(record.coins, c.expectCoins);
      EXPECT_EQ(record.pendingWin, PendingWin());
      if (c.pending.level != 0) {
        EXPECT_EQ(after._levelData.dataLVNormal->Find(c.pending.level), 1);
      }
      EXPECT_FALSE(after._levelData.dataLVNormal->Contains(6)) << "no level beyond the catalogue";
    }
    manager_.reset();
    preferences_ = std::make_unique<MemoryPreferencesStore>();
  }
}

TEST_F(PlayerDataTest, ARecordOfAnEarlierVersionHasNoPendingWinAndLoadsAsBefore) {
  PlayerDataManager& first = Start();
  first.ChangeLevelScore(ETypeLevel::Normal, 1, 1);
  first.ChangeCurrentLevel(2);
  first.ChangPlayerCoin(kCoins);
  const PlayerData expected = first._playerData;
  std::string text = ToJsonText(expected);
  const std::string member = R"(,"pendingWin":{"level":0,"coins":0})";
  const auto at = text.find(member);
  ASSERT_NE(at, std::string::npos);
  text.erase(at, member.size());
  preferences_->SetString(keys::PlayerData, text);

  const PlayerDataManager& second = Restart();
  EXPECT_EQ(second._playerData, expected);
  EXPECT_EQ(second._levelData.dataLVNormal->Find(1), 1);
  // Written back by this version, the member is added at the end.
  EXPECT_EQ(Stored(keys::PlayerData), text.substr(0, text.size() - 1) + member + "}");
}

}  // namespace
}  // namespace woffin
