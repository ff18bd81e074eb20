/*
 * Turns a level's pieces and the nearest miss handed in by the caller into one weighted score and
 * a one-line summary of it. MeasureDifficulty counts the pieces by kind, then works on the guide
 * lines alone: Bends looks at each one by itself, and PathsCross compares them two at a time.
 * Describe only formats figures already stored, so it needs a measured value to say anything
 * useful.
 */
#include "level_file/LevelDifficulty.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>

namespace woffin {

namespace {

// Compares the headings of the two segments that meet at each inner point, so a line of fewer than
// three points has no bends.
int Bends(const GuidePiece& guide) {
  int bends = 0;
  for (std::size_t i = 1; i + 1 < guide.points.size(); ++i) {
    const Vector2 a = guide.points[i - 1], b = guide.points[i], c = guide.points[i + 1];
    const float in = std::atan2(b.y - a.y, b.x - a.x), out = std::atan2(c.y - b.y, c.x - b.x);
    float turn = std::abs(out - in) * 180 / std::numbers::pi_v<float>;
    // Headings jump at 180 degrees, so the short way round is taken: 170 and -170 differ by 340,
    // which becomes a turn of 20 and counts.
    if (turn > 180) turn = 360 - turn;
    if (turn > kBendDegrees) ++bends;
  }
  return bends;
}

// The sign tells on which side of the line from o to a the point b lies; zero means on the line.
float Cross(Vector2 o, Vector2 a, Vector2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

// Proper crossing of two segments (touching at an end does not count).
bool SegmentsCross(Vector2 p1, Vector2 p2, Vector2 q1, Vector2 q2) {
  // Each segment's ends must lie strictly on opposite sides of the other segment, so a zero, from
  // touching or lying in line, gives no crossing.
  const float d1 = Cross(q1, q2, p1), d2 = Cross(q1, q2, p2), d3 = Cross(p1, p2, q1), d4 = Cross(p1, p2, q2);
  return ((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0));
}

// Stops at the first hit, so two paths that cross several times still add one crossing.
bool PathsCross(const GuidePiece& a, const GuidePiece& b) {
  for (std::size_t i = 0; i + 1 < a.points.size(); ++i)
    for (std::size_t j = 0; j + 1 < b.points.size(); ++j)
      if (SegmentsCross(a.points[i], a.points[i + 1], b.points[j], b.points[j + 1])) return true;
  return false;
}

}  // namespace

std::string LevelDifficulty::Describe() const {
  char text[200];
  char miss[16] = "none";
  // An infinite miss means none was measured, and the word "none" stays.
  if (std::isfinite(nearestMiss)) std::snprintf(miss, sizeof miss, "%.2f", static_cast<double>(nearestMiss));
  std::snprintf(text, sizeof text,
                "%.1f (dogs %d, static %d, moving %d, gates %d, barriers %d, bends %d, crossings %d, nearest miss %s)",
                static_cast<double>(score), dogs, staticHazards, movingHazards, gates, barriers, bends, crossings, miss);
  return text;
}

LevelDifficulty MeasureDifficulty(const LevelDocument& level, float nearestMiss) {
  LevelDifficulty d;
  d.dogs = static_cast<int>(level.All<UnitPiece>().size());
  d.staticHazards = static_cast<int>(level.All<RockPiece>().size() + level.All<WallPiece>().size());
  d.movingHazards =
      static_cast<int>(level.All<BeePiece>().size() + level.All<CarPiece>().size() + level.All<EnemyPiece>().size());
  d.gates = static_cast<int>(level.All<GatesPiece>().size());
  d.barriers = static_cast<int>(level.All<BarrierPiece>().size());
  const std::vector<GuidePiece> guides = level.All<GuidePiece>();
  for (const GuidePiece& guide : guides) d.bends += Bends(guide);
  // Starting j after i takes each pair once and keeps a path from being tested against itself.
  for (std::size_t i = 0; i < guides.size(); ++i)
    for (std::size_t j = i + 1; j < guides.size(); ++j) d.crossings += PathsCross(guides[i], guides[j]) ? 1 : 0;
  d.nearestMiss = nearestMiss;
  // A miss of 0.62 gives 0.38 and adds 0.76 to the score; a miss of 1 or more, or none, adds
  // nothing.
  const float nearness = std::isfinite(nearestMiss) ? std::clamp(1 - nearestMiss, 0.0f, 1.0f) : 0;
  d.score = 1.5f * static_cast<float>(std::max(0, d.dogs - 1)) + 1.0f * static_cast<float>(d.staticHazards) +
            1.5f * static_cast<float>(d.movingHazards) + 0.5f * static_cast<float>(d.gates) +
            0.25f * static_cast<float>(d.barriers) + 0.5f * static_cast<float>(d.bends) +
            1.0f * static_cast<float>(d.crossings) + 2 * nearness;
  return d;
}

}  // namespace woffin
