/*
 * Turns the pointer's screen position into a camera ray on each physics step and passes it to
 * whichever draw mode is current. Events of the two modes drive the switch: the default mode's
 * event brings in the beyond-barrier mode, and that mode's event brings the default back. SetModes
 * must run before the line is enabled, because OnEnable uses both modes without a check.
 */
#include "gameplay/Line.h"

#include "gameplay/MouseInput.h"
#include "platform/scene/GameObject.h"

namespace woffin {

void Line::Init(Camera* camera, MouseInput* mouseInput, const Color& colorLine) {
  _camera = camera;
  _mouseInput = mouseInput;
  _defaultDrawMode->Init(colorLine);
}

void Line::FixedUpdate() {
  // A line is sampled only once it knows its pointer source and camera.
  if (_mouseInput && _camera) Draw(_mouseInput->MousePosition());
}

void Line::Draw(const Vector3& mousePosition) {
  const Ray ray = _camera->ScreenPointToRay(mousePosition);
  RaycastHit hit;
  if (DrawLineMode* mode = _currentDrawMode.get()) mode->Draw(ray, hit);
}

void Line::OnEnable() {
  _beyondBarrierDrawMode->BarrierIsGone += Delegate<Vector3>::Bind(this, &Line::SetDefaultDrawMode);
  _defaultDrawMode->BarrierHasAppeared += Delegate<Vector3>::Bind(this, &Line::SetBeyondBarrierDrawMode);
}

// A mode may already be gone when the line is disabled, so each is checked before its handler is
// removed.
void Line::OnDisable() {
  if (_beyondBarrierDrawMode)
    _beyondBarrierDrawMode->BarrierIsGone -= Delegate<Vector3>::Bind(this, &Line::SetDefaultDrawMode);
  if (_defaultDrawMode)
    _defaultDrawMode->BarrierHasAppeared -= Delegate<Vector3>::Bind(this, &Line::SetBeyondBarrierDrawMode);
}

void Line::SetBeyondBarrierDrawMode(Vector3 endPointOnLine) {
  _beyondBarrierDrawMode->gameObject().SetActive(true);
  if (_defaultDrawMode->Points().empty()) return;
  _beyondBarrierDrawMode->Init(endPointOnLine);
  _currentDrawMode = _beyondBarrierDrawMode.get();
}

void Line::SetDefaultDrawMode(Vector3 /*mousePosition*/) {
  _beyondBarrierDrawMode->gameObject().SetActive(false);
  _currentDrawMode = _defaultDrawMode.get();
}

bool Line::IsBeyondBarrierDrawMode() const {
  DrawLineMode* mode = _currentDrawMode.get();
  return mode != nullptr && dynamic_cast<BeyondBarrierDrawMode*>(mode) != nullptr;
}

}  // namespace woffin
