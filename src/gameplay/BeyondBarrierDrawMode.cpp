/*
 * Each step redraws one straight segment from the frozen point to the finger and tests it against
 * the barrier mask; CutPoint repeats that test on the segment as last drawn.
 */
#include "gameplay/BeyondBarrierDrawMode.h"

#include "platform/physics/Physics.h"

namespace woffin {

void BeyondBarrierDrawMode::Draw(const Ray& ray, RaycastHit& hit) {
  if (!Physics::Raycast(ray, hit, kMaxRayDistance)) return;
  const float z = _positionLineZ;
  const Vector3 frozen{_startPoint.x, _startPoint.y, z};
  const Vector3 finger{hit.point.x, hit.point.y, z};
  if (_lineRenderer->positionCount() < 2) _lineRenderer->SetPositionCount(2);
  // Both ends are written before the barrier test, so a blocked segment still shows.
  _lineRenderer->SetPosition(0, frozen);
  _lineRenderer->SetPosition(1, finger);
  if (Physics::Linecast(finger, frozen, _ignoreDrawing.value())) return;
  BarrierIsGone.Invoke(finger);
}

bool BeyondBarrierDrawMode::CutPoint(RaycastHit& cut) const {
  const LineRenderer* segment = _lineRenderer.get();
  if (segment == nullptr || segment->positionCount() < 2) return false;
  return Physics::Linecast(segment->GetPosition(0), segment->GetPosition(1), cut, _ignoreDrawing.value());
}

}  // namespace woffin
