/*
 * Turns tick counts into calendar fields and back, and does the date arithmetic between them. A
 * reading is a single count of ticks since 0001-01-01, so clock fields come from remainders, while
 * year, month and day go through ToCivil and its inverse DaysFromCivil, both of which count days
 * around 1970. Results of the public constructor and of tick arithmetic are clamped to the
 * calendar's range, which lets the field code rely on ticks that are never negative. Now, UtcNow
 * and Today read whichever clock is current at the time of the call.
 */
#include "platform/clock/DateTime.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

#include "platform/clock/Clock.h"

namespace woffin {

namespace {

// Days from 1970-01-01 to the given civil date (H. Hinnant's days_from_civil), valid for every
// year of the calendar.
std::int64_t DaysFromCivil(std::int64_t year, int month, int day) {
  // Years are counted from March here, so January and February belong to the year before. That
  // puts the leap day at the very end of the year, where it shifts no other month.
  year -= month <= 2 ? 1 : 0;
  const std::int64_t era = (year >= 0 ? year : year - 399) / 400;
  const std::int64_t yearOfEra = year - era * 400;
  // The month term gives the days before each month of a March-based year: 0 for March, 306 for
  // January. For 1970-01-01 the year is 1969, era 4, year of era 369 and day of year 306, so the
  // day of era is 135080 and the final result is 0.
  const std::int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
  const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  return era * 146097 + dayOfEra - 719468;
}

// Equals 719162, the days from 0001-01-01 to 1970-01-01. Adding it to a DaysFromCivil result gives
// the day number that ticks are built on.
constexpr std::int64_t kUnixEpochDays = DateTime::UnixEpochTicks / TicksPerDay;

std::int64_t ClampTicks(std::int64_t ticks) { return std::clamp(ticks, DateTime::MinTicks, DateTime::MaxTicks); }

// Adds without overflowing: the sum saturates at the ends of int64.
std::int64_t SaturatingAdd(std::int64_t a, std::int64_t b) {
  std::int64_t sum = 0;
  // Only operands of the same sign can overflow, so the sign of b alone tells which end was
  // passed.
  if (__builtin_add_overflow(a, b, &sum))
    return b > 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
  return sum;
}

// Rounds to the nearest tick, so 0.5 seconds gives 5,000,000. NaN becomes a zero span and has to
// be caught first, because clamp would let it through to llround. Infinities end at the limit.
TimeSpan SpanFrom(double value, std::int64_t ticksPerUnit) {
  const double ticks = value * static_cast<double>(ticksPerUnit);
  if (std::isnan(ticks)) return TimeSpan();
  constexpr double kLimit = 9.2e18;  // inside int64, so llround cannot overflow
  return TimeSpan(std::llround(std::clamp(ticks, -kLimit, kLimit)));
}

}  // namespace

TimeSpan TimeSpan::FromDays(double days) { return SpanFrom(days, TicksPerDay); }
TimeSpan TimeSpan::FromHours(double hours) { return SpanFrom(hours, TicksPerHour); }
TimeSpan TimeSpan::FromMinutes(double minutes) { return SpanFrom(minutes, TicksPerMinute); }
TimeSpan TimeSpan::FromSeconds(double seconds) { return SpanFrom(seconds, TicksPerSecond); }
TimeSpan TimeSpan::FromMilliseconds(double milliseconds) { return SpanFrom(milliseconds, TicksPerMillisecond); }

DateTime::DateTime(std::int64_t ticks, DateTimeKind kind) : ticks_(ClampTicks(ticks)), kind_(kind) {}

DateTime DateTime::Local(std::int64_t ticks, int utcOffsetMinutes) {
  DateTime local(ticks, DateTimeKind::Local);
  // The bound is one minute short of a day, 1439 either way, which fits the 16-bit field and keeps
  // the hour of a written offset at 23 or less.
  local.offsetMinutes_ = static_cast<std::int16_t>(std::clamp(utcOffsetMinutes, -24 * 60 + 1, 24 * 60 - 1));
  return local;
}

std::optional<DateTime> DateTime::FromParts(int year, int month, int day, int hour, int minute, int second,
                                            std::int64_t fractionTicks, DateTimeKind kind, int utcOffsetMinutes) {
  // DaysInMonth gives 0 for a bad year or month, so this one test rejects those too, whatever the
  // day. DaysFromCivil below relies on it.
  if (day < 1 || day > DaysInMonth(year, month)) return std::nullopt;
  if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) return std::nullopt;
  if (fractionTicks < 0 || fractionTicks >= TicksPerSecond) return std::nullopt;
  const std::int64_t days = DaysFromCivil(year, month, day) + kUnixEpochDays;
  const std::int64_t ticks = days * TicksPerDay + hour * TicksPerHour + minute * TicksPerMinute +
                             second * TicksPerSecond + fractionTicks;
  // The ticks stay the local reading; the offset is stored beside them and not subtracted. For the
  // other kinds it is ignored.
  if (kind == DateTimeKind::Local) return Local(ticks, utcOffsetMinutes);
  return DateTime(ticks, kind);
}

