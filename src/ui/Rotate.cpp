/*
 * Advances its own copy of the world angles, taken in Start, by frame time.
 */
#include "ui/Rotate.h"

#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"

namespace woffin {

void Rotate::Start() { angle = transform().eulerAngles(); }

void Rotate::Update() {
  angle.y += kDegreesPerSecond * Time::deltaTime();
  transform().SetEulerAngles(angle);
}

}  // namespace woffin
