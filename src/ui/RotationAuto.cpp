/*
 * Reads the local angles afresh each frame, so turns made elsewhere are kept.
 */
#include "ui/RotationAuto.h"

#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"

namespace woffin {

void RotationAuto::Update() {
  const float dt = Time::deltaTime();
  transform().SetLocalEulerAngles(transform().localEulerAngles() - AngleAndSpeed * dt);
}

}  // namespace woffin
