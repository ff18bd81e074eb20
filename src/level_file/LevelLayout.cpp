#include "level_file/LevelLayout.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "level_file/PieceFootprints.h"

namespace woffin {

namespace {

std::string Figure(float v) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", static_cast<double>(v));
  return text;
}

std::string PointText(Vector2 p) { return "(" + Figure(p.x) + ", " + Figure(p.y) + ")"; }

// A hint point lies inside the play area and keeps the body of the dog walking through it on
// the screen.
bool KeepsDogInside(Vector2 p) {
  const float reach = PlayArea::kScreenHalfWidth - PieceArt::kDogBody.x / 2;
  return p.x >= std::max(PlayArea::kLeft, -reach) && p.x <= std::min(PlayArea::kRight, reach) &&
         p.y >= PlayArea::kBottom && p.y <= PlayArea::kTop;
}

// How a box leaves the play area, or empty.
std::string OutsideArea(const FootprintBox& box) {
  constexpr float kSlack = 0.005f;  // rounding of the pictures' sizes
  const Vector2 lo = box.Min(), hi = box.Max();
  std::string out;
  auto add = [&](const std::string& s) { out += (out.empty() ? "" : ", ") + s; };
  if (lo.x < PlayArea::kLeft - kSlack) add("left edge at x " + Figure(lo.x) + " < " + Figure(PlayArea::kLeft));
  if (hi.x > PlayArea::kRight + kSlack) add("right edge at x " + Figure(hi.x) + " > " + Figure(PlayArea::kRight));
  if (lo.y < PlayArea::kBottom - kSlack) add("bottom at y " + Figure(lo.y) + " < " + Figure(PlayArea::kBottom) + " (the banner's band)");
  if (hi.y > PlayArea::kTop + kSlack) add("top at y " + Figure(hi.y) + " > " + Figure(PlayArea::kTop) + " (the overlay's band)");
  return out;
}

bool BeyondField(Vector2 p) {
  return std::abs(p.x) > PlayArea::kCarOutsideX || std::abs(p.y) > PlayArea::kCarOutsideY;
}

}  // namespace

std::string PiecePath(const LevelDocument& level, std::size_t i) {
  return "objects[" + std::to_string(i) + "]." + std::string(PieceKind(level.pieces[i]));
}

std::vector<std::string> CheckLevelLayout(const LevelDocument& level) {
  std::vector<std::string> problems;
  std::vector<PieceFootprint> footprints;
  for (const LevelPiece& piece : level.pieces) footprints.push_back(FootprintOf(piece));

  for (std::size_t i = 0; i < level.pieces.size(); ++i) {
    const std::string path = PiecePath(level, i);
    for (const FootprintBox& box : footprints[i].extent)
      if (const std::string how = OutsideArea(box); !how.empty()) {
        problems.push_back(path + ": leaves the play area (" + how + ")");
        break;
      }
    if (const auto* guide = std::get_if<GuidePiece>(&level.pieces[i]))
      for (std::size_t k = 0; k < guide->points.size(); ++k)
        if (!KeepsDogInside(guide->points[k])) {
          problems.push_back(path + ".points[" + std::to_string(k) + "]: " + PointText(guide->points[k]) +
                             " takes the dog out of the play area (hint points keep x in [-4.9, 4.9], y in [-7.8, 6.4])");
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
      float deepest = 0;
      for (const FootprintBox& a : footprints[i].body)
        for (const FootprintBox& b : footprints[j].body) deepest = std::min(deepest, Separation(a, b));
      if (deepest < -PlayArea::kOverlapTolerance)
        problems.push_back(PiecePath(level, i) + ": overlaps " + PiecePath(level, j) + " by " + Figure(-deepest) +
                           " units");
    }
  return problems;
}

}  // namespace woffin
