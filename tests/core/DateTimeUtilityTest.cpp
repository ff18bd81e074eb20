// Date-time text with a fallback, and the H:M:S form of durations.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/DateTimeUtility.h"

namespace woffin {
namespace {

TEST(DateTimeUtilityTest, GetReadsTheGameTextFormsAndFallsBackToTheMinimum) {
  struct Case {
    const char* text;
    std::optional<DateTime> expected;  // nothing: the minimum date-time
  };
  // The offset in the second case is accepted but not applied: 10:20:30.5 stays 10:20:30.5. Its
  // fraction is in ticks of 100 ns, so 5'000'000 is half a second. 2023 is not a leap year, so 29
  // February falls back like unreadable text.
  const std::vector<Case> cases = {
      {"2000-01-01 00:00:00", DateTime::FromParts(2000, 1, 1)},
      {"2024-05-06T10:20:30.5+02:00", DateTime::FromParts(2024, 5, 6, 10, 20, 30, 5'000'000)},
      {"  2024-05-06 10:20:30\n", DateTime::FromParts(2024, 5, 6, 10, 20, 30)},
      {"", std::nullopt},
      {"   ", std::nullopt},
      {"yesterday", std::nullopt},
      {"2023-02-29 00:00:00", std::nullopt},
      {"2024-05-06 10:20:30 extra", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    // Comparing ticks leaves the date-time's kind out of this check.
    EXPECT_EQ(DateTimeUtility::Get(c.text).ticks(), c.expected.value_or(DateTime::MinValue()).ticks());
  }
}

TEST(DateTimeUtilityTest, PassingTheDefaultTextDropsTheFractionAndTheOffset) {
  // One tick before midnight, so rounding the fraction instead of dropping it would move the
  // result to 7 May.
  const DateTime claimed = DateTime::Local(DateTime::FromParts(2024, 5, 6, 23, 59, 59, 9'999'999)->ticks(), 120);
  const DateTime read = DateTimeUtility::Get(claimed.ToString());
  EXPECT_EQ(read, *DateTime::FromParts(2024, 5, 6, 23, 59, 59));
  EXPECT_EQ(read.kind(), DateTimeKind::Unspecified);
}

TEST(DateTimeUtilityTest, ToHourMinuteSecondPadsEachPartToTwoDigits) {
  struct Case {
    std::int64_t seconds;
    const char* text;
  };
  // Values sit on both sides of each carry, such as 59 and 60. Hours are not wrapped into days and
  // may outgrow two digits: 360000 / 3600 gives 100.
  const std::vector<Case> cases = {
      {0, "00:00:00"},      {5, "00:00:05"},       {59, "00:00:59"},       {60, "00:01:00"},
      {3599, "00:59:59"},   {3600, "01:00:00"},    {3725, "01:02:05"},     {36000, "10:00:00"},
      {86399, "23:59:59"},  {359999, "99:59:59"},  {360000, "100:00:00"},  {3600 * 1234 + 61, "1234:01:01"},
  };
  // One string serves all cases, so each call must overwrite what the last one left.
  std::string builder = "left over from before";
  for (const auto& c : cases) {
    DateTimeUtility::ToHourMinuteSecond(builder, c.seconds);
    EXPECT_EQ(builder, c.text) << c.seconds;
  }
}

}  // namespace
}  // namespace woffin
