#pragma once
// Wall-clock instants as ISO 8601 text in UTC with milliseconds ("2026-03-01T09:30:00.250Z"),
// the form the report files carry.

#include <chrono>
#include <functional>
#include <string>

namespace woffin {

using WallClock = std::function<std::chrono::system_clock::time_point()>;

std::string FormatIsoUtc(std::chrono::system_clock::time_point instant);
// The system clock; report writers take another one in tests.
WallClock SystemWallClock();

}  // namespace woffin
