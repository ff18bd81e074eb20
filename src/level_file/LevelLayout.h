#pragma once
// Checks of a level's layout that need no engine: every piece inside the play area (so the
// overlay at the top and a banner at the bottom never cover one), no two pieces overlapping, and
// every car driving in from beyond the field and out again, so its loop never jumps in view.

#include <string>
#include <vector>

#include "level_file/LevelDocument.h"

namespace woffin {

namespace PlayArea {
// Every piece, with its whole extent, and every hint point lie inside this box; a hint point
// also keeps the body of the dog walking through it on the screen (whose edges are at ±5.4).
inline constexpr float kLeft = -5.0f, kRight = 5.0f, kBottom = -7.8f, kTop = 6.4f;
inline constexpr float kScreenHalfWidth = 5.4f;
// A car's path starts and ends beyond one of these.
inline constexpr float kCarOutsideX = 6.5f, kCarOutsideY = 10.5f;
// Two pieces closer than this overlap (touching edges, such as a gate between barriers, do not).
inline constexpr float kOverlapTolerance = 0.02f;
// A barrier may reach the screen's side edges (so that it closes the way there); a gap between
// two barriers, or between a barrier and a side edge, is either shut (touching) or at least this
// wide: a narrower one lets a line through where the way looks shut.
inline constexpr float kNarrowestGap = 0.9f;
}  // namespace PlayArea

// Each problem as "objects[i].Kind: what", in file order; empty when the layout is sound: every
// piece in the play area, no two overlapping, cars from beyond the field, no gap between
// barriers narrower than a dog, no two gate-and-lever pairs of one colour.
std::vector<std::string> CheckLevelLayout(const LevelDocument& level);

// "objects[i].Kind", the field path of piece i.
std::string PiecePath(const LevelDocument& level, std::size_t i);

}  // namespace woffin
