// A second game started on a data folder that a running game holds is refused before it opens
// anything there: the running game's log and reports gain no line from it.

#ifdef WOFFIN_GAME_BINARY

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/sdl/DesktopFixture.h"
#include "platform/stores/DataFolderLock.h"
#include "support/TempDirectory.h"

namespace woffin {
namespace {

namespace fs = std::filesystem;

TEST(SecondGame, OnAFolderInUseIsRefusedWithoutTouchingTheRunningGamesFiles) {
  testing::TempDirectory scratch;
  const fs::path dir = scratch / "data";
  fs::create_directories(dir);
  const std::string log = "the running game's line\n";
  testing::WriteText(dir / "woffin.log", log);
  std::string error;
  const std::shared_ptr<DataFolderLock> runningGame = DataFolderLock::Acquire(dir, error);
  ASSERT_TRUE(runningGame) << error;

  const desktop_test::GameRun second = desktop_test::RunGame("--headless --run-for 1 --data-dir " + dir.string());
  EXPECT_NE(second.status, 0) << second.output;
  EXPECT_NE(second.output.find("another Woffin game"), std::string::npos) << second.output;
  EXPECT_EQ(testing::ReadText(dir / "woffin.log"), log);
  EXPECT_FALSE(fs::exists(dir / "analytics.jsonl"));
  EXPECT_FALSE(fs::exists(dir / "preferences.json"));
}

}  // namespace
}  // namespace woffin

#endif  // WOFFIN_GAME_BINARY
