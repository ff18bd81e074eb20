#pragma once
// Position, rotation (Euler degrees) and scale of a scene object relative to its parent, and the
// world matrix they make. The hierarchy itself (parent, ordered children) lives on GameObject;
// the transform reads it from there.

#include <cstddef>
#include <cstdint>

#include "platform/math/Matrix4.h"
#include "platform/math/Vector3.h"
#include "platform/scene/Object.h"

namespace woffin {

class GameObject;

class Transform : public Object {
 public:
  explicit Transform(GameObject& owner) : owner_(&owner) {}

  GameObject& gameObject() const { return *owner_; }

  const Vector3& localPosition() const { return localPosition_; }
  const Vector3& localEulerAngles() const { return localEuler_; }
  const Vector3& localScale() const { return localScale_; }
  // Setting a value the transform already has changes nothing, and leaves the cached world
  // matrices of its subtree (and the colliders in it) alone: roles that set their pose every
  // frame (a dog facing its home) then cost nothing while the pose holds.
  void SetLocalPosition(const Vector3& p) {
    if (p == localPosition_) return;
    localPosition_ = p;
    MarkWorldStale();
  }
  void SetLocalEulerAngles(const Vector3& e) {
    if (e == localEuler_) return;
    localEuler_ = e;
    MarkWorldStale();
  }
  void SetLocalScale(const Vector3& s) {
    if (s == localScale_) return;
    localScale_ = s;
    MarkWorldStale();
  }

  Vector3 position() const;
  void SetPosition(const Vector3& world);
  // World rotation as Euler degrees (z, then x, then y), recovered from the world matrix.
  Vector3 eulerAngles() const;
  void SetEulerAngles(const Vector3& worldDegrees);
  Vector3 lossyScale() const;

  Vector3 right() const { return localToWorldMatrix().MultiplyVector({1, 0, 0}).Normalized(); }
  Vector3 up() const { return localToWorldMatrix().MultiplyVector({0, 1, 0}).Normalized(); }
  Vector3 forward() const { return localToWorldMatrix().MultiplyVector({0, 0, 1}).Normalized(); }

  Matrix4 localMatrix() const { return Matrix4::TRS(localPosition_, localEuler_, localScale_); }
  Matrix4 localToWorldMatrix() const { return WorldMatrix(); }
  Matrix4 worldToLocalMatrix() const { return InverseWorldMatrix(); }
  Vector3 TransformPoint(const Vector3& local) const { return localToWorldMatrix().MultiplyPoint(local); }
  Vector3 InverseTransformPoint(const Vector3& world) const { return worldToLocalMatrix().MultiplyPoint(world); }
  Vector3 TransformDirection(const Vector3& local) const;

  // Hierarchy, forwarded to the owning object.
  Transform* parent() const;
  void SetParent(Transform* parent, bool worldPositionStays = true);
  std::size_t childCount() const;
  Transform& GetChild(std::size_t index) const;
  std::size_t GetSiblingIndex() const;
  void SetSiblingIndex(std::size_t index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();

  // A number that changes whenever the world matrix may have changed (this transform or one
  // above it was moved, rotated, scaled or reparented since the last call): those who mirror a
  // transform elsewhere, as the collision world does, re-read it only then.
  std::uint64_t worldVersion() const {
    if (worldStale_) WorldMatrix();
    return worldVersion_;
  }

  // Rotation-only part of a matrix as Euler degrees in the engine's z-x-y order.
  static Vector3 EulerFromMatrix(const Matrix4& m);

 private:
  friend class GameObject;
  friend class Engine;
  void End() { EndLife(); }
  // The world matrix, worked out from the parent's (cached) one when stale.
  const Matrix4& WorldMatrix() const;
  // Its inverse, worked out once per world matrix: setting a child's world position every
  // frame (a walking dog) reads its parent's.
  const Matrix4& InverseWorldMatrix() const {
    const Matrix4& world = WorldMatrix();
    if (inverseVersion_ != worldVersion_) {
      inverse_ = world.InverseAffine();
      inverseVersion_ = worldVersion_;
    }
    return inverse_;
  }
  // Marks this transform's cached world matrix stale, and its whole subtree's. A matrix is only
  // worked out after its parent's, so below a stale transform every one is stale already: the
  // walk stops there, and a transform moved every frame costs one flag test once it is stale.
  void MarkWorldStale();

  GameObject* owner_;
  Vector3 localPosition_{};
  Vector3 localEuler_{};
  Vector3 localScale_ = Vector3::one();
  mutable Matrix4 world_;
  mutable bool worldStale_ = true;
  mutable std::uint64_t worldVersion_ = 0;  // counts the world matrix's recomputations
  mutable Matrix4 inverse_;
  mutable std::uint64_t inverseVersion_ = 0;  // the world matrix's version inverse_ was made from
};

}  // namespace woffin
