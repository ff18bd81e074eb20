#pragma once
// The difficulty figure of a level: one number a designer reads along the catalogue (woffin-levels
// curve) to see the levels rise. It adds up what a player must handle, each part weighted by how
// much planning it asks for (docs/level-format.md, "Difficulty"):
//
//   1.5 per dog beyond the first      lines that must not meet
//   1.0 per static hazard              rocks and spike traps to draw round
//   1.5 per moving hazard              bees, cars and boars: timing as well as room
//   0.5 per gate                       which lever first
//   0.25 per barrier                   walls that cut lines
//   0.5 per bend of the hint paths     how far from a straight line the answer is
//   1.0 per crossing of two hint paths lines that cross must be timed
//   up to 2 for a near miss            2 × (1 - nearest miss), for a miss closer than 1 unit
//
// The near miss is measured by the validator's hint walk in the engine (the nearest a walking
// dog comes to an obstacle or another dog); the rest comes from the document alone.

#include <limits>
#include <string>

#include "level_file/LevelDocument.h"

namespace woffin {

struct LevelDifficulty {
  int dogs = 0;
  int staticHazards = 0;
  int movingHazards = 0;
  int gates = 0;
  int barriers = 0;
  int bends = 0;
  int crossings = 0;
  float nearestMiss = std::numeric_limits<float>::infinity();  // units
  float score = 0;

  // "4.5 (dogs 2, static 1, moving 0, gates 0, barriers 0, bends 2, crossings 1, nearest miss 0.62)"
  std::string Describe() const;
};

// A turn of more than this many degrees at an inner point of a hint path counts as a bend.
inline constexpr float kBendDegrees = 15;

LevelDifficulty MeasureDifficulty(const LevelDocument& level,
                                  float nearestMiss = std::numeric_limits<float>::infinity());

}  // namespace woffin
