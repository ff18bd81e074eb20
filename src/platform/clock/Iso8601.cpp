/*
 * Converts DateTime values to ISO 8601 text and back. Parsing moves one position through the text
 * from left to right: each helper advances it past what it accepted, and the first mismatch ends
 * the parse with nothing. The zone is read last and must use up the text. Writing goes in the same
 * order: date and time, fraction, then a suffix chosen by the kind.
 */
#include "platform/clock/Iso8601.h"

#include <cstdio>
#include <cstdlib>

namespace woffin {

namespace {

// Reads exactly `count` decimal digits at `pos`, advancing it.
std::optional<int> ReadDigits(std::string_view text, std::size_t& pos, int count) {
  // Checked before any character is read, so the loop stays within the text; pos moves only once
  // all the digits have passed.
  if (pos + static_cast<std::size_t>(count) > text.size()) return std::nullopt;
  int value = 0;
  for (int i = 0; i < count; ++i) {
    const char c = text[pos + static_cast<std::size_t>(i)];
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  pos += static_cast<std::size_t>(count);
  return value;
}

bool Expect(std::string_view text, std::size_t& pos, char c) {
  if (pos >= text.size() || text[pos] != c) return false;
  ++pos;
  return true;
}

// The zone designator at the end of the text: Z, ±hh:mm, ±hhmm or ±hh.
bool ReadZone(std::string_view text, std::size_t& pos, DateTimeKind& kind, int& offsetMinutes) {
  if (pos == text.size()) {
    kind = DateTimeKind::Unspecified;
    return true;
  }
  if (text[pos] == 'Z') {
    ++pos;
    kind = DateTimeKind::Utc;
    return true;
  }
  if (text[pos] != '+' && text[pos] != '-') return false;
  const int sign = text[pos] == '-' ? -1 : 1;
  ++pos;
  const auto hours = ReadDigits(text, pos, 2);
  if (!hours) return false;
  int minutes = 0;
  if (pos < text.size()) {
    // The result is ignored because the colon is optional: "+05:30" and "+0530" both give 330. A
    // colon with no digits after it still fails below.
    Expect(text, pos, ':');
    const auto readMinutes = ReadDigits(text, pos, 2);
    if (!readMinutes) return false;
    minutes = *readMinutes;
  }
  if (*hours > 23 || minutes > 59) return false;
  kind = DateTimeKind::Local;
  // The sign covers hours and minutes together: "-03:30" gives -210.
  offsetMinutes = sign * (*hours * 60 + minutes);
  return true;
}

}  // namespace

std::string ToIso8601(const DateTime& dateTime, IsoFraction fraction) {
  char text[48];
  int length = std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d", dateTime.Year(), dateTime.Month(),
                             dateTime.Day(), dateTime.Hour(), dateTime.Minute(), dateTime.Second());
  std::string result(text, static_cast<std::size_t>(length));
  switch (fraction) {
    case IsoFraction::Exact:
      if (const std::int64_t ticks = dateTime.FractionTicks(); ticks != 0) {
        // Padding to seven digits keeps the place value: 2,500,000 ticks print as ".2500000" and
        // are trimmed to ".25". Since ticks is not zero, the trimming stops at a non-zero digit
        // before it reaches the point.
        std::snprintf(text, sizeof text, ".%07lld", static_cast<long long>(ticks));
        std::string digits(text);
        while (digits.back() == '0') digits.pop_back();
        result += digits;
      }
      break;
    case IsoFraction::Milliseconds:
      length = std::snprintf(text, sizeof text, ".%03d", dateTime.Millisecond());
      result.append(text, static_cast<std::size_t>(length));
      break;
    case IsoFraction::None: break;
  }
  switch (dateTime.kind()) {
    case DateTimeKind::Unspecified: break;
    case DateTimeKind::Utc: result += 'Z'; break;
    case DateTimeKind::Local: {
      const int offset = dateTime.utcOffsetMinutes();
      // Split without the sign, so that -210 gives "-03:30" rather than a minus in both parts.
      const int magnitude = std::abs(offset);
      length = std::snprintf(text, sizeof text, "%c%02d:%02d", offset < 0 ? '-' : '+', magnitude / 60, magnitude % 60);
      result.append(text, static_cast<std::size_t>(length));
      break;
    }
  }
  return result;
}

std::optional<DateTime> ParseIso8601(std::string_view text) {
  std::size_t pos = 0;
  const auto year = ReadDigits(text, pos, 4);
  if (!year || !Expect(text, pos, '-')) return std::nullopt;
  const auto month = ReadDigits(text, pos, 2);
  if (!month || !Expect(text, pos, '-')) return std::nullopt;
  const auto day = ReadDigits(text, pos, 2);
  if (!day) return std::nullopt;

  int hour = 0, minute = 0, second = 0;
  std::int64_t fraction = 0;
  if (pos < text.size() && (text[pos] == 'T' || text[pos] == ' ')) {
    ++pos;
    const auto readHour = ReadDigits(text, pos, 2);
    if (!readHour || !Expect(text, pos, ':')) return std::nullopt;
    const auto readMinute = ReadDigits(text, pos, 2);
    if (!readMinute) return std::nullopt;
    hour = *readHour;
    minute = *readMinute;
    // When there is no colon, Expect leaves pos alone, so "12:30Z" goes on to the zone with zero
    // seconds.
    if (Expect(text, pos, ':')) {
      const auto readSecond = ReadDigits(text, pos, 2);
      if (!readSecond) return std::nullopt;
      second = *readSecond;
      if (Expect(text, pos, '.') || Expect(text, pos, ',')) {
        int digits = 0;
        while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
          // Digits past the seventh are below one tick; they are still consumed, so that the zone
          // is found after them.
          if (digits < 7) fraction = fraction * 10 + (text[pos] - '0');
          ++digits;
          ++pos;
        }
        if (digits == 0) return std::nullopt;
        // Scales a short fraction up to ticks: ".25" is read as 25 and multiplied by ten five
        // times, giving 2,500,000.
        for (int i = digits; i < 7; ++i) fraction *= 10;
      }
    }
  }

  DateTimeKind kind = DateTimeKind::Unspecified;
  int offsetMinutes = 0;
  // ReadZone stops after the designator, so the position check is what rejects trailing text such
  // as "Zx".
  if (!ReadZone(text, pos, kind, offsetMinutes) || pos != text.size()) return std::nullopt;
  // Only digit counts have been checked for the date and time so far; FromParts turns down values
  // such as month 13.
  return DateTime::FromParts(*year, *month, *day, hour, minute, second, fraction, kind, offsetMinutes);
}

// Prints the fields as they stand and appends Z without converting, so the caller must pass a UTC
// reading.
std::string ToFileStamp(const DateTime& utc) {
  char text[32];
  std::snprintf(text, sizeof text, "%04d%02d%02dT%02d%02d%02dZ", utc.Year(), utc.Month(), utc.Day(), utc.Hour(),
                utc.Minute(), utc.Second());
  return text;
}

}  // namespace woffin
