/*
 * Stores the position before raising either event, so handlers already read this frame's pointer.
 */
#include "gameplay/MouseInput.h"

#include "platform/input/Input.h"

namespace woffin {

void MouseInput::Update() {
  _mousePosition = Input::mousePosition();
  if (Input::GetMouseButtonDown(0)) WasKeyDown.Invoke();
  if (Input::GetMouseButtonUp(0)) WasKeyUp.Invoke();
}

}  // namespace woffin
