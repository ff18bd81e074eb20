/*
 * Measures a level's pieces against the play area and against each other, and returns each misfit
 * as text. CheckLevelLayout first computes one footprint per piece, and the later steps find a
 * piece and its footprint by the same index. The extent boxes serve the check against the play
 * area, the body boxes the checks for overlaps and gaps. Single pieces come first, then pairs,
 * then barrier gaps and pair colours, and the messages keep that order.
 */
#include "level_file/LevelLayout.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

#include "level_file/PieceFootprints.h"

namespace woffin {

namespace {

// snprintf cuts a text that would not fit instead of writing past the buffer, and 32 characters
// are ample for coordinates of a level's size.
std::string Figure(float v) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", static_cast<double>(v));
  return text;
}

std::string PointText(Vector2 p) { return "(" + Figure(p.x) + ", " + Figure(p.y) + ")"; }

// A hint point lies inside the play area and keeps the body of the dog walking through it on
// the screen.
bool KeepsDogInside(Vector2 p) {
  // The dog's centre may come no nearer to the screen's edge than half its body's width. This
  // bound and the play area's both apply, and the tighter one decides on each side.
  const float reach = PlayArea::kScreenHalfWidth - PieceArt::kDogBody.x / 2;
  return p.x >= std::max(PlayArea::kLeft, -reach) && p.x <= std::min(PlayArea::kRight, reach) &&
         p.y >= PlayArea::kBottom && p.y <= PlayArea::kTop;
}

// How a box leaves the play area, or empty; `toTheSides` lets it reach the screen's side edges.
std::string OutsideArea(const FootprintBox& box, bool toTheSides) {
  constexpr float kSlack = 0.005f;  // rounding of the pictures' sizes
  // Barriers may go on to x = ±5.4, other pieces stop at ±5. With the slack, a right edge at 5.004
  // still passes under the narrower bound and one at 5.01 is reported.
  const float left = toTheSides ? -PlayArea::kScreenHalfWidth : PlayArea::kLeft;
  const float right = toTheSides ? PlayArea::kScreenHalfWidth : PlayArea::kRight;
  const Vector2 lo = box.Min(), hi = box.Max();
  std::string out;
  auto add = [&](const std::string& s) { out += (out.empty() ? "" : ", ") + s; };
  if (lo.x < left - kSlack) add("left edge at x " + Figure(lo.x) + " < " + Figure(left));
  if (hi.x > right + kSlack) add("right edge at x " + Figure(hi.x) + " > " + Figure(right));
  if (lo.y < PlayArea::kBottom - kSlack) add("bottom at y " + Figure(lo.y) + " < " + Figure(PlayArea::kBottom) + " (the banner's band)");
  if (hi.y > PlayArea::kTop + kSlack) add("top at y " + Figure(hi.y) + " > " + Figure(PlayArea::kTop) + " (the overlay's band)");
  return out;
}

// Passing one limit is enough: (7, 0) is beyond the field because 7 > 6.5, while (6, 10) is not.
bool BeyondField(Vector2 p) {
  return std::abs(p.x) > PlayArea::kCarOutsideX || std::abs(p.y) > PlayArea::kCarOutsideY;
}

// Up to 0.02 counts as touching and 0.9 or more as an open way, so 0.5 is narrow and neither end
// is. Overlapping boxes have a negative separation and are not narrow either.
bool NarrowGap(float gap) { return gap > PlayArea::kOverlapTolerance && gap < PlayArea::kNarrowestGap; }

std::string GapText(float gap) {
  return "leaves a gap of " + Figure(gap) + " units to ";
}

const char* kGapAdvice = ", which lets a line through where the way looks shut (close it, or leave a dog's width, 0.90)";

void CheckBarrierGaps(const LevelDocument& level, const std::vector<PieceFootprint>& footprints,
                      std::vector<std::string>& problems) {
  // Indices are kept rather than the barriers themselves, since both the footprints and PiecePath
  // are looked up by piece index.
  std::vector<std::size_t> barriers;
  for (std::size_t i = 0; i < level.pieces.size(); ++i)
    if (std::holds_alternative<BarrierPiece>(level.pieces[i])) barriers.push_back(i);
  for (std::size_t a = 0; a < barriers.size(); ++a) {
    const std::size_t i = barriers[a];
    for (const FootprintBox& box : footprints[i].body) {
      // A box whose left side is at x = -5 leaves -5 + 5.4 = 0.4 to the screen's edge, which is
      // narrow; one that reaches -5.4 leaves 0 and closes the way.
      const float left = box.Min().x + PlayArea::kScreenHalfWidth;
      const float right = PlayArea::kScreenHalfWidth - box.Max().x;
      if (NarrowGap(left)) problems.push_back(PiecePath(level, i) + ": " + GapText(left) + "the left edge" + kGapAdvice);
      if (NarrowGap(right)) problems.push_back(PiecePath(level, i) + ": " + GapText(right) + "the right edge" + kGapAdvice);
    }
    for (std::size_t b = a + 1; b < barriers.size(); ++b) {
      const std::size_t j = barriers[b];
      // The smallest distance between any two of their boxes is the gap. Infinity is beaten by any
      // real distance, and if a barrier has no body box it remains, which is not narrow.
      float gap = std::numeric_limits<float>::infinity();
      for (const FootprintBox& p : footprints[i].body)
        for (const FootprintBox& q : footprints[j].body) gap = std::min(gap, Separation(p, q));
      if (!NarrowGap(gap)) continue;
      // A third barrier that touches both (a hedge between two lanes' rows) fills the gap.
      const auto touches = [&](std::size_t k, std::size_t other) {
        for (const FootprintBox& p : footprints[k].body)
          for (const FootprintBox& q : footprints[other].body)
            if (Separation(p, q) <= PlayArea::kOverlapTolerance) return true;
        return false;
      };
      // One barrier has to touch both of them itself; a chain of two barriers does not count as
      // filling the gap.
      const bool filled = std::any_of(barriers.begin(), barriers.end(),
                                      [&](std::size_t k) { return k != i && k != j && touches(k, i) && touches(k, j); });
      if (!filled) problems.push_back(PiecePath(level, i) + ": " + GapText(gap) + PiecePath(level, j) + kGapAdvice);
    }
  }
}

// A lever and the gate it opens share a colour and a mark no other pair of the level has.
void CheckPairColours(const LevelDocument& level, std::vector<std::string>& problems) {
  for (std::size_t i = 0; i < level.pieces.size(); ++i) {
    const auto* pair = std::get_if<GatesPiece>(&level.pieces[i]);
    if (pair == nullptr) continue;
    // Looking only at earlier pairs and stopping at the first match gives one message per repeated
    // pair: three red pairs give two messages, both naming the first.
    for (std::size_t j = 0; j < i; ++j) {
      const auto* earlier = std::get_if<GatesPiece>(&level.pieces[j]);
      if (earlier != nullptr && earlier->color == pair->color) {
        problems.push_back(PiecePath(level, i) + ": is " + std::string(ToString(pair->color)) + " like " + PiecePath(level, j) +
                           ", so the player cannot tell which lever opens which gate (give each pair its own colour)");
        break;
      }
    }
  }
}

}  // namespace

