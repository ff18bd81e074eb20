// The script verb "hints" on the shipped game scene: asked straight after a tap that swaps the
// level, it waits for the next level and draws it; with no level to come it fails its line.

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "drivers/ScriptHints.h"
#include "platform/assets/AssetsDirectory.h"
#include "platform/headless/ScriptDriver.h"
#include "support/ShippedGame.h"

namespace woffin::testing {
namespace {

constexpr const char* kWon = "wait 8\nexpect GameScene/Screens/CompletePanel shown\n";

TEST(ScriptHints, WaitsForTheLevelThatATapSpawnsOrFailsTheLineWhenNoneComes) {
  std::string error;
  const auto content = LoadGameContent(AssetsDirectory(), error);
  ASSERT_TRUE(content) << error;
  struct Case {
    const char* name;
    int passed;  // levels the record has passed before
    std::string script;
    std::string error;  // empty: every line passes
  };
  const Case cases[] = {
      {"at the start, during the first spawn", 0, std::string("hints\n") + kWon, ""},
      {"after Restart", 0, std::string("wait 2\ntap GameScene/Screens/Overlay/Band/Restart\nhints\n") + kWon, ""},
      {"after Menu, then Play", 0,
       std::string("wait 2\ntap GameScene/Screens/Overlay/Band/Menu\nwait 0.6\n"
                   "tap GameScene/Screens/DailyBonus/Frame/Close\ntap GameScene/Screens/MainMenu/Play\nhints\n") +
           kWon,
       ""},
      {"after a bonus offer's Play", 7,
       std::string("hints\n") + kWon +
           "wait 8\ntap GameScene/Screens/CompletePanel/Frame/Continue\nwait 6\n"
           "tap GameScene/Screens/SkinProgress/Frame/Skip\nwait 2\n"
           "tap GameScene/Screens/BonusPanel/Frame/Play\nhints\n" + kWon,
       ""},
      {"on the menu", 0, "wait 2\ntap GameScene/Screens/Overlay/Band/Menu\nhints\n",
       "hints.txt:3:1: hints: no level to play came within 5 s (is the menu, a panel or a level's end on screen?)"},
      {"after the level's end", 0, std::string("hints\n") + kWon + "hints\n",
       "hints.txt:4:1: hints: no level to play came within 5 s (is the menu, a panel or a level's end on screen?)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ShippedGame game(*content, c.passed);
    std::ostringstream out;
    ScriptDriver driver(game.host(), out);
    RegisterHintsVerb(driver, game.host());
    std::istringstream script(c.script);
    std::string failure;
    const bool ok = driver.Run(script, "hints.txt", failure);
    EXPECT_EQ(ok, c.error.empty()) << failure;
    EXPECT_EQ(failure, c.error);
  }
}

}  // namespace
}  // namespace woffin::testing
