/*
 * Formats a time point as UTC text by splitting it into whole seconds and milliseconds, and
 * supplies the system clock as a callable.
 */
#include "platform/services/IsoTime.h"

#include <cstdio>
#include <ctime>

namespace woffin {

std::string FormatIsoUtc(std::chrono::system_clock::time_point instant) {
  using namespace std::chrono;
  const auto sinceEpoch = instant.time_since_epoch();
  auto wholeSeconds = duration_cast<seconds>(sinceEpoch);
  // duration_cast truncates toward zero: 250 ms before the epoch gives 0 s and -250 ms, corrected
  // below to -1 s and 750 ms, printed as 1969-12-31T23:59:59.750Z.
  auto millis = duration_cast<milliseconds>(sinceEpoch - wholeSeconds).count();
  if (millis < 0) {  // instants before 1970 round down to the earlier second
    millis += 1000;
    wholeSeconds -= seconds(1);
  }
  const std::time_t t = static_cast<std::time_t>(wholeSeconds.count());
  std::tm parts{};
  gmtime_r(&t, &parts);
  char text[64];
  std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", parts.tm_year + 1900, parts.tm_mon + 1,
                parts.tm_mday, parts.tm_hour, parts.tm_min, parts.tm_sec, static_cast<int>(millis));
  return text;
}

WallClock SystemWallClock() {
  return [] { return std::chrono::system_clock::now(); };
}

}  // namespace woffin
