// The script of two days of the daily bonus, run on the shipped game with a date-time clock that
// follows the frames and that the script's `clock` moves, as `woffin --headless --script` runs it.

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "platform/assets/AssetsDirectory.h"
#include "platform/clock/Clock.h"
#include "platform/headless/ScriptDriver.h"
#include "rewards/DailyBonusUtility.h"
#include "support/ShippedGame.h"

namespace woffin::testing {
namespace {

TEST(DailyBonusScript, ClaimsTodayMovesADayOnAndClaimsAgain) {
  std::string error;
  const auto content = LoadGameContent(AssetsDirectory(), error);
  ASSERT_TRUE(content) << error;
  struct Case {
    const char* name;
    DateTime startLocal;
  };
  // A run that begins late in the evening crosses midnight during its own frames.
  const Case cases[] = {{"an afternoon", *DateTime::FromParts(2027, 6, 1, 15)},
                        {"a minute to midnight", *DateTime::FromParts(2027, 12, 31, 23, 59)}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ManualClock clock({}, 120);
    clock.SetLocalNow(c.startLocal);
    ScopedClock clockInPlace(clock);
    ShippedGame game(*content);
    game.host().FollowClock(&clock);
    const int coins = game.world.manager->_playerData.coins;
    std::ostringstream out;
    ScriptDriver driver(game.host(), out);
    driver.SetClock(&clock);
    ASSERT_TRUE(driver.RunFile(WOFFIN_REWARDS_TEST_DIR "/scripts/daily-bonus-two-days.txt", error)) << error;
    EXPECT_EQ(game.world.manager->_playerData.coins, coins + 20 + 30);
    EXPECT_EQ(DailyBonusUtility::GetCurrentDay(), 2);
  }
}

}  // namespace
}  // namespace woffin::testing
