// A run of the game binary that could not store the player's record at its end says so and
// does not exit 0: each store file is named on stderr ("woffin: could not store PATH: REASON")
// and the status is 3. A full disk is stood in for by a limit of no bytes on the size of any
// file the run writes (`ulimit -f 0`, the limit's signal ignored so writes fail instead), which
// binds root too.

#ifdef WOFFIN_GAME_BINARY

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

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

}  // namespace
}  // namespace woffin

#endif  // WOFFIN_GAME_BINARY
