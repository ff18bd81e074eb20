/*
 * Converts between text and time values: reading trims the text before the ISO 8601 parser sees
 * it, and writing splits a count of seconds into padded parts.
 */
#include "core/DateTimeUtility.h"

#include "platform/clock/Iso8601.h"

namespace woffin {

namespace {

std::string_view Trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  // Blank text ends here as an empty view, which keeps npos out of the substr arithmetic below.
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t\r\n");
  return text.substr(first, last - first + 1);
}

// 0 as "00", 1 to 9 with a leading "0", anything else as the plain number.
void AppendPart(std::string& builder, std::int64_t part) {
  if (part == 0)
    builder += "00";
  else if (part >= 1 && part <= 9)
    builder += "0" + std::to_string(part);
  else
    builder += std::to_string(part);
}

}  // namespace

DateTime DateTimeUtility::Get(std::string_view text) {
  if (const auto parsed = ParseIso8601(Trimmed(text))) return *parsed;
  return DateTime::MinValue();
}

void DateTimeUtility::ToHourMinuteSecond(std::string& builder, std::int64_t totalSecond) {
  // For 7384 s: 7384 / 3600 gives 2 hours, the remaining 184 s give 3 minutes, and 4 s are left,
  // written as "02:03:04".
  const std::int64_t hours = totalSecond / 3600;
  const std::int64_t minutes = (totalSecond - 3600 * hours) / 60;
  const std::int64_t seconds = totalSecond - 3600 * hours - 60 * minutes;
  builder.clear();
  AppendPart(builder, hours);
  builder += ':';
  AppendPart(builder, minutes);
  builder += ':';
  AppendPart(builder, seconds);
}

}  // namespace woffin
