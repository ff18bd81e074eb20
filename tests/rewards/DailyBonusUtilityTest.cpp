// The daily offers' availability across the calendar and a clock that moves (one table for the
// daily bonus, the free spin, the free coins and the ad-free offer), the daily bonus's reward
// table and its wrapping calendar position.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/clock/Clock.h"
#include "platform/stores/MemoryPreferencesStore.h"
#include "platform/stores/MemorySaveFileStore.h"
#include "platform/stores/Stores.h"
#include "player_data/PersistedKeys.h"
#include "ads/AdsHelper.h"
#include "rewards/DailyBonusUtility.h"
#include "rewards/DailyCoinUtility.h"
#include "rewards/PopupSpin.h"
#include "rewards/RemoveAdsPanel.h"
#include "tests/rewards/CalendarReading.h"

namespace woffin {
namespace {

using rewards_test::At;

class DailyBonusUtilityTest : public ::testing::Test {
 protected:
  void SetUp() override { Stores::Use(&preferences, &saveFile); }
  void TearDown() override { Stores::Use(nullptr, nullptr); }

  // Back to a first start.
  void Forget() {
    saveFile.DeleteKey(keys::currentDailyBonusDay);
    saveFile.DeleteKey(keys::lastReceiveDailyBonusTime);
    saveFile.DeleteKey(DailyCoinUtility::kLastTimeFinish);
    saveFile.DeleteKey(AdsHelper::kRemainingTimeRemoveAds);
  }

  // The clock reads `local` under `offsetMinutes`.
  void SetLocal(DateTime local, int offsetMinutes = 0) {
    clock.SetUtcOffsetMinutes(offsetMinutes);
    clock.SetLocalNow(local);
  }
  void ClaimAt(DateTime local, int offsetMinutes = 0) {
    SetLocal(local, offsetMinutes);
    DailyBonusUtility::SaveLastReceiveTimeAsPresent();
  }

  MemoryPreferencesStore preferences;
  MemorySaveFileStore saveFile;
  ManualClock clock;
  ScopedClock clockInPlace{clock};
};

// The four offers that come back once a day (the daily bonus, the lucky wheel's free spin, the
// free coins, the ad-free offer's adverts) on one calendar: each is taken at the same moment,
// then read as the clock moves across midnight, a month's and a year's end, leap days, summer
// time and a clock set back; all four open again at the same readings.
TEST_F(DailyBonusUtilityTest, EveryDailyOfferOpensOncePerLocalCalendarDayAcrossTheCalendarAndAMovingClock) {
  DateTime lastFreeSpin = DateTime::MinValue();
  struct Offer {
    const char* name;
    std::function<void()> take;  // at the clock's reading
    std::function<bool()> open;
  };
  const std::vector<Offer> offers = {
      {"daily bonus", [] { DailyBonusUtility::SaveLastReceiveTimeAsPresent(); }, [] { return DailyBonusUtility::Available(); }},
      {"free spin", [&] { lastFreeSpin = DateTime::Now(); },
       [&] { return PopupSpin::FreeSpinDue(lastFreeSpin, DateTime::Now()); }},
      {"free coins", [] { Stores::SaveFile().SaveLong(DailyCoinUtility::kLastTimeFinish, DateTime::Now().ticks()); },
       [] { return DailyCoinUtility::Available(); }},
      {"ad-free offer",
       [] { Stores::SaveFile().SaveLong(AdsHelper::kRemainingTimeRemoveAds, DateTime::Now().ticks()); },
       [] { return RemoveAdsPanel::Avalible(); }},
  };
  struct Reading {
    DateTime local;
    int offsetMinutes;
    bool available;
  };
  struct Case {
    const char* name;
    DateTime claim;
    int claimOffset;
    std::vector<Reading> readings;  // in order, each on the clock as it then stands
  };
  const std::vector<Case> cases = {
      {"local midnight",
       At(2027, 1, 2, 23, 59, 59),
       0,
       {{At(2027, 1, 2, 23, 59, 59, 9'000'000), 0, false},
        {At(2027, 1, 3), 0, true},
        {At(2027, 1, 3, 0, 0, 1), 0, true}}},
      {"end of month", At(2027, 1, 31, 12), 60, {{At(2027, 1, 31, 23, 59, 59), 60, false}, {At(2027, 2, 1), 60, true}}},
      {"new year",
       At(2026, 12, 31, 23, 30),
       0,
       {{At(2026, 12, 31, 23, 59, 59), 0, false}, {At(2027, 1, 1, 0, 0, 1), 0, true}}},
      {"the day before a leap day",
       At(2028, 2, 28, 10),
       0,
       {{At(2028, 2, 28, 23, 59, 59), 0, false}, {At(2028, 2, 29), 0, true}}},
      {"a leap day", At(2028, 2, 29, 10), 0, {{At(2028, 2, 29, 23, 59, 59), 0, false}, {At(2028, 3, 1), 0, true}}},
      // Summer time ends at 00:30 local: the clock goes from 00:30 back to 23:30 of the day before,
      // a date that differs from the claim's; the claim stays blocked.
      {"summer time ending across midnight",
       At(2027, 10, 31, 0, 10),
       120,
       {{At(2027, 10, 30, 23, 40), 60, false},
        {At(2027, 10, 31, 0, 20), 60, false},
        {At(2027, 10, 31, 23, 59, 59), 60, false},
        {At(2027, 11, 1), 60, true}}},
      {"summer time starting",
       At(2027, 3, 28, 1, 30),
       60,
       {{At(2027, 3, 28, 3, 10), 120, false}, {At(2027, 3, 29), 120, true}}},
      {"clock moved back an hour across midnight",
       At(2027, 1, 2, 0, 30),
       0,
       {{At(2027, 1, 1, 23, 30), 0, false},
        {At(2027, 1, 2, 0, 31), 0, false},
        {At(2027, 1, 2, 23, 59, 59), 0, false},
        {At(2027, 1, 3), 0, true}}},
      {"clock moved back a day",
       At(2027, 1, 2, 10),
       0,
       {{At(2027, 1, 1, 10), 0, false},
        {At(2027, 1, 1, 23, 59, 59), 0, false},
        {At(2027, 1, 2, 10, 0, 1), 0, false},
        {At(2027, 1, 3), 0, true}}},
  };
  for (const Offer& offer : offers) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(offer.name) + ", " + c.name);
      Forget();
      lastFreeSpin = DateTime::MinValue();
      SetLocal(c.claim, c.claimOffset);
      EXPECT_TRUE(offer.open()) << "first start: never taken";
      offer.take();
      EXPECT_FALSE(offer.open()) << "just taken";
      for (const Reading& r : c.readings) {
        SetLocal(r.local, r.offsetMinutes);
        EXPECT_EQ(offer.open(), r.available) << r.local.ToString();
      }
    }
  }
}

