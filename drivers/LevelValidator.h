#pragma once
// The level validator behind `woffin-levels validate` and `curve`: reads a level file, checks its
// layout (level_file/LevelLayout.h), wins it by its hint paths in the real engine, refuses a
// hint walk that passes an obstacle closer than a player reads as a miss, refuses from the sixth
// normal level on a level that straight lines win, measures the timing window of a level with
// traffic (the moments of the traffic's loop at which letting the last line go wins) and refuses
// a level whose hint needs a moment but does not show one, or shows one in a window too short for
// a person to hit, and measures its difficulty.

#include <optional>
#include <string>
#include <vector>

#include "drivers/LevelAutoplay.h"
#include "level_file/LevelDifficulty.h"

namespace woffin {

// A walking dog that passes an obstacle closer than this (world units between their bodies;
// 10 px on a 540 × 960 window) looks to a player as if it touched it.
inline constexpr float kMissMargin = 0.2f;
// A line whose moment matters must win when let go anywhere in at least this much of each loop
// of the traffic around its release moment (seconds), and its release moment must lie at least
// kReleaseInside inside that window, so a person a little early or late still wins.
inline constexpr double kLeastTimingWindow = 1.0;
inline constexpr double kReleaseInside = 0.4;

struct LevelVerdict {
  std::string file;
  bool ok = false;
  // Each "<file>: <field path or 'hints'>: <what>".
  std::vector<std::string> problems;
  // Measured when the file reads and its hints win it.
  std::optional<LevelDifficulty> difficulty;
  // Measured when the file reads: the moments of the traffic's loop at which the hints win.
  TimingWindow timing;
  // The release moment of the level's last line (the one whose release starts the walk), if any.
  std::optional<double> release;

  // "no traffic", "any moment of its 6 s loop" or "2.35 s of its 6 s loop around 4.1 s (39 %
  // of the loop wins)".
  std::string DescribeTiming() const;
};

// `normalNumber` is the level's place in the catalogue's normal list (from 1), 0 for a bonus
// level or a file outside the catalogue.
LevelVerdict ValidateLevel(const std::string& file, int normalNumber);

}  // namespace woffin
