#include "gameplay/DrawPath.h"

namespace woffin::Draw {

namespace {
// Depth stored with the reference point after each kept point.
constexpr float kReferenceDepth = -0.2f;
}  // namespace

void Path::TryAddPointToMovementPath(const Vector3& newPoint) {
  const float distance = Vector3::Distance(newPoint, _previousFramePointForMove);
  if (distance > _minDistanceBetweenPointForMove) {
    _pointsForMovement.push_back({newPoint.x, newPoint.y, _positionLineZ});
    _previousFramePointForMove = {newPoint.x, newPoint.y, kReferenceDepth};
  }
}

}  // namespace woffin::Draw
