#pragma once
// A player data manager on in-memory stores, a small catalogue and a clock that stands still.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/clock/Clock.h"
#include "platform/log/Log.h"
#include "platform/stores/MemoryPreferencesStore.h"
#include "platform/stores/MemorySaveFileStore.h"
#include "player_data/PersistedKeys.h"
#include "player_data/PlayerDataManager.h"
#include "support/TestCatalogue.h"

namespace woffin::testing {

// The catalogue of the player data tests.
inline constexpr CatalogueSize kSmallCatalogue{
    .normalLevels = 5, .bonusLevels = 3, .characterSkins = 6, .houseSkins = 3, .backgroundSkins = 2};

// The first-start texts of the small catalogue.
inline constexpr const char* kNewLevelText =
    R"({"dataLVNormal":{"1":0,"2":-1,"3":-1,"4":-1,"5":-1},"dataLVBonus":{"1":0,"2":-1,"3":-1}})";
inline constexpr const char* kNewSkinText =
    R"({"dataSkinCharacter":{"0":1,"1":1,"2":-1,"3":-1,"4":-1,"5":-1},"dataSkinHouse":{"0":1,"1":-1,"2":-1},)"
    R"("dataSkinBG":{"0":1,"1":-1}})";
inline constexpr const char* kNewSettingText = R"({"enableMusic":true,"enableSound":true,"enableVibrate":true})";
inline constexpr const char* kNewPlayerText =
    R"({"checkOldData":true,"coins":0,"currentLV":1,"typeLevelCurrent":0,"isCompleteAllLv":false,)"
    R"("currentSkinMale":0,"currentSkinFemale":1,"currentSkinHouse":0,"currentSkinBG":0,"levelCompleteCounts":0,)"
    R"("hintCount":0,"currentFreeCoinStep":0,"lastTimeTakeFreeCoin":"0001-01-01T00:00:00",)"
    R"("removeAdsParttime":{"isActive":false,"currentNoAdsStep":0,"timeRemaining":0},"indexDailyReward":0,)"
    R"("lastTimeTakeDaily":"0001-01-01T00:00:00","rate":false,"unlockSkinStep":0,"newSkinShowCount":0,)"
    R"("nextSkinReward":{"isActive":false,"typeSkin":0,"idSkin":2},"spinCount":0,)"
    R"("timeFreeSpin":"0001-01-01T00:00:00","pendingWin":{"level":0,"coins":0}})";

// The entries of a level table, none when the table is absent.
inline std::vector<OrderedIntMap::Entry> Entries(const std::optional<OrderedIntMap>& table) {
  return table ? table->entries() : std::vector<OrderedIntMap::Entry>{};
}

class PlayerDataTest : public ::testing::Test {
 protected:
  // Local time 2024-05-06 10:00:00 at UTC+02:00.
  PlayerDataTest()
      : clock_(*DateTime::FromParts(2024, 5, 6, 8, 0, 0, 0, DateTimeKind::Utc), 120), useClock_(clock_) {}

  ~PlayerDataTest() override { manager_.reset(); }

  // A fresh manager on the stores as they are now, started.
  PlayerDataManager& Start() {
    manager_.reset();
    manager_ = std::make_unique<PlayerDataManager>(*preferences_, *saveFile_, catalogue_);
    EXPECT_TRUE(manager_->Start());
    return *manager_;
  }

  // A new process on the same stored state: the stores are read back from their stored form.
  PlayerDataManager& Restart() {
    manager_.reset();
    preferences_ = std::make_unique<MemoryPreferencesStore>(preferences_->ToText());
    saveFile_ = saveFile_->FileExists() ? std::make_unique<MemorySaveFileStore>(saveFile_->ToText())
                                        : std::make_unique<MemorySaveFileStore>();
    return Start();
  }

  std::string Stored(const char* key) const { return preferences_->GetString(key); }

  ManualClock clock_;
  ScopedClock useClock_;
  StaticGameCatalogue catalogue_ = MakeCatalogue(kSmallCatalogue);
  std::unique_ptr<MemoryPreferencesStore> preferences_ = std::make_unique<MemoryPreferencesStore>();
  std::unique_ptr<MemorySaveFileStore> saveFile_ = std::make_unique<MemorySaveFileStore>();
  std::unique_ptr<PlayerDataManager> manager_;
};

}  // namespace woffin::testing
