/*
 * Ties a collider's enabled state to its engine's PhysicsWorld and derives the world-space box
 * that the world reads when it syncs. Enabling creates the world on demand; disabling only looks
 * it up, since removing the last collider can already have deleted it.
 */
#include "platform/physics/Collider.h"

#include <cmath>

#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/GameObject.h"

namespace woffin {

bool OrientedBox::Contains(const Vector3& p) const {
  const Vector3 rel = p - centre;
  return std::fabs(Vector3::Dot(rel, axis[0])) <= half.x && std::fabs(Vector3::Dot(rel, axis[1])) <= half.y &&
         std::fabs(Vector3::Dot(rel, axis[2])) <= half.z;
}

void Collider::OnEnable() { PhysicsWorld::Acquire(gameObject().engine()).Add(*this); }

void Collider::OnDisable() {
  if (PhysicsWorld* world = PhysicsWorld::Find(gameObject().engine())) world->Remove(*this);
}

OrientedBox BoxCollider::WorldBox() const {
  const Matrix4 m = transform().localToWorldMatrix();
  OrientedBox box;
  box.centre = m.MultiplyPoint(center_);
  const Vector3 units[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
  const float sizes[3] = {std::fabs(size_.x), std::fabs(size_.y), std::fabs(size_.z)};
  float halves[3];
  for (int i = 0; i < 3; ++i) {
    // The matrix times the i-th unit vector: its i-th column.
    const Vector3 column{m.at(0, i), m.at(1, i), m.at(2, i)};
    const float length = column.Magnitude();
    // The column's length is the scale along this axis. A scale of 0 leaves no direction to
    // normalize, so the plain unit axis stands in.
    box.axis[i] = length > 1e-9f ? column / length : units[i];
    // Size 2 under scale 3 gives a half size of 3.
    halves[i] = sizes[i] * 0.5f * length;
  }
  box.half = {halves[0], halves[1], halves[2]};
  return box;
}

}  // namespace woffin
