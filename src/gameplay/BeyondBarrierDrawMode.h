#pragma once
// The draw mode of a line cut by a barrier: the polyline stays frozen at its last point and a
// straight segment joins that point to the finger. When the finger again sees the frozen point
// in a straight line, BarrierIsGone is raised with the finger's point.

#include "gameplay/DrawLineMode.h"
#include "platform/events/Event.h"
#include "platform/physics/LayerMask.h"
#include "platform/render/LineRenderer.h"
#include "platform/scene/Ref.h"

namespace woffin {

class BeyondBarrierDrawMode : public DrawLineMode {
 public:
  Event<Vector3> BarrierIsGone;

  // Template wiring: the renderer has two positions.
  void SetLineRenderer(LineRenderer* renderer) { _lineRenderer = renderer; }
  void SetIgnoreDrawing(LayerMask mask) { _ignoreDrawing = mask; }

  // Stores the frozen point.
  void Init(const Vector3& startPoint) { _startPoint = startPoint; }
  void Draw(const Ray& ray, RaycastHit& hit) override;

  const Vector3& StartPoint() const { return _startPoint; }
  // Where the barrier cuts the straight segment from the frozen point towards the finger, and
  // the barrier's collider; false when the segment has not been drawn or nothing cuts it.
  bool CutPoint(RaycastHit& cut) const;

 private:
  Ref<LineRenderer> _lineRenderer;
  LayerMask _ignoreDrawing;
  Vector3 _startPoint;
};

}  // namespace woffin