// i counts from 0 and must be below the number of pieces.
std::string PiecePath(const LevelDocument& level, std::size_t i) {
  return "objects[" + std::to_string(i) + "]." + std::string(PieceKind(level.pieces[i]));
}

std::vector<std::string> CheckLevelLayout(const LevelDocument& level) {
  std::vector<std::string> problems;
  std::vector<PieceFootprint> footprints;
  for (const LevelPiece& piece : level.pieces) footprints.push_back(FootprintOf(piece));

  for (std::size_t i = 0; i < level.pieces.size(); ++i) {
    const std::string path = PiecePath(level, i);
    const bool barrier = std::holds_alternative<BarrierPiece>(level.pieces[i]);
    for (const FootprintBox& box : footprints[i].extent)
      if (const std::string how = OutsideArea(box, barrier); !how.empty()) {
        problems.push_back(path + ": leaves the play area (" + how + ")");
        // One message per piece is enough, so its remaining boxes are skipped once a box is found
        // outside.
        break;
      }
    if (const auto* guide = std::get_if<GuidePiece>(&level.pieces[i]))
      for (std::size_t k = 0; k < guide->points.size(); ++k)
        if (!KeepsDogInside(guide->points[k])) {
          problems.push_back(path + ".points[" + std::to_string(k) + "]: " + PointText(guide->points[k]) +
                             " takes the dog out of the play area (hint points keep x in [-4.9, 4.9], y in [-7.8, 6.4])");
          // Only the first hint point at fault is reported for each guide.
          break;
        }
    if (const auto* car = std::get_if<CarPiece>(&level.pieces[i])) {
      if (!BeyondField(car->position))
        problems.push_back(path + ".position: " + PointText(car->position) +
                           " is in view; a car starts beyond the field (|x| > 6.5 or |y| > 10.5)");
      if (!BeyondField(car->end))
        problems.push_back(path + ".end: " + PointText(car->end) +
                           " is in view; a car ends beyond the field (|x| > 6.5 or |y| > 10.5)");
    }
  }

  for (std::size_t i = 0; i < level.pieces.size(); ++i)
    for (std::size_t j = i + 1; j < level.pieces.size(); ++j) {
      // Starting at 0 lets only negative separations count, so this ends as the deepest overlap of
      // any two boxes, or 0 when the bodies stay apart. Contact down to -0.02 is tolerated; -0.3
      // is reported as "by 0.30".
      float deepest = 0;
      for (const FootprintBox& a : footprints[i].body)
        for (const FootprintBox& b : footprints[j].body) deepest = std::min(deepest, Separation(a, b));
      if (deepest < -PlayArea::kOverlapTolerance)
        problems.push_back(PiecePath(level, i) + ": overlaps " + PiecePath(level, j) + " by " + Figure(-deepest) +
                           " units");
    }
  CheckBarrierGaps(level, footprints, problems);
  CheckPairColours(level, problems);
  return problems;
}

}  // namespace woffin
