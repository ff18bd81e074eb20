#pragma once
// A calendar reading for the daily bonus tests, written as its parts.

#include <cstdint>

#include "platform/clock/DateTime.h"

namespace woffin::rewards_test {

inline DateTime At(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                   std::int64_t fraction = 0) {
  return *DateTime::FromParts(year, month, day, hour, minute, second, fraction);
}

}  // namespace woffin::rewards_test