// A player who sets the clock back by D right after a claim (or later the same day) gains no
// earlier claim than one who leaves it, and waits at most D longer. The wait is read where the
// popup's countdown reads it (NextAvailableTime), and checked against Available either side.
TEST_F(DailyBonusUtilityTest, SettingTheClockBackNeitherGivesAnEarlierClaimNorBlocksLongerThanTheMove) {
  const std::vector<DateTime> claims = {At(2027, 1, 2, 0, 0, 30), At(2027, 1, 2, 10), At(2027, 1, 2, 23, 59, 30),
                                        At(2027, 12, 31, 23, 0)};
  const std::vector<double> movesBack = {30, 3600, 6 * 3600, 86400, 3 * 86400};
  const std::vector<double> waitsBeforeTheMove = {0, 20};
  for (const DateTime& claim : claims) {
    for (double back : movesBack) {
      for (double before : waitsBeforeTheMove) {
        SCOPED_TRACE(claim.ToString() + " back " + std::to_string(back) + " s after " + std::to_string(before) + " s");
        Forget();
        ClaimAt(claim);
        const DateTime untouched = DailyBonusUtility::NextAvailableTime();  // the next midnight
        ASSERT_EQ(untouched, claim.Date().AddDays(1));
        SetLocal(claim.AddSeconds(before - back));
        const DateTime moved = clock.Now();
        EXPECT_FALSE(DailyBonusUtility::Available()) << "claimable again straight after the move";
        const DateTime next = DailyBonusUtility::NextAvailableTime();
        SetLocal(next.AddSeconds(-1));
        EXPECT_FALSE(DailyBonusUtility::Available());
        SetLocal(next);
        EXPECT_TRUE(DailyBonusUtility::Available());
        // Real time runs alongside the moved clock: the claim comes `next - moved` after the move.
        const double realWait = (next - moved).TotalSeconds() + before;
        const double untouchedWait = (untouched - claim).TotalSeconds();
        EXPECT_GE(realWait, untouchedWait) << "an earlier claim";
        EXPECT_LE(realWait - untouchedWait, back) << "blocked longer than the clock went back";
      }
    }
  }
}

TEST_F(DailyBonusUtilityTest, TheLastClaimIsReadToTheWholeSecondAndDefaultsToTheYear2000) {
  EXPECT_EQ(DailyBonusUtility::LastReceiveTime(), At(2000, 1, 1));
  ClaimAt(At(2027, 5, 6, 12, 0, 0, 7'000'000), 120);
  EXPECT_EQ(DailyBonusUtility::LastReceiveTime(), At(2027, 5, 6, 12));
  const DateTime stored = saveFile.LoadDateTime(keys::lastReceiveDailyBonusTime);
  EXPECT_EQ(stored, At(2027, 5, 6, 12, 0, 0, 7'000'000)) << "stored as the local reading";
  EXPECT_EQ(stored.utcOffsetMinutes(), 120);
}

TEST_F(DailyBonusUtilityTest, RewardTableAndTheCalendarPositionWrapping) {
  struct Case {
    int day, plain, doubled, next;
  };
  const std::vector<Case> cases = {{0, 20, 40, 1}, {1, 30, 60, 2},   {2, 45, 90, 3},   {3, 200, 400, 4},
                                   {4, 30, 60, 5}, {5, 100, 200, 6}, {6, 200, 400, 0}, {7, 0, 0, 1},
                                   {9, 0, 0, 3},   {-1, 0, 0, 0},    {-3, 0, 0, 5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.day);
    EXPECT_EQ(DailyBonusUtility::RewardOf(c.day), c.plain);
    EXPECT_EQ(DailyBonusUtility::RewardOf(c.day, 2), c.doubled);
    saveFile.SaveInt(keys::currentDailyBonusDay, c.day);
    EXPECT_EQ(DailyBonusUtility::GetCurrentDay(), c.day);
    DailyBonusUtility::IncreaseCurrentDay();
    EXPECT_EQ(saveFile.LoadInt(keys::currentDailyBonusDay, -100), c.next);
  }
  Forget();
  EXPECT_EQ(DailyBonusUtility::GetCurrentDay(), 0) << "first start";
}

}  // namespace
}  // namespace woffin
