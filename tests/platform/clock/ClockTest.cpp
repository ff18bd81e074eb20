// Date-times: calendar conversion and arithmetic, the ISO 8601 text that round-trips, and the
// clocks game code reads the present from.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/clock/Clock.h"
#include "platform/clock/DateTime.h"
#include "platform/clock/Iso8601.h"

namespace woffin {
namespace {

// Checks date-time values against calendar parts, text and clock readings worked out by hand. Many
// of them come from At, which goes through FromParts; if the parts are refused it records a
// failure and carries on with the default date-time, so a bad literal shows up without ending the
// test. Ticks hold the wall reading, ten million to the second, while kind and offset travel
// beside them. Equality holds between values of different kinds, so tests that care about the kind
// check it separately. The last test puts a settable clock behind the static readings for the
// length of a block.
DateTime At(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, std::int64_t fraction = 0) {
  const auto value = DateTime::FromParts(year, month, day, hour, minute, second, fraction);
  EXPECT_TRUE(value.has_value()) << year << "-" << month << "-" << day;
  return value.value_or(DateTime());
}

TEST(DateTimeTest, CalendarPartsMatchTheTickCount) {
  struct Case {
    std::int64_t ticks;
    int year, month, day, hour, minute, second, millisecond, dayOfWeek, dayOfYear;
  };
  // The table fixes the numbering: tick 0 is 0001-01-01, days of the week run from 0 for Sunday,
  // so 2023-12-31 gives 0, and days of the year start at 1, so 29 February is 31 + 29 = 60.
  const std::vector<Case> cases = {
      {0, 1, 1, 1, 0, 0, 0, 0, 1, 1},
      {DateTime::UnixEpochTicks, 1970, 1, 1, 0, 0, 0, 0, 4, 1},
      // 2000-02-29 13:14:15.678: a leap day of a year divisible by 400.
      {630874268556780000, 2000, 2, 29, 13, 14, 15, 678, 2, 60},
      // 2023-12-31 23:59:59: the last day of a common year.
      {638396639990000000, 2023, 12, 31, 23, 59, 59, 0, 0, 365},
      {DateTime::MaxTicks, 9999, 12, 31, 23, 59, 59, 999, 5, 365},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.ticks);
    const DateTime value(c.ticks);
    EXPECT_EQ(value.Year(), c.year);
    EXPECT_EQ(value.Month(), c.month);
    EXPECT_EQ(value.Day(), c.day);
    EXPECT_EQ(value.Hour(), c.hour);
    EXPECT_EQ(value.Minute(), c.minute);
    EXPECT_EQ(value.Second(), c.second);
    EXPECT_EQ(value.Millisecond(), c.millisecond);
    EXPECT_EQ(value.DayOfWeek(), c.dayOfWeek);
    EXPECT_EQ(value.DayOfYear(), c.dayOfYear);
    // The way back needs FractionTicks, not Millisecond: MaxTicks ends in 9,999,999 ticks of a
    // second, and its 999 milliseconds alone would come back 9,999 ticks short.
    EXPECT_EQ(At(c.year, c.month, c.day, c.hour, c.minute, c.second, value.FractionTicks()).ticks(), c.ticks);
  }
}

TEST(DateTimeTest, PartsOutsideTheCalendarAreRefused) {
  struct Case {
    int year, month, day, hour, minute, second;
    std::int64_t fraction;
  };
  // Each row breaks one rule. 1900 divides by 100 but not by 400, so it has no 29 February; second
  // 60 is refused, which leaves no room for leap seconds; and a fraction of TicksPerSecond is one
  // past the largest allowed.
  const std::vector<Case> refused = {
      {2023, 2, 29, 0, 0, 0, 0},  {1900, 2, 29, 0, 0, 0, 0},  {2024, 4, 31, 0, 0, 0, 0},
      {2024, 13, 1, 0, 0, 0, 0},  {2024, 0, 1, 0, 0, 0, 0},   {2024, 1, 0, 0, 0, 0, 0},
      {0, 1, 1, 0, 0, 0, 0},      {10000, 1, 1, 0, 0, 0, 0},  {2024, 1, 1, 24, 0, 0, 0},
      {2024, 1, 1, 0, 60, 0, 0},  {2024, 1, 1, 0, 0, 60, 0},  {2024, 1, 1, 0, 0, 0, TicksPerSecond},
      {2024, 1, 1, -1, 0, 0, 0},
  };
  for (const auto& c : refused)
    EXPECT_FALSE(DateTime::FromParts(c.year, c.month, c.day, c.hour, c.minute, c.second, c.fraction))
        << c.year << "-" << c.month << "-" << c.day << " " << c.hour << ":" << c.minute << ":" << c.second;
  // The accepted leap day shows that 29 February is refused by year and not outright. The time
  // parts may be left out.
  EXPECT_TRUE(DateTime::FromParts(2024, 2, 29));
}

TEST(DateTimeTest, ArithmeticMovesTheCalendarAndClampsAtItsEnds) {
  // A month or year step keeps the day where the target month has it and otherwise takes that
  // month's last day. Thirteen months back from 31 March 2024 is February 2023, so the day becomes
  // 28 while 07:30 stays.
  EXPECT_EQ(At(2024, 1, 31).AddMonths(1), At(2024, 2, 29));
  EXPECT_EQ(At(2023, 1, 31).AddMonths(1), At(2023, 2, 28));
  EXPECT_EQ(At(2024, 2, 29).AddYears(1), At(2025, 2, 28));
  EXPECT_EQ(At(2024, 3, 31, 7, 30).AddMonths(-13), At(2023, 2, 28, 7, 30));
  EXPECT_EQ(At(2023, 12, 31, 23, 59, 59).AddSeconds(1), At(2024, 1, 1));
  EXPECT_EQ(At(2024, 3, 1).AddDays(-1), At(2024, 2, 29));
  EXPECT_EQ(At(2024, 5, 6, 18, 30, 15, 5).Date(), At(2024, 5, 6));
  EXPECT_EQ(At(2024, 5, 6, 18, 30, 15).TimeOfDay(), TimeSpan::FromSeconds(18 * 3600 + 30 * 60 + 15));
  EXPECT_EQ(At(2024, 5, 7) - At(2024, 5, 6, 12), TimeSpan::FromHours(12));

  // Results past either end stop at that end instead of wrapping or failing. Adding INT64_MAX
  // ticks to the maximum would overflow a plain 64-bit sum, so the clamp has to be decided without
  // relying on that sum.
  EXPECT_EQ(DateTime::MaxValue().AddDays(1), DateTime::MaxValue());
  EXPECT_EQ(DateTime::MaxValue().AddYears(1), DateTime::MaxValue());
  EXPECT_EQ(DateTime::MinValue().AddTicks(-1), DateTime::MinValue());
  EXPECT_EQ(DateTime::MinValue().AddMonths(-1), DateTime::MinValue());
  EXPECT_EQ(DateTime::MaxValue().AddTicks(INT64_MAX), DateTime::MaxValue());
  // The constructor clamps as well, so a DateTime built from a raw count still lies between 0 and
  // MaxTicks.
  EXPECT_EQ(DateTime(-5).ticks(), 0);
  EXPECT_EQ(DateTime(INT64_MAX).ticks(), DateTime::MaxTicks);

  const DateTime local = DateTime::Local(At(2024, 1, 31).ticks(), -300);
  // Kind and offset must survive a chain of steps. The offset stays at -300 and the wall reading
  // moves, with no conversion to UTC on the way.
  const DateTime moved = local.AddMonths(1).AddHours(2);
  EXPECT_EQ(moved.kind(), DateTimeKind::Local);
  EXPECT_EQ(moved.utcOffsetMinutes(), -300);
}

TEST(DateTimeTest, WholeSecondsTruncateTowardZero) {
  EXPECT_EQ(TimeSpan(TicksPerSecond - 1).WholeSeconds(), 0);
  // One tick short of minus one second gives 0, where rounding down would give -1. In the same way
  // -2.5 seconds gives -2.
  EXPECT_EQ(TimeSpan(-TicksPerSecond + 1).WholeSeconds(), 0);
  EXPECT_EQ(TimeSpan::FromSeconds(-2.5).WholeSeconds(), -2);
  EXPECT_DOUBLE_EQ(TimeSpan::FromMinutes(1.5).TotalSeconds(), 90.0);
}

TEST(DateTimeTest, DefaultTextIsTheReadingToTheWholeSecond) {
  EXPECT_EQ(DateTime().ToString(), "0001-01-01 00:00:00");
  // Neither the fraction nor the offset of 60 minutes appears in this text, so it cannot be used
  // to restore a value.
  EXPECT_EQ(DateTime::Local(At(2000, 1, 1, 9, 5, 7, 1234567).ticks(), 60).ToString(), "2000-01-01 09:05:07");
}

TEST(Iso8601Test, TextRoundTripsToTheSameTicksKindAndOffset) {
  struct Case {
    DateTime value;
    const char* text;
  };
  // The fraction has up to seven digits with trailing zeros dropped: 1,234,560 ticks is written
  // .123456, and a zero fraction leaves out the point too. The suffix carries the kind: none when
  // unspecified, Z for UTC, a signed offset for local. Local time at offset 0 is therefore written
  // +00:00, since Z would read back as UTC.
  const std::vector<Case> cases = {
      {DateTime(), "0001-01-01T00:00:00"},
      {At(2000, 1, 1), "2000-01-01T00:00:00"},
      {At(2024, 5, 6, 10, 20, 30, 1), "2024-05-06T10:20:30.0000001"},
      {At(2024, 5, 6, 10, 20, 30, 5'000'000), "2024-05-06T10:20:30.5"},
      {At(2024, 5, 6, 10, 20, 30, 1'234'560), "2024-05-06T10:20:30.123456"},
      {DateTime(At(2024, 5, 6, 8).ticks(), DateTimeKind::Utc), "2024-05-06T08:00:00Z"},
      {DateTime::Local(At(2024, 5, 6, 10, 0, 0, 9'999'999).ticks(), 120), "2024-05-06T10:00:00.9999999+02:00"},
      {DateTime::Local(At(1999, 12, 31, 23, 59, 59).ticks(), -570), "1999-12-31T23:59:59-09:30"},
      {DateTime::Local(At(2024, 1, 1).ticks(), 0), "2024-01-01T00:00:00+00:00"},
      {DateTime::MaxValue(), "9999-12-31T23:59:59.9999999"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ToIso8601(c.value), c.text);
    const auto parsed = ParseIso8601(c.text);
    // A fatal check, because the lines below dereference the result; one text that fails to parse
    // ends the test with the remaining rows unchecked.
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->ticks(), c.value.ticks());
    EXPECT_EQ(parsed->kind(), c.value.kind());
    EXPECT_EQ(parsed->utcOffsetMinutes(), c.value.utcOffsetMinutes());
  }
}

