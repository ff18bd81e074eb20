#pragma once
// The default draw mode: extends the polyline under the finger and feeds the walking-path
// sampler. When the next segment would cross a barrier it raises BarrierHasAppeared instead.

#include <memory>
#include <vector>

#include "gameplay/DrawLineMode.h"
#include "gameplay/DrawPath.h"
#include "platform/events/Event.h"
#include "platform/physics/LayerMask.h"
#include "platform/render/LineRenderer.h"
#include "platform/scene/Ref.h"

namespace woffin {

class DefaultDrawMode : public DrawLineMode {
 public:
  // Raised with the last drawn point when the next segment is blocked.
  Event<Vector3> BarrierHasAppeared;

  // Template wiring.
  void SetLineRenderer(LineRenderer* renderer) { _lineRenderer = renderer; }
  void SetIgnoreDrawing(LayerMask mask) { _ignoreDrawing = mask; }

  // Colours the polyline (always opaque) and creates the walking-path sampler.
  void Init(const Color& colorLine);
  void Draw(const Ray& ray, RaycastHit& hit) override;
  void TryAddPointToDrawLine(const Vector3& newPoint);
  // The last drawn point, or `newPoint` when none is drawn yet, at this mode's depth.
  Vector3 GetTotalNewStartPoint(const Vector3& newPoint) const;

  const std::vector<Vector3>& Points() const { return _points; }
  // The walking points (empty before Init).
  const std::vector<Vector3>& PointsForMovement() const;

 private:
  Ref<LineRenderer> _lineRenderer;
  LayerMask _ignoreDrawing;
  std::vector<Vector3> _points;
  std::unique_ptr<Draw::Path> _path;
};

}  // namespace woffin
