#pragma once
// Date-times and durations as counts of 100 ns ticks. A DateTime counts from the first instant of
// 0001-01-01 in the proleptic Gregorian calendar and carries its kind: unspecified (a bare
// calendar reading), UTC, or local together with the UTC offset it had, so that its ISO 8601 text
// (Iso8601.h) reads back to the same ticks, kind and offset.
//
// Comparison and equality look at the ticks only, as calendar readings compare; the kind and
// offset are labels of the reading.

#include <compare>
#include <cstdint>
#include <optional>
#include <string>

namespace woffin {

inline constexpr std::int64_t TicksPerMillisecond = 10'000;
inline constexpr std::int64_t TicksPerSecond = 1'000 * TicksPerMillisecond;
inline constexpr std::int64_t TicksPerMinute = 60 * TicksPerSecond;
inline constexpr std::int64_t TicksPerHour = 60 * TicksPerMinute;
inline constexpr std::int64_t TicksPerDay = 24 * TicksPerHour;

class TimeSpan {
 public:
  constexpr TimeSpan() = default;
  constexpr explicit TimeSpan(std::int64_t ticks) : ticks_(ticks) {}

  static TimeSpan FromDays(double days);
  static TimeSpan FromHours(double hours);
  static TimeSpan FromMinutes(double minutes);
  static TimeSpan FromSeconds(double seconds);
  static TimeSpan FromMilliseconds(double milliseconds);

  constexpr std::int64_t ticks() const { return ticks_; }
  double TotalDays() const { return static_cast<double>(ticks_) / TicksPerDay; }
  double TotalHours() const { return static_cast<double>(ticks_) / TicksPerHour; }
  double TotalMinutes() const { return static_cast<double>(ticks_) / TicksPerMinute; }
  double TotalSeconds() const { return static_cast<double>(ticks_) / TicksPerSecond; }
  double TotalMilliseconds() const { return static_cast<double>(ticks_) / TicksPerMillisecond; }
  // Whole seconds, truncated toward zero.
  constexpr std::int64_t WholeSeconds() const { return ticks_ / TicksPerSecond; }

  constexpr TimeSpan operator-() const { return TimeSpan(-ticks_); }
  constexpr TimeSpan operator+(TimeSpan other) const { return TimeSpan(ticks_ + other.ticks_); }
  constexpr TimeSpan operator-(TimeSpan other) const { return TimeSpan(ticks_ - other.ticks_); }
  constexpr auto operator<=>(const TimeSpan&) const = default;

 private:
  std::int64_t ticks_ = 0;
};

enum class DateTimeKind : std::uint8_t { Unspecified, Utc, Local };

class DateTime {
 public:
  static constexpr std::int64_t MinTicks = 0;
  // 9999-12-31 23:59:59.9999999
  static constexpr std::int64_t MaxTicks = 3'155'378'975'999'999'999;
  // Ticks of 1970-01-01 00:00:00.
  static constexpr std::int64_t UnixEpochTicks = 621'355'968'000'000'000;

  // The zero date-time: 0001-01-01 00:00:00, unspecified.
  constexpr DateTime() = default;
  // Ticks outside the calendar's range are clamped to its first or last instant.
  explicit DateTime(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);

  // A local reading with its offset from UTC, in minutes (east positive).
  static DateTime Local(std::int64_t ticks, int utcOffsetMinutes);
  // A calendar reading; nothing when a part is out of range (month 13, 30 February, hour 24...).
  static std::optional<DateTime> FromParts(int year, int month, int day, int hour = 0, int minute = 0,
                                           int second = 0, std::int64_t fractionTicks = 0,
                                           DateTimeKind kind = DateTimeKind::Unspecified,
                                           int utcOffsetMinutes = 0);
  static DateTime MinValue() { return DateTime(MinTicks); }
  static DateTime MaxValue() { return DateTime(MaxTicks); }
  // 1970-01-01 00:00:00 UTC.
  static DateTime UnixEpoch() { return DateTime(UnixEpochTicks, DateTimeKind::Utc); }

  // The present moment from the current clock (platform/clock/Clock.h).
  static DateTime Now();
  static DateTime UtcNow();
  static DateTime Today();

  static bool IsLeapYear(int year);
  // Days in the month; 0 when the month or year is out of range.
  static int DaysInMonth(int year, int month);

  std::int64_t ticks() const { return ticks_; }
  DateTimeKind kind() const { return kind_; }
  // Offset from UTC in minutes: the local offset for a local reading, 0 otherwise.
  int utcOffsetMinutes() const { return offsetMinutes_; }

  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const;
  int Minute() const;
  int Second() const;
  int Millisecond() const;
  // Ticks below the whole second (0 to 9,999,999).
  std::int64_t FractionTicks() const { return ticks_ % TicksPerSecond; }
  int DayOfYear() const;
  // 0 Sunday to 6 Saturday.
  int DayOfWeek() const;
  TimeSpan TimeOfDay() const { return TimeSpan(ticks_ % TicksPerDay); }
  // Midnight at the start of this date, same kind and offset.
  DateTime Date() const;

  // Arithmetic keeps the kind and offset and clamps at the ends of the calendar.
  DateTime AddTicks(std::int64_t ticks) const;
  DateTime Add(TimeSpan span) const { return AddTicks(span.ticks()); }
  DateTime AddMilliseconds(double value) const { return Add(TimeSpan::FromMilliseconds(value)); }
  DateTime AddSeconds(double value) const { return Add(TimeSpan::FromSeconds(value)); }
  DateTime AddMinutes(double value) const { return Add(TimeSpan::FromMinutes(value)); }
  DateTime AddHours(double value) const { return Add(TimeSpan::FromHours(value)); }
  DateTime AddDays(double value) const { return Add(TimeSpan::FromDays(value)); }
  // Moves the calendar month; the day is cut to the length of the target month (31 Jan + 1 = 28/29 Feb).
  DateTime AddMonths(int months) const;
  DateTime AddYears(int years) const { return AddMonths(years * 12); }

  // The default text form, "yyyy-MM-dd HH:mm:ss": the reading to the whole second, no offset.
  std::string ToString() const;

  TimeSpan operator-(const DateTime& other) const { return TimeSpan(ticks_ - other.ticks_); }
  DateTime operator+(TimeSpan span) const { return Add(span); }
  DateTime operator-(TimeSpan span) const { return Add(-span); }
  bool operator==(const DateTime& other) const { return ticks_ == other.ticks_; }
  std::strong_ordering operator<=>(const DateTime& other) const { return ticks_ <=> other.ticks_; }

 private:
  struct Civil {
    int year;
    int month;
    int day;
  };
  Civil ToCivil() const;

  std::int64_t ticks_ = 0;
  DateTimeKind kind_ = DateTimeKind::Unspecified;
  std::int16_t offsetMinutes_ = 0;
};

}  // namespace woffin