TEST(Iso8601Test, OtherWritingsOfTheSameFormAreRead) {
  struct Case {
    const char* text;
    DateTime expected;
  };
  // The reader takes more than the writer produces: a space for the T, a missing time or missing
  // seconds, a comma before the fraction, and offsets without a colon or minutes. Digits past the
  // seventh are cut, so .123456789 becomes 1,234,567 ticks. The offset +0530 is 5 * 60 + 30 = 330
  // minutes.
  const std::vector<Case> cases = {
      {"2024-05-06 10:20:30", At(2024, 5, 6, 10, 20, 30)},
      {"2024-05-06T10:20", At(2024, 5, 6, 10, 20)},
      {"2024-05-06", At(2024, 5, 6)},
      {"2024-05-06T10:20:30,25", At(2024, 5, 6, 10, 20, 30, 2'500'000)},
      {"2024-05-06T10:20:30.123456789", At(2024, 5, 6, 10, 20, 30, 1'234'567)},
      {"2024-05-06T10:20:30+0530", DateTime::Local(At(2024, 5, 6, 10, 20, 30).ticks(), 330)},
      {"2024-05-06T10:20:30-03", DateTime::Local(At(2024, 5, 6, 10, 20, 30).ticks(), -180)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const auto parsed = ParseIso8601(c.text);
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->ticks(), c.expected.ticks());
    EXPECT_EQ(parsed->utcOffsetMinutes(), c.expected.utcOffsetMinutes());
  }
}

