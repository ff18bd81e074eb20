/*
 * Turns a level piece into upright or rotated boxes and measures such boxes against each other.
 * FootprintOf picks the case for the piece held in the variant and builds its boxes with Box and
 * Offset, from the PieceArt sizes or the piece's own. Min, Max and Separation all rest on Radius,
 * which projects a box onto an axis using the directions from Axes. Nothing here keeps state, so
 * results depend on the arguments alone.
 */
#include "level_file/PieceFootprints.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace woffin {

namespace {

constexpr float kDegrees = std::numbers::pi_v<float> / 180;

// Takes the full size and stores the half: a 2.4 x 2.6 cabin gets half (1.2, 1.3).
FootprintBox Box(Vector2 centre, Vector2 size, float rotation = 0) { return {centre, {size.x / 2, size.y / 2}, rotation}; }

Vector2 Offset(Vector2 p, float dx, float dy) { return {p.x + dx, p.y + dy}; }

// The box's two axes on the lawn.
void Axes(const FootprintBox& b, Vector2 (&axes)[2]) {
  const float c = std::cos(b.rotation * kDegrees), s = std::sin(b.rotation * kDegrees);
  axes[0] = {c, s};
  axes[1] = {-s, c};
}

// Half the length the box covers on `axis`, which must have length 1. Absolute values make both
// sides of the box count whichever way its axes point. Half (1, 0.5) turned by 90 degrees gives 1
// * 0 + 0.5 * 1 = 0.5 on the x axis.
float Radius(const FootprintBox& b, Vector2 axis) {
  Vector2 own[2];
  Axes(b, own);
  return b.half.x * std::abs(own[0].x * axis.x + own[0].y * axis.y) +
         b.half.y * std::abs(own[1].x * axis.x + own[1].y * axis.y);
}

}  // namespace

Vector2 FootprintBox::Min() const {
  const float rx = Radius(*this, {1, 0}), ry = Radius(*this, {0, 1});
  return {centre.x - rx, centre.y - ry};
}

Vector2 FootprintBox::Max() const {
  const float rx = Radius(*this, {1, 0}), ry = Radius(*this, {0, 1});
  return {centre.x + rx, centre.y + ry};
}

// Two 1 x 1 upright boxes with centres 1.5 apart in x have gaps 1.5 - 0.5 - 0.5 = 0.5 along x and
// 0 - 0.5 - 0.5 = -1 along y, so the result is 0.5. One axis with a positive gap is enough to
// prove that the boxes are apart, hence the maximum. For boxes that lie diagonally the result can
// be less than the true distance between corners.
float Separation(const FootprintBox& a, const FootprintBox& b) {
  Vector2 axesA[2], axesB[2];
  Axes(a, axesA);
  Axes(b, axesB);
  const Vector2 d{b.centre.x - a.centre.x, b.centre.y - a.centre.y};
  // Starts below any gap at the scale of the field, so the first axis replaces it.
  float separation = -1e30f;
  for (const Vector2* axes : {axesA, axesB})
    for (int i = 0; i < 2; ++i) {
      const Vector2 axis = axes[i];
      const float gap = std::abs(d.x * axis.x + d.y * axis.y) - Radius(a, axis) - Radius(b, axis);
      separation = std::max(separation, gap);
    }
  return separation;
}

PieceFootprint FootprintOf(const LevelPiece& piece) {
  using namespace PieceArt;
  return std::visit(
      PieceVisitor{
          [](const UnitPiece& p) {
            const FootprintBox body = Box(p.position, kDogBody);
            return PieceFootprint{{body}, {body, Box(Offset(p.position, 0, kDogShadowY), kDogShadow)}};
          },
          [](const ToiletPiece& p) {
            const float height = p.type == ToiletType::Toilet ? kHouseHeight : kCabinHeight;
            const FootprintBox picture = Box(p.position, {kHomeWidth, height});
            const bool both = p.gender == ToiletGender::Universal;
            // The two marks sit 0.5 either side of the centre and are 0.9 wide, so together they
            // span 2 * 0.5 + 0.9 = 1.9.
            const float markWidth = both ? 2 * kHomeMarkGap + kHomeMarkSize : kHomeMarkSize;
            // Only the picture counts as body; the shadow and marks reach past it and widen the
            // extent alone.
            return PieceFootprint{{picture},
                                  {picture, Box(Offset(p.position, 0, kHomeShadowY), kHomeShadow),
                                   Box(Offset(p.position, 0, kHomeMarkY), {markWidth, kHomeMarkSize})}};
          },
          [](const BarrierPiece& p) {
            const FootprintBox box = Box(p.position, p.size, p.rotation);
            return PieceFootprint{{box}, {box}};
          },
          [](const GuidePiece&) { return PieceFootprint{}; },
          [](const EnemyPiece& p) {
            const FootprintBox body = Box(p.position, kEnemyBody);
            return PieceFootprint{{body}, {body}};
          },
          [](const BeePiece& p) {
            // The swarm sweeps the whole way between its ends: nothing may stand in it.
            const Vector2 lo{std::min(p.position.x, p.end.x), std::min(p.position.y, p.end.y)};
            const Vector2 hi{std::max(p.position.x, p.end.x), std::max(p.position.y, p.end.y)};
            // An upright box around both ends, widened by one swarm. Ends (-2, 1) and (2, 1) give
            // centre (0, 1) and size 5.1 x 0.9. A slanting flight claims the whole rectangle
            // between its ends, corners included.
            const FootprintBox sweep = Box({(lo.x + hi.x) / 2, (lo.y + hi.y) / 2},
                                           {hi.x - lo.x + kBeeSwarm.x, hi.y - lo.y + kBeeSwarm.y});
            return PieceFootprint{{}, {sweep}};
          },
          [](const CarPiece&) { return PieceFootprint{}; },
          [](const RockPiece& p) {
            const FootprintBox body = Box(p.position, {p.size * kRockWidth, p.size * kRockHeight});
            return PieceFootprint{{body}, {body}};
          },
          [](const GatesPiece& p) {
            // Gate and lever stay separate boxes, so the ground between them is left free; only
            // the gate turns.
            const FootprintBox gate = Box(p.gatePosition, p.gateSize, p.gateRotation);
            const FootprintBox lever = Box(p.leverPosition, kBlock);
            return PieceFootprint{{gate, lever}, {gate, lever}};
          },
          [](const WallPiece& p) {
            const FootprintBox box = Box(p.position, p.size, p.rotation);
            return PieceFootprint{{box}, {box}};
          },
          [](const CoinBlockPiece& p) {
            const FootprintBox box = Box(p.position, kBlock);
            return PieceFootprint{{box}, {box}};
          },
      },
      piece);
}

}  // namespace woffin
