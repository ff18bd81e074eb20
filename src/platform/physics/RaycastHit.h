#pragma once
// What a ray or line cast hit. The collider pointer is valid for the current frame only: hold a
// Ref<Collider> to keep it across frames.

#include "platform/math/Vector3.h"

namespace woffin {

class Collider;

struct RaycastHit {
  Vector3 point;
  Vector3 normal;
  float distance = 0;  // from the ray's origin
  Collider* collider = nullptr;
};

}  // namespace woffin
