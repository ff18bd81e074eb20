// The largest record the game writes, the level table (an entry per catalogue level), against
// the stores' limit on a stored string: a table whose text is just under the limit is saved and
// read back whole on the next start; one level more and the save is refused with an error,
// the file keeping the record it had, which the next start reads.

#include <gtest/gtest.h>

#include <string>

#include "platform/clock/Clock.h"
#include "platform/log/Log.h"
#include "platform/stores/FilePreferencesStore.h"
#include "platform/stores/FileSaveFileStore.h"
#include "platform/stores/MemoryPreferencesStore.h"
#include "platform/stores/MemorySaveFileStore.h"
#include "platform/stores/StoreFile.h"
#include "player_data/PersistedKeys.h"
#include "player_data/PlayerDataManager.h"
#include "player_data/PlayerRecordJson.h"
#include "support/TempDirectory.h"
#include "support/TestCatalogue.h"

namespace woffin {
namespace {

using testing::MakeCatalogue;
using testing::ReadText;
using testing::TempDirectory;

StaticGameCatalogue Catalogue(int normalLevels) {
  return MakeCatalogue(
      {.normalLevels = normalLevels, .bonusLevels = 3, .characterSkins = 6, .houseSkins = 3, .backgroundSkins = 2});
}

// The length of the level record a first start writes for so many normal levels.
std::size_t LevelRecordBytes(int normalLevels) {
  const StaticGameCatalogue catalogue = Catalogue(normalLevels);
  MemoryPreferencesStore preferences;
  MemorySaveFileStore saveFile;
  PlayerDataManager manager(preferences, saveFile, catalogue);
  manager.Start();
  return preferences.GetString(keys::PlayerLevelData).size();
}

// The most normal levels whose first-start level record fits the stores' limit.
int MostLevelsThatFit() {
  int fits = 1, over = 1 << 20;  // a million levels write far more than the limit
  while (over - fits > 1) {
    const int middle = fits + (over - fits) / 2;
    (LevelRecordBytes(middle) <= kStoreFileLimits.maxStringBytes ? fits : over) = middle;
  }
  return fits;
}

struct GameRun {
  explicit GameRun(const TempDirectory& dir, int normalLevels)
      : catalogue(Catalogue(normalLevels)),
        preferences(dir / kPreferencesFileName),
        saveFile(dir / kSaveFileName),
        manager(preferences, saveFile, catalogue) {
    manager.Start();
    manager.Flush();
  }
  StaticGameCatalogue catalogue;
  FilePreferencesStore preferences;
  FileSaveFileStore saveFile;
  PlayerDataManager manager;
};

TEST(RecordSize, TheLevelRecordReadsBackUpToTheStoresLimitAndIsNeverWrittenPastIt) {
  ManualClock clock(*DateTime::FromParts(2024, 5, 6, 8, 0, 0, 0, DateTimeKind::Utc));
  ScopedClock useClock(clock);
  LogCapture log;
  TempDirectory dir;
  const std::size_t limit = kStoreFileLimits.maxStringBytes;
  const int fits = MostLevelsThatFit();
  const std::size_t fitting = LevelRecordBytes(fits), over = LevelRecordBytes(fits + 1);
  ASSERT_LE(fitting, limit);
  ASSERT_GT(over, limit);
  ASSERT_GT(fits, 50'000) << "a catalogue of tens of thousands of levels fits";

  {
    GameRun first(dir, fits);
    EXPECT_TRUE(first.preferences.lastWriteSucceeded());
  }
  const std::string saved = ReadText(dir / kPreferencesFileName);
  {
    GameRun second(dir, fits);
    EXPECT_EQ(second.manager._levelData.dataLVNormal->entries().size(), static_cast<std::size_t>(fits));
    EXPECT_TRUE(ReadPlayerLevelData(second.preferences.GetString(keys::PlayerLevelData)).complete());
  }
  EXPECT_FALSE(log.Contains(LogLevel::Error, "")) << "the record just under the limit is saved and read back";

  {
    GameRun grown(dir, fits + 1);
    EXPECT_EQ(grown.manager._levelData.dataLVNormal->entries().size(), static_cast<std::size_t>(fits + 1));
    EXPECT_FALSE(grown.preferences.lastWriteSucceeded());
  }
  EXPECT_TRUE(log.Contains(LogLevel::Error, "preferences store not saved: \"PlayerLevelData\": a string of " +
                                                std::to_string(over) + " bytes is longer than the limit of " +
                                                std::to_string(limit) + "; " +
                                                (dir / kPreferencesFileName).string() + " keeps its previous text"));
  EXPECT_TRUE(ReadText(dir / kPreferencesFileName) == saved) << "the file keeps the record it had";
  log.Clear();
  GameRun next(dir, fits);
  EXPECT_EQ(next.preferences.GetString(keys::PlayerLevelData).size(), fitting);
  EXPECT_FALSE(log.Contains(LogLevel::Error, "")) << "the next start reads the record the file kept";
}

}  // namespace
}  // namespace woffin
