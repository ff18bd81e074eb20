#pragma once
// Date-time text helpers of the reward features and the player record.

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/clock/DateTime.h"

namespace woffin {

class DateTimeUtility {
 public:
  // Reads a date-time written in this game's text forms: the default form of
  // DateTime::ToString() ("2000-01-01 00:00:00") or ISO 8601 (the stored form), surrounding
  // spaces allowed. The minimum date-time (0001-01-01 00:00) when the text does not parse.
  static DateTime Get(std::string_view text);

  // Clears `builder` and writes the duration as hours:minutes:seconds, each part at least two
  // digits ("01:02:05" for 3725 s; 100 hours or more take three or more hour digits).
  static void ToHourMinuteSecond(std::string& builder, std::int64_t totalSecond);
};

}  // namespace woffin
