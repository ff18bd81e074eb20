/*
 * Keeps two save-file values, the calendar position and the moment of the last claim, and derives
 * from them whether a claim is open, what it pays and when the next one opens. Nothing is held
 * between calls, so each answer comes from the store and the clock as they stand. A caller must
 * read its reward before IncreaseCurrentDay moves the position.
 */
#include "rewards/DailyBonusUtility.h"

#include <algorithm>

#include "core/DateTimeUtility.h"
#include "platform/stores/Stores.h"
#include "player_data/PersistedKeys.h"

namespace woffin {

namespace {

DateTime FirstClaimDefault() { return *DateTime::FromParts(2000, 1, 1); }

bool SameDate(const DateTime& a, const DateTime& b) {
  return a.Year() == b.Year() && a.Month() == b.Month() && a.Day() == b.Day();
}

}  // namespace

int DailyBonusUtility::GetCurrentDay() { return Stores::SaveFile().LoadInt(keys::currentDailyBonusDay, 0); }

void DailyBonusUtility::IncreaseCurrentDay() {
  // A true modulo: a damaged negative position comes back into 0 to 6 too.
  const int next = ((GetCurrentDay() + 1) % kDays + kDays) % kDays;
  Stores::SaveFile().SaveInt(keys::currentDailyBonusDay, next);
}

void DailyBonusUtility::SaveLastReceiveTimeAsPresent() {
  Stores::SaveFile().SaveDateTime(keys::lastReceiveDailyBonusTime, DateTime::Now());
}

DateTime DailyBonusUtility::LastReceiveTime() {
  const DateTime stored = Stores::SaveFile().LoadDateTime(keys::lastReceiveDailyBonusTime, FirstClaimDefault());
  return DateTimeUtility::Get(stored.ToString());
}

bool DailyBonusUtility::Available() {
  const DateTime last = LastReceiveTime();
  const DateTime now = DateTime::Now();
  // Tested before the dates: a stored claim later than now must refuse even though the two dates
  // differ.
  if (last >= now) return false;
  return !SameDate(last, now);
}

int DailyBonusUtility::RewardOf(int day, int multiplier) {
  if (day < 0 || day >= kDays) return 0;
  return kRewards[static_cast<std::size_t>(day)] * multiplier;
}

DateTime DailyBonusUtility::NextAvailableTime() {
  const DateTime now = DateTime::Now();
  // The later moment wins: now on 3 May with a last claim on 5 May gives the midnight that begins
  // 6 May.
  const DateTime later = std::max(now, LastReceiveTime());
  return DateTime::Local(later.Date().AddDays(1).ticks(), now.utcOffsetMinutes());
}

}  // namespace woffin
