#include "gameplay/DefaultDrawMode.h"

#include "platform/physics/Physics.h"

namespace woffin {

void DefaultDrawMode::Init(const Color& colorLine) {
  const Color opaque{colorLine.r, colorLine.g, colorLine.b, 1};
  _lineRenderer->SetStartColor(opaque);
  _lineRenderer->SetEndColor(opaque);
  _path = std::make_unique<Draw::Path>(_positionLineZ);
}

void DefaultDrawMode::Draw(const Ray& ray, RaycastHit& hit) {
  if (!Physics::Raycast(ray, hit, kMaxRayDistance)) return;
  TryAddPointToDrawLine(hit.point);
  // Offered whatever the drawn line did, also in the step that met a barrier.
  if (_path) _path->TryAddPointToMovementPath(hit.point);
}

void DefaultDrawMode::TryAddPointToDrawLine(const Vector3& newPoint) {
  const Vector3 candidate{newPoint.x, newPoint.y, _positionLineZ};
  const Vector3 start = GetTotalNewStartPoint(newPoint);
  if (Physics::Linecast(start, candidate, _ignoreDrawing.value())) {
    BarrierHasAppeared.Invoke(start);
    return;
  }
  _points.push_back(candidate);
  // The renderer holds the points drawn before this one (nothing else draws into it): the new
  // point is added to it, rather than the whole line copied again at every step.
  const bool inStep = _lineRenderer->positionCount() + 1 == _points.size();
  _lineRenderer->SetPositionCount(_points.size());
  if (inStep) _lineRenderer->SetPosition(_points.size() - 1, candidate);
  else _lineRenderer->SetPositions(_points);
}

Vector3 DefaultDrawMode::GetTotalNewStartPoint(const Vector3& newPoint) const {
  const Vector3& from = _points.empty() ? newPoint : _points.back();
  return {from.x, from.y, _positionLineZ};
}

const std::vector<Vector3>& DefaultDrawMode::PointsForMovement() const {
  static const std::vector<Vector3> none;
  return _path ? _path->Points() : none;
}

}  // namespace woffin
