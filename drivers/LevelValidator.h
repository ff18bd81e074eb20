#pragma once
// The level validator behind `woffin-levels validate` and `curve`: reads a level file, checks its
// layout (level_file/LevelLayout.h), wins it by its hint paths in the real engine, refuses a
// hint walk that passes an obstacle closer than a player reads as a miss, refuses from the sixth
// normal level on a level that straight lines win, and measures its difficulty.

#include <optional>
#include <string>
#include <vector>

#include "level_file/LevelDifficulty.h"

namespace woffin {

// A walking dog that passes an obstacle closer than this (world units between their bodies;
// 10 px on a 540 × 960 window) looks to a player as if it touched it.
inline constexpr float kMissMargin = 0.2f;

struct LevelVerdict {
  std::string file;
  bool ok = false;
  // Each "<file>: <field path or 'hints'>: <what>".
  std::vector<std::string> problems;
  // Measured when the file reads and its hints win it.
  std::optional<LevelDifficulty> difficulty;
};

// `normalNumber` is the level's place in the catalogue's normal list (from 1), 0 for a bonus
// level or a file outside the catalogue.
LevelVerdict ValidateLevel(const std::string& file, int normalNumber);

}  // namespace woffin
