#pragma once
// The walking-path sampler of a line: keeps one point per 0.7 world units of finger travel.

#include <vector>

#include "platform/math/Vector3.h"

namespace woffin::Draw {

class Path {
 public:
  explicit Path(float positionLineZ) : _positionLineZ(positionLineZ) {}

  const std::vector<Vector3>& Points() const { return _pointsForMovement; }

  // Appends (p.x, p.y, line depth) when p lies more than 0.7 from the reference point. The
  // reference starts at the origin and then takes each kept point at depth -0.2, while p keeps
  // the depth of the surface the ray hit: both details shape where walking points fall.
  void TryAddPointToMovementPath(const Vector3& newPoint);

 private:
  Vector3 _previousFramePointForMove{0, 0, 0};
  std::vector<Vector3> _pointsForMovement;
  float _minDistanceBetweenPointForMove = 0.7f;
  float _positionLineZ;
};

}  // namespace woffin::Draw
