// The autoplay of level files tells its caller of each played level under one number.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/assets/AssetsDirectory.h"
#include "drivers/LevelAutoplay.h"

namespace woffin::testing {
namespace {

// Plays a list of three level files with a broken one in the middle, while the two callbacks in
// the settings append to one list of strings, so the order of starts and ends is checked together
// with the numbers. The numbers are places in the list counted from 1.
TEST(AutoplayEvents, EachPlayedFileStartsAndEndsUnderItsPlaceAndAnUnreadableOneSendsNothing) {
  const std::string assets = AssetsDirectory();
  const std::filesystem::path broken = std::filesystem::path(::testing::TempDir()) / "woffin-broken-level.json";
  std::ofstream(broken) << "{ not a level";
  const std::vector<std::string> files = {assets + "/levels/level_01.json", broken.string(),
                                          assets + "/levels/level_02.json"};
  std::vector<std::string> told;
  AutoplaySettings settings;
  settings.levelStarting = [&](int number) { told.push_back("start " + std::to_string(number)); };
  settings.levelEnded = [&](int number, const LevelPlayOutcome& outcome) {
    told.push_back("end " + std::to_string(number) + (outcome.won ? " won" : " lost"));
  };
  std::ostringstream out;
  EXPECT_EQ(AutoplayLevels(files, out, settings), 1);
  // The second place is missing rather than reused: level_02.json is the third file, so it reports
  // as 3.
  EXPECT_EQ(told, (std::vector<std::string>{"start 1", "end 1 won", "start 3", "end 3 won"}));
  std::filesystem::remove(broken);
}

}  // namespace
}  // namespace woffin::testing
