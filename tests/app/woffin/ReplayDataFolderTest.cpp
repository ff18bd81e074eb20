// The store files that `--replay` writes into the data folder it is given: they replace what is
// there, and a link at a store's name is replaced, never written through to the file it leads to.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "InputRuns.h"
#include "Options.h"
#include "platform/input/InputRecording.h"
#include "support/TempDirectory.h"

namespace woffin {
namespace {

namespace fs = std::filesystem;
using testing::ModeOf;
using testing::ReadText;
using testing::TempDirectory;
using testing::WriteText;

TEST(ReplayDataFolder, AStoreNameThatLinksOutOfTheFolderIsReplacedAndItsTargetLeftUntouched) {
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
  Options adjusted;
  std::string error;
  ASSERT_TRUE(PrepareReplay(options, adjusted, error)) << error;

  EXPECT_EQ(ReadText(outside), "{\"the player's\":\"other file\"}");
  EXPECT_EQ(ModeOf(outside), 0644u);
  EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(data / "preferences.json")));
  EXPECT_EQ(ReadText(data / "preferences.json"), "{\"ints\":{\"Coins\":7}}");
  EXPECT_EQ(ModeOf(data / "preferences.json"), 0600u);
  EXPECT_FALSE(fs::exists(fs::symlink_status(data / "savefile.json"))) << "not in the recording: removed, link and all";
  EXPECT_EQ(adjusted.dataDir, data.string());
}

}  // namespace
}  // namespace woffin
