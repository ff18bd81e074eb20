/*
 * Derives world position, rotation and scale from local values and the parent's world matrix, and
 * converts world values back to local ones. The matrix is cached: marking drops it for a subtree,
 * and the next read rebuilds it, parents first. The world setters end in the local setters, which
 * do the marking. Hierarchy calls go to the owning GameObject, which holds the tree.
 */
#include "platform/scene/Transform.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"

namespace woffin {

namespace {
constexpr float kDegrees = 180.0f / std::numbers::pi_v<float>;

Vector3 Column(const Matrix4& m, int c) { return {m.at(0, c), m.at(1, c), m.at(2, c)}; }
}  // namespace

const Matrix4& Transform::WorldMatrix() const {
  if (worldStale_) {
    const GameObject* p = owner_->parentObject();
    world_ = p ? p->transform().WorldMatrix() * localMatrix() : localMatrix();
    worldStale_ = false;
    // The first build makes this 1, while inverseVersion_ starts at 0, so the unfilled inverse is
    // not mistaken for a current one.
    ++worldVersion_;
  }
  return world_;
}

void Transform::MarkWorldStale() {
  // A transform already stale has not been read since it last changed, nor has any collider
  // under it: that change was counted already.
  if (worldStale_) return;
  worldStale_ = true;
  owner_->engine_->NotePlacementChange();
  for (const auto& child : owner_->children()) child->transform_.MarkWorldStale();
}

Vector3 Transform::position() const { return localToWorldMatrix().GetTranslation(); }

void Transform::SetPosition(const Vector3& world) {
  const Transform* p = parent();
  SetLocalPosition(p ? p->worldToLocalMatrix().MultiplyPoint(world) : world);
}

Vector3 Transform::TransformDirection(const Vector3& local) const {
  // Rotation only: scale and position leave the direction's length alone.
  return Matrix4::RotationEuler(eulerAngles()).MultiplyVector(local);
}

Vector3 Transform::EulerFromMatrix(const Matrix4& m) {
  // Normalise the columns so that scale does not leak into the angles.
  Matrix4 r = Matrix4::Identity();
  for (int c = 0; c < 3; ++c) {
    const Vector3 axis = Column(m, c).Normalized();
    r.at(0, c) = axis.x;
    r.at(1, c) = axis.y;
    r.at(2, c) = axis.z;
  }
  // The engine's rotation is Ry * Rx * Rz: r(1,2) = -sin(x).
  const float sx = std::clamp(-r.at(1, 2), -1.0f, 1.0f);
  const float x = std::asin(sx);
  float y, z;
  // Near x = 90 or -90 degrees the terms used here shrink towards zero, and y and z turn about the
  // same axis. The other branch therefore sets z to 0 and lets y carry the whole turn.
  if (std::fabs(sx) < 0.9999f) {
    y = std::atan2(r.at(0, 2), r.at(2, 2));
    z = std::atan2(r.at(1, 0), r.at(1, 1));
  } else {
    y = std::atan2(-r.at(2, 0), r.at(0, 0));
    z = 0;
  }
  // Negative angles move up a full turn: -90 reads as 270.
  auto wrap = [](float d) { return d < 0 ? d + 360.0f : d; };
  return {wrap(x * kDegrees), wrap(y * kDegrees), wrap(z * kDegrees)};
}

Vector3 Transform::eulerAngles() const {
  // A root returns its angles as they were set, so 450 stays 450; under a parent they come back
  // from the matrix, between 0 and 360.
  if (parent() == nullptr) return localEuler_;
  return EulerFromMatrix(localToWorldMatrix());
}

void Transform::SetEulerAngles(const Vector3& worldDegrees) {
  const Transform* p = parent();
  if (p == nullptr) {
    SetLocalEulerAngles(worldDegrees);
    return;
  }
  // Built from angles, so the parent's scale stays out. With the parent at y 90, a world y of 120
  // becomes a local y of 30.
  const Matrix4 parentRotation = Matrix4::RotationEuler(p->eulerAngles());
  // Rotations are orthonormal: the inverse is the transpose, which InverseAffine gives exactly.
  SetLocalEulerAngles(EulerFromMatrix(parentRotation.InverseAffine() * Matrix4::RotationEuler(worldDegrees)));
}

Vector3 Transform::lossyScale() const {
  const Matrix4 m = localToWorldMatrix();
  // Column lengths carry no sign, so a mirrored axis reads as positive.
  return {Column(m, 0).Magnitude(), Column(m, 1).Magnitude(), Column(m, 2).Magnitude()};
}

Transform* Transform::parent() const {
  GameObject* p = owner_->parentObject();
  return p ? &p->transform() : nullptr;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
  owner_->SetParentObject(newParent ? &newParent->gameObject() : nullptr, worldPositionStays);
}

std::size_t Transform::childCount() const { return owner_->children().size(); }

Transform& Transform::GetChild(std::size_t index) const { return owner_->children().at(index)->transform(); }

std::size_t Transform::GetSiblingIndex() const { return owner_->SiblingIndex(); }

void Transform::SetSiblingIndex(std::size_t index) { owner_->MoveToSiblingIndex(index); }

// The cast gives the largest index, which MoveToSiblingIndex cuts down to the end of the list.
void Transform::SetAsLastSibling() { owner_->MoveToSiblingIndex(static_cast<std::size_t>(-1)); }

}  // namespace woffin
