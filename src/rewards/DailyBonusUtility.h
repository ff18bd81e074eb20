#pragma once
// The daily bonus's state and its availability rule, kept in the save-file store under
// "currentDailyBonusDay" (the calendar position of the next claim, 0 to 6) and
// "lastReceiveDailyBonusTime" (the local time of the last claim). One claim per local calendar
// day; the position advances one step per claim and wraps after the seventh.
//
// A clock set back before the last claim blocks the bonus until the clock has passed that claim
// again and reached another date: setting the clock back never gives a second claim, and it
// delays the next one by exactly the time the clock went back, never more.

#include <array>

#include "platform/clock/DateTime.h"

namespace woffin {

class DailyBonusUtility {
 public:
  static constexpr int kDays = 7;
  // Coins of each calendar position; a doubled claim pays twice as much.
  static constexpr std::array<int, kDays> kRewards{20, 30, 45, 200, 30, 100, 200};

  static int GetCurrentDay();
  // Stores (GetCurrentDay() + 1) mod 7.
  static void IncreaseCurrentDay();
  static void SaveLastReceiveTimeAsPresent();
  static bool Available();

  // The coins of calendar position `day` times `multiplier`; 0 for a position outside 0 to 6.
  static int RewardOf(int day, int multiplier = 1);
  // The last claim as the rule reads it: through its default text form, to the whole second
  // (2000-01-01 00:00 before the first claim, the minimum date-time for text that does not read).
  static DateTime LastReceiveTime();
  // The local midnight at which the bonus is available again: the one after today, or after
  // the last claim's date when the clock now stands before that date.
  static DateTime NextAvailableTime();
};

}  // namespace woffin
