#pragma once
// Whether the free-coin offer is open again: it closes for the rest of the local calendar day on
// which the last series of three steps was finished (the save-file key "lasttimeFinish").

#include <cstdint>
#include <string_view>

#include "platform/clock/DateTime.h"

namespace woffin {

class DailyCoinUtility {
 public:
  static constexpr std::string_view kLastTimeFinish = "lasttimeFinish";

  // The moment the last series was finished, as a local date-time (the year 1 when never).
  static DateTime LastFinish();
  // True once the local date now is later than the date of the last finish. A clock set back
  // before that date keeps the offer closed: setting the clock back never opens it early, and
  // it opens once the clock passes that date again, no later than the time it was set back by.
  static bool Available();
};

}  // namespace woffin
