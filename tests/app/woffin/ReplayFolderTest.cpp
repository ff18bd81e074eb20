// Where `woffin --headless --replay FILE --data-dir D` may lay the recording's record: only into a
// folder that holds none and that no other game is using. A folder with a player's record, or
// one a running game holds, is refused before anything in it is written, and keeps its files
// byte for byte; an empty or new folder is given the recording's files, readable by their owner
// only as every store file is.

#ifdef WOFFIN_GAME_BINARY

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/clock/DateTime.h"
#include "platform/input/InputRecording.h"
#include "platform/sdl/DesktopFixture.h"
#include "platform/stores/DataFolderLock.h"
#include "support/TempDirectory.h"

namespace woffin {
namespace {

namespace fs = std::filesystem;

// A player's record ten levels in, as a running game keeps it.
const std::map<std::string, std::string> kPlayersRecord = {
    {"preferences.json",
     R"({"ints":{},"floats":{},"strings":{"PlayerData":"{\"checkOldData\":true,\"coins\":480,\"currentLV\":11,\"levelCompleteCounts\":10}"}})"},
    {"savefile.json", R"({"first_init":{"type":"int","value":1}})"},
};

// The record a short recording starts from.
InputRecording ShortRecording() {
  InputRecording recording;
  recording.seed = 5;
  recording.clockUtcTicks = DateTime::FromParts(2025, 3, 4, 12, 0)->ticks();
  recording.stores = {
      {"preferences.json", R"({"ints":{},"floats":{},"strings":{}})"},
      {"savefile.json", R"({"first_init":{"type":"int","value":1},"Level":{"type":"int","value":2}})"},
  };
  recording.endFrame = 10;
  return recording;
}

// The store files a folder holds, by name.
std::map<std::string, std::string> StoreFilesIn(const fs::path& dir) {
  std::map<std::string, std::string> files;
  for (const char* name : {"preferences.json", "savefile.json"})
    if (fs::exists(dir / name)) files[name] = testing::ReadText(dir / name);
  return files;
}

TEST(ReplayFolder, ARecordOrAFolderInUseIsNeverWrittenOver) {
  struct Case {
    const char* name;
    std::vector<std::string> heldFiles;  // of the player's record, in the folder before the replay
    bool gameRunning;                    // another game holds the folder
    bool folderExists;
    const char* refusal;                 // a part of the message; null: the replay runs
  };
  const std::vector<Case> cases = {
      {"the player's record", {"preferences.json", "savefile.json"}, false, true, "already holds a player record"},
      {"a save file alone", {"savefile.json"}, false, true, "already holds a player record (savefile.json)"},
      {"preferences alone", {"preferences.json"}, false, true, "already holds a player record (preferences.json)"},
      {"a running game's record", {"preferences.json", "savefile.json"}, true, true, "another Woffin game"},
      {"a running game's empty folder", {}, true, true, "another Woffin game"},
      {"an empty folder", {}, false, true, nullptr},
      {"a new folder", {}, false, false, nullptr},
  };
  testing::TempDirectory scratch;
  const fs::path recordingFile = scratch / "short.input";
  const InputRecording recording = ShortRecording();
  testing::WriteText(recordingFile, recording.ToText());
  int number = 0;
  for (const Case& c : cases) {
    const fs::path dir = scratch / ("case-" + std::to_string(++number));
    if (c.folderExists) fs::create_directories(dir);
    for (const std::string& name : c.heldFiles) testing::WriteText(dir / name, kPlayersRecord.at(name));
    const auto before = StoreFilesIn(dir);
    std::string error;
    std::shared_ptr<DataFolderLock> runningGame;
    if (c.gameRunning) {
      runningGame = DataFolderLock::Acquire(dir, error);
      ASSERT_TRUE(runningGame) << c.name << ": " << error;
    }

    const desktop_test::GameRun replay =
        desktop_test::RunGame("--headless --replay " + recordingFile.string() + " --data-dir " + dir.string());
    if (c.refusal != nullptr) {
      EXPECT_NE(replay.status, 0) << c.name << ": " << replay.output;
      EXPECT_NE(replay.output.find(c.refusal), std::string::npos) << c.name << ": " << replay.output;
      EXPECT_NE(replay.output.find(dir.string()), std::string::npos) << c.name << ": the folder is not named";
      EXPECT_EQ(StoreFilesIn(dir), before) << c.name;
    } else {
      ASSERT_EQ(replay.status, 0) << c.name << ": " << replay.output;
      for (const auto& [name, text] : recording.stores) {
        EXPECT_TRUE(fs::exists(dir / name)) << c.name << ": " << name;
        EXPECT_EQ(testing::ModeOf(dir / name), 0600u) << c.name << ": " << name;
      }
      EXPECT_EQ(testing::EntriesStartingWith(dir, ".").size(), 0u) << c.name << ": a temporary file is left";
    }
  }
}

}  // namespace
}  // namespace woffin

#endif  // WOFFIN_GAME_BINARY
