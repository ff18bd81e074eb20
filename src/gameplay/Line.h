#pragma once
// A line drawn from a character: while enabled it samples the pointer every physics step and
// hands the ray to its current draw mode; it switches between the default and the
// beyond-barrier mode on their events. Disabling it (an accepted line) freezes it.

#include <vector>

#include "gameplay/BeyondBarrierDrawMode.h"
#include "gameplay/DefaultDrawMode.h"
#include "platform/render/Camera.h"
#include "platform/scene/Ref.h"

namespace woffin {

class MouseInput;

class Line : public Component {
 public:
  // Template wiring; the current mode starts as the default mode.
  void SetModes(DefaultDrawMode* defaultMode, BeyondBarrierDrawMode* beyondBarrierMode) {
    _defaultDrawMode = defaultMode;
    _beyondBarrierDrawMode = beyondBarrierMode;
    _currentDrawMode = defaultMode;
  }

  void Init(Camera* camera, MouseInput* mouseInput, const Color& colorLine);
  void Draw(const Vector3& mousePosition);
  void SetBeyondBarrierDrawMode(Vector3 endPointOnLine);
  void SetDefaultDrawMode(Vector3 mousePosition);

  // The walking points of the default mode.
  const std::vector<Vector3>& MovementPoints() const { return _defaultDrawMode->PointsForMovement(); }
  bool IsBeyondBarrierDrawMode() const;

  DefaultDrawMode* GetDefaultDrawMode() const { return _defaultDrawMode.get(); }
  BeyondBarrierDrawMode* GetBeyondBarrierDrawMode() const { return _beyondBarrierDrawMode.get(); }

  void OnEnable() override;
  void OnDisable() override;
  void FixedUpdate() override;

 private:
  Ref<DrawLineMode> _currentDrawMode;
  Ref<DefaultDrawMode> _defaultDrawMode;
  Ref<BeyondBarrierDrawMode> _beyondBarrierDrawMode;
  Ref<Camera> _camera;
  Ref<MouseInput> _mouseInput;
};

}  // namespace woffin