TEST(Iso8601Test, MalformedTextIsRefused) {
  // Fields need their full width, a T must be followed by a time, and an offset must stay below 24
  // hours with minutes below 60. The whole text has to match, so a space at either end or letters
  // after the Z refuse it.
  const std::vector<const char*> refused = {
      "",
      "2024",
      "2024-5-6",
      "24-05-06",
      "2024/05/06",
      "2024-02-30",
      "2024-05-06T",
      "2024-05-06T25:00:00",
      "2024-05-06T10:60",
      "2024-05-06T10:20:61",
      "2024-05-06T10:20:30.",
      "2024-05-06T10:20:30+2",
      "2024-05-06T10:20:30+24:00",
      "2024-05-06T10:20:30+02:60",
      "2024-05-06T10:20:30Zjunk",
      " 2024-05-06",
      "2024-05-06 ",
      "0000-01-01T00:00:00",
      "not a date",
  };
  for (const char* text : refused) EXPECT_FALSE(ParseIso8601(text)) << '"' << text << '"';
}

TEST(Iso8601Test, TheShorterFormsCutTheFractionAndKeepTheZone) {
  struct Case {
    DateTime value;
    IsoFraction fraction;
    const char* text;
  };
  // The fraction 2,509,999 ticks is 250.9999 milliseconds, chosen because rounding would give 251
  // where cutting gives 250.
  const DateTime utc = DateTime(At(2026, 3, 1, 9, 30, 59, 2'509'999).ticks(), DateTimeKind::Utc);
  // Milliseconds has a fixed width of three digits, so zeros are kept, unlike in the exact form.
  // Cutting also keeps 9,999,999 ticks at .999; rounding would carry into the next second.
  const std::vector<Case> cases = {
      {utc, IsoFraction::Milliseconds, "2026-03-01T09:30:59.250Z"},
      {DateTime(At(2026, 3, 1, 9, 30).ticks(), DateTimeKind::Utc), IsoFraction::Milliseconds, "2026-03-01T09:30:00.000Z"},
      {DateTime(At(2026, 3, 1, 9, 30, 0, 9'999'999).ticks(), DateTimeKind::Utc), IsoFraction::Milliseconds,
       "2026-03-01T09:30:00.999Z"},
      {DateTime::Local(At(2026, 3, 1, 9, 30, 0, 10'000).ticks(), -90), IsoFraction::Milliseconds,
       "2026-03-01T09:30:00.001-01:30"},
      {At(2026, 3, 1, 9, 30, 0, 5'000'000), IsoFraction::Milliseconds, "2026-03-01T09:30:00.500"},
      {utc, IsoFraction::None, "2026-03-01T09:30:59Z"},
      {utc, IsoFraction::Exact, "2026-03-01T09:30:59.2509999Z"},
  };
  for (const auto& c : cases) EXPECT_EQ(ToIso8601(c.value, c.fraction), c.text);
}

TEST(Iso8601Test, FileStampIsCompactUtc) {
  // The 99 ticks of the fraction are dropped, so two moments within one second get the same stamp.
  EXPECT_EQ(ToFileStamp(DateTime(At(2024, 5, 6, 8, 9, 10, 99).ticks(), DateTimeKind::Utc)), "20240506T080910Z");
}

TEST(ClockTest, ManualClockGivesLocalTimeAtItsOffset) {
  ManualClock clock(DateTime(At(2024, 5, 6, 23, 30).ticks(), DateTimeKind::Utc), 120);
  EXPECT_EQ(clock.UtcNow(), At(2024, 5, 6, 23, 30));
  EXPECT_EQ(clock.UtcNow().kind(), DateTimeKind::Utc);
  // 23:30 UTC plus 120 minutes passes midnight, so the local date is a day ahead of the UTC one.
  EXPECT_EQ(clock.Now(), At(2024, 5, 7, 1, 30));
  EXPECT_EQ(clock.Now().kind(), DateTimeKind::Local);
  EXPECT_EQ(ToIso8601(clock.Now()), "2024-05-07T01:30:00+02:00");

  clock.Advance(TimeSpan::FromMinutes(45));
  EXPECT_EQ(clock.Now(), At(2024, 5, 7, 2, 15));
  // SetLocalNow takes a wall reading and stores the instant behind it: 18:00 at +120 minutes is
  // 16:00 UTC. Changing the offset afterwards leaves that instant alone, so at -60 the local
  // reading becomes 15:00.
  clock.SetLocalNow(At(2024, 12, 24, 18));
  EXPECT_EQ(clock.UtcNow(), At(2024, 12, 24, 16));
  clock.SetUtcOffsetMinutes(-60);
  EXPECT_EQ(clock.Now(), At(2024, 12, 24, 15));
}

TEST(ClockTest, CurrentClockIsTheSystemClockUnlessOneIsPutInPlace) {
  const DateTime before = SystemClock().UtcNow();
  {
    ManualClock clock(DateTime(At(2001, 2, 3).ticks(), DateTimeKind::Utc), 60);
    // The replacement lasts until this object goes out of scope. It is declared after the clock it
    // refers to, so it is destroyed first and the static readings are not left pointing at a dead
    // clock.
    ScopedClock use(clock);
    EXPECT_EQ(DateTime::UtcNow(), At(2001, 2, 3));
    EXPECT_EQ(DateTime::Now(), At(2001, 2, 3, 1));
    EXPECT_EQ(DateTime::Today(), At(2001, 2, 3));
  }
  const DateTime after = DateTime::UtcNow();
  EXPECT_GE(after, before);
  // With the block closed the reading must be the system's again; had the 2001 clock stayed in
  // place, it would lie before the first reading.
  EXPECT_LT(after - before, TimeSpan::FromSeconds(60));

  // The system's local reading is its UTC reading moved by the offset it reports.
  const DateTime local = SystemClock().Now();
  const DateTime utc = SystemClock().UtcNow();
  EXPECT_EQ(local.kind(), DateTimeKind::Local);
  // The two readings are taken one after the other, so they may differ slightly. Five seconds
  // allows for that, yet an offset wrong by a single minute would still fail.
  const TimeSpan skew = utc.AddMinutes(local.utcOffsetMinutes()) - local;
  EXPECT_LT(skew, TimeSpan::FromSeconds(5));
  EXPECT_GT(skew, TimeSpan::FromSeconds(-5));
}

}  // namespace
}  // namespace woffin
