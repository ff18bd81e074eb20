// The store files of a recorded or replayed run's folder are never followed out of it: a link at
// a store's name in the folder a `--replay` is given counts as a record there (the replay is
// refused), and `--record` refuses to start from one, or from a store text longer than a
// recording keeps; neither the link nor the file it leads to is touched.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "Options.h"
#include "RecordedStart.h"
#include "platform/input/InputRecording.h"
#include "support/TempDirectory.h"

namespace woffin {
namespace {

namespace fs = std::filesystem;
using testing::ModeOf;
using testing::ReadText;
using testing::TempDirectory;
using testing::WriteText;

TEST(ReplayDataFolder, AStoreNameThatLinksOutOfTheFolderIsRefusedAndItsTargetLeftUntouched) {
  TempDirectory root;
  const fs::path data = root / "data";
  const fs::path outside = root / "outside.json";
  fs::create_directories(data);
  WriteText(outside, "{\"the player's\":\"other file\"}");
  ::chmod(outside.c_str(), 0644);
  fs::create_symlink(outside, data / "preferences.json");
  fs::create_symlink(outside, data / "savefile.json");

  InputRecording recording;
  recording.stores["preferences.json"] = "{\"ints\":{\"Coins\":7}}";
  WriteText(root / "run.rec", recording.ToText());
  Options options;
  options.replayFile = (root / "run.rec").string();
  options.dataDir = data.string();
  std::string error;
  RecordedStart start;
  EXPECT_FALSE(start.Replay(options, error));
  EXPECT_NE(error.find("already holds a player record (preferences.json)"), std::string::npos) << error;

  EXPECT_EQ(ReadText(outside), "{\"the player's\":\"other file\"}");
  EXPECT_EQ(ModeOf(outside), 0644u);
  for (const char* name : {"preferences.json", "savefile.json"}) {
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(data / name))) << name;
    EXPECT_EQ(fs::read_symlink(data / name), outside) << name;
  }
}

TEST(RecordDataFolder, AStoreFileARecordingCannotKeepIsRefusedNamingIt) {
  struct Case {
    const char* name;
    void (*make)(const fs::path& data, const fs::path& outside);
    const char* error;
  };
  const Case cases[] = {
      {"a link out of the folder",
       [](const fs::path& data, const fs::path& outside) { fs::create_symlink(outside, data / "savefile.json"); },
       "is a symbolic link"},
      {"a text longer than a recording keeps",
       [](const fs::path& data, const fs::path&) {
         WriteText(data / "savefile.json", std::string(InputRecording::kLongestStoreText + 1, ' '));
       },
       "larger than the limit"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDirectory root;
    const fs::path data = root / "data";
    const fs::path outside = root / "outside.json";
    fs::create_directories(data);
    WriteText(outside, "{\"the player's\":\"other file\"}");
    c.make(data, outside);
    Options options;
    options.dataDir = data.string();
    std::string error;
    RecordedStart start;
    EXPECT_FALSE(start.Record(options, error));
    EXPECT_NE(error.find((data / "savefile.json").string()), std::string::npos) << error;
    EXPECT_NE(error.find(c.error), std::string::npos) << error;
    EXPECT_EQ(ReadText(outside), "{\"the player's\":\"other file\"}");
  }
}

}  // namespace
}  // namespace woffin
