#pragma once
// ISO 8601 text of a DateTime, the form in which every stored date-time is kept:
//   yyyy-MM-ddTHH:mm:ss[.fffffff][Z | ±hh:mm]
// The fraction is written only when present, with its trailing zeros dropped; "Z" marks a UTC
// reading, ±hh:mm a local one with its offset, and nothing an unspecified one. The text reads
// back to the same ticks, kind and offset.

#include <optional>
#include <string>
#include <string_view>

#include "platform/clock/DateTime.h"

namespace woffin {

std::string ToIso8601(const DateTime& dateTime);

// Reads the form above. Also accepted: a space instead of "T", no seconds (HH:mm), a date
// alone, an offset written ±hhmm or ±hh, and fractions of any length (digits beyond the
// seventh are dropped). Nothing for anything else, including surrounding spaces.
std::optional<DateTime> ParseIso8601(std::string_view text);

// A UTC moment as a compact stamp for file names: yyyyMMddTHHmmssZ.
std::string ToFileStamp(const DateTime& utc);

}  // namespace woffin