DateTime DateTime::Now() { return Clock::Current().Now(); }
DateTime DateTime::UtcNow() { return Clock::Current().UtcNow(); }
DateTime DateTime::Today() { return Now().Date(); }

bool DateTime::IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DateTime::DaysInMonth(int year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (year < 1 || year > 9999 || month < 1 || month > 12) return 0;
  return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

// Undoes DaysFromCivil: it finds the 400-year era of 146097 days, then the year in it, then the
// March-based month and day.
DateTime::Civil DateTime::ToCivil() const {
  // H. Hinnant's civil_from_days.
  const std::int64_t z = ticks_ / TicksPerDay - kUnixEpochDays + 719468;
  const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const std::int64_t dayOfEra = z - era * 146097;
  // Takes out the leap days passed so far, so that dividing by 365 does not run into the next year
  // on the last day of a leap year.
  const std::int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
  const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  // Month number from March as 0. Day of year 306 gives 10, which becomes January the 1st below;
  // months 10 and 11 are January and February, and they get back the year that the March count
  // took from them.
  const std::int64_t mp = (5 * dayOfYear + 2) / 153;
  const int day = static_cast<int>(dayOfYear - (153 * mp + 2) / 5 + 1);
  const int month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  const int year = static_cast<int>(yearOfEra + era * 400 + (month <= 2 ? 1 : 0));
  return {year, month, day};
}

int DateTime::Year() const { return ToCivil().year; }
int DateTime::Month() const { return ToCivil().month; }
int DateTime::Day() const { return ToCivil().day; }
// Each clock field drops the larger units by remainder, then divides by its own. Ticks below zero
// would give negative fields, which the clamping rules out.
int DateTime::Hour() const { return static_cast<int>(ticks_ % TicksPerDay / TicksPerHour); }
int DateTime::Minute() const { return static_cast<int>(ticks_ % TicksPerHour / TicksPerMinute); }
int DateTime::Second() const { return static_cast<int>(ticks_ % TicksPerMinute / TicksPerSecond); }
int DateTime::Millisecond() const { return static_cast<int>(ticks_ % TicksPerSecond / TicksPerMillisecond); }

int DateTime::DayOfYear() const {
  const Civil civil = ToCivil();
  return static_cast<int>(DaysFromCivil(civil.year, civil.month, civil.day) - DaysFromCivil(civil.year, 1, 1)) + 1;
}

// 0001-01-01 was a Monday.
int DateTime::DayOfWeek() const { return static_cast<int>((ticks_ / TicksPerDay + 1) % 7); }

// Works on a copy so that the kind and offset carry over.
DateTime DateTime::Date() const {
  DateTime date = *this;
  date.ticks_ = ticks_ - ticks_ % TicksPerDay;
  return date;
}

DateTime DateTime::AddTicks(std::int64_t ticks) const {
  DateTime moved = *this;
  // The sum saturates first and is clamped second: a plain addition of a huge span could wrap
  // round before the clamp saw it.
  moved.ticks_ = ClampTicks(SaturatingAdd(ticks_, ticks));
  return moved;
}

DateTime DateTime::AddMonths(int months) const {
  const Civil civil = ToCivil();
  // Months counted from year 0, which makes carrying over years a plain division. 31 January 2024
  // plus 1 gives 24289, that is year 2024 and remainder 1, February, where the day is cut to 29.
  const std::int64_t monthIndex = static_cast<std::int64_t>(civil.year) * 12 + (civil.month - 1) + months;
  // An index below 12 falls before year 1. Adding the extreme tick count lands on the first
  // instant of the calendar, and the case below on the last, so the time of day is not kept there.
  if (monthIndex < 12) return AddTicks(std::numeric_limits<std::int64_t>::min());
  if (monthIndex >= 10000 * 12) return AddTicks(std::numeric_limits<std::int64_t>::max());
  const int year = static_cast<int>(monthIndex / 12);
  const int month = static_cast<int>(monthIndex % 12) + 1;
  const int day = std::min(civil.day, DaysInMonth(year, month));
  DateTime moved = *this;
  // Rebuilds the date from its parts and puts the old time of day back on top.
  moved.ticks_ = (DaysFromCivil(year, month, day) + kUnixEpochDays) * TicksPerDay + ticks_ % TicksPerDay;
  return moved;
}

std::string DateTime::ToString() const {
  const Civil civil = ToCivil();
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", civil.year, civil.month, civil.day, Hour(),
                Minute(), Second());
  return text;
}

}  // namespace woffin
