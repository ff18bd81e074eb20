#pragma once
// The game's screens (tests/ui/ScreensFixture.h) on a manual clock in a zone two hours east of
// UTC, with the menu on screen after one win: the reward offers are opened through the menu's buttons, and the
// clock is set to local readings.

#include <gtest/gtest.h>

#include <string>

#include "platform/clock/Clock.h"
#include "platform/clock/DateTime.h"
#include "tests/ui/ScreensFixture.h"

namespace woffin::rewards_test {

inline DateTime LocalAt(int year, int month, int day, int hour, int minute = 0, int second = 0,
                        std::int64_t fractionTicks = 0) {
  return *DateTime::FromParts(year, month, day, hour, minute, second, fractionTicks);
}

class RewardsTest : public ui_test::ScreensTest {
 protected:
  static constexpr int kOffsetMinutes = 120;

  void SetUp() override {
    clock.SetLocalNow(LocalAt(2027, 3, 10, 10));
    ui_test::ScreensTest::SetUp();
    record.manager.ChangeLevelScore(ETypeLevel::Normal, 1, 1);  // the menu shows its buttons after a win
    ReturnToMenu();
  }

  void SetLocal(const DateTime& local) { clock.SetLocalNow(local); }
  SaveFileStore& store() { return record.saveFile; }

  ManualClock clock{DateTime::UnixEpoch(), kOffsetMinutes};
  ScopedClock scopedClock{clock};
};

}  // namespace woffin::rewards_test
