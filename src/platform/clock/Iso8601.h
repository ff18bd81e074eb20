#pragma once
// ISO 8601 text of a DateTime, the form in which every stored date-time is kept:
//   yyyy-MM-ddTHH:mm:ss[.fffffff][Z | ±hh:mm]
// The fraction is written only when present, with its trailing zeros dropped; "Z" marks a UTC
// reading, ±hh:mm a local one with its offset, and nothing an unspecified one. The text reads
// back to the same ticks, kind and offset. Two shorter forms serve texts that are read by people
// rather than read back: the report files' milliseconds and the log's whole seconds.

#include <optional>
#include <string>
#include <string_view>

#include "platform/clock/DateTime.h"

namespace woffin {

// How much of the second the text carries.
enum class IsoFraction {
  Exact,         // up to seven digits, trailing zeros dropped, none for a whole second
  Milliseconds,  // always three digits, cut (not rounded) to the millisecond: ".250", ".000"
  None,          // the whole second only, cut
};

std::string ToIso8601(const DateTime& dateTime, IsoFraction fraction = IsoFraction::Exact);

// Reads the form above. Also accepted: a space instead of "T", no seconds (HH:mm), a date
// alone, an offset written ±hhmm or ±hh, and fractions of any length (digits beyond the
// seventh are dropped). Nothing for anything else, including surrounding spaces.
std::optional<DateTime> ParseIso8601(std::string_view text);

// A UTC moment as a compact stamp for file names: yyyyMMddTHHmmssZ.
std::string ToFileStamp(const DateTime& utc);

}  // namespace woffin
