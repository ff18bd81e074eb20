// A run of the game binary that could not store the player's record at its end says so and
// does not exit 0: each store file is named on stderr ("woffin: could not store PATH: REASON")
// and the status is 3. A full disk is stood in for by a limit of no bytes on the size of any
// file the run writes (`ulimit -f 0`, the limit's signal ignored so writes fail instead), which
// binds root too.

#ifdef WOFFIN_GAME_BINARY

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/assets/AssetsDirectory.h"
#include "support/CommandRun.h"
#include "support/TempDirectory.h"

namespace woffin {
namespace {

testing::CommandRun RunWithLimits(const std::string& limits, const std::string& arguments) {
  return testing::RunCommandLine(limits + "exec " + WOFFIN_GAME_BINARY + " " + arguments);
}

TEST(UnstoredExit, ARunThatCouldNotStoreTheRecordNamesEachFileAndFails) {
  constexpr const char* kFullDisk = "ulimit -f 0; trap '' XFSZ; ";
  struct Case {
    const char* name;
    const char* limits;
    const char* arguments;
    int status;
    const char* played;  // a line the run prints when it played on
  };
  const Case cases[] = {
      {"headless run, full disk", kFullDisk, "--headless --run-for 3", 3, nullptr},
      {"campaign, full disk", kFullDisk, "--headless --campaign 1", 3, "1 won, 0 lost"},
      {"headless run, room on the disk", "", "--headless --run-for 3", 0, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing::TempDirectory dir;
    const auto data = dir / "data";
    const testing::CommandRun run = RunWithLimits(c.limits, std::string(c.arguments) + " --data-dir " + data.string());
    EXPECT_EQ(run.status, c.status) << run.output;
    if (c.played != nullptr) {
      EXPECT_NE(run.output.find(c.played), std::string::npos) << run.output;
    }
    for (const char* file : {"preferences.json", "savefile.json"}) {
      const std::string line = "woffin: could not store " + (data / file).string() + ": ";
      EXPECT_EQ(run.output.find(line) != std::string::npos, c.status != 0) << file << "\n" << run.output;
    }
  }
}

// A data folder this run may not write to (another user's, a read-only disk): the game plays on
// and says so, and exits 3 naming each store file. As root, which writes anywhere, the run is
// another user's, in a folder under the system's own temporary folder that it may enter but not
// write to.
TEST(UnstoredExit, AFolderThatCannotBeWrittenPlaysOnAndFails) {
  std::string pattern = "/tmp/woffin-unwritable-XXXXXX";
  ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
  const std::filesystem::path root = pattern, data = root / "data";
  std::filesystem::create_directory(data);
  std::string asAnother;
  if (::geteuid() == 0) {
    ::chmod(root.c_str(), 0755);
    ::chmod(data.c_str(), 0755);
    asAnother = "setpriv --reuid=65534 --regid=65534 --clear-groups ";
    // That user must reach the game and its assets (a checkout in a private folder is out of reach).
    const std::string reach = asAnother + "sh -c 'test -x " + WOFFIN_GAME_BINARY + " && test -r " + AssetsDirectory() +
                              "/levels/catalogue.json'";
    if (testing::RunCommandLine(reach).status != 0) {
      std::filesystem::remove_all(root);
      GTEST_SKIP() << "another user cannot reach the game binary or its assets from here";
    }
  } else {
    ::chmod(data.c_str(), 0500);
  }
  const testing::CommandRun run =
      testing::RunCommandLine(asAnother + WOFFIN_GAME_BINARY + " --headless --run-for 2 --data-dir " + data.string());
  EXPECT_EQ(run.status, 3) << run.output;
  EXPECT_NE(run.output.find("the data folder " + data.string() + " cannot be written"), std::string::npos) << run.output;
  for (const char* file : {"preferences.json", "savefile.json"}) {
    EXPECT_NE(run.output.find("woffin: could not store " + (data / file).string() + ": "), std::string::npos)
        << file << "\n" << run.output;
  }
  ::chmod(data.c_str(), 0700);
  std::error_code ec;
  std::filesystem::remove_all(root, ec);
}

}  // namespace
}  // namespace woffin

#endif  // WOFFIN_GAME_BINARY
