#pragma once
// Colliders: the shapes physics queries and trigger reports see. A collider takes part while
// it is active and enabled; switching the component off removes it from the world at once.
// Its layer is its object's layer.

#include <cstdint>

#include "platform/math/Vector3.h"
#include "platform/scene/Component.h"

namespace woffin {

// A box in world space: its centre, three unit axes and the half size along each.
struct OrientedBox {
  Vector3 centre;
  Vector3 axis[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
  Vector3 half;
  bool Contains(const Vector3& p) const;
};

class Collider : public Component {
 public:
  // A trigger reports contacts (OnTriggerEnter) to its object and the other's; contacts
  // between two colliders that are not triggers are not reported.
  bool isTrigger() const { return isTrigger_; }
  void SetTrigger(bool trigger) {
    isTrigger_ = trigger;
    NoteColliderChange();
  }

  // Where the collider is now, from its object's world transform.
  virtual OrientedBox WorldBox() const = 0;

  void OnEnable() override;
  void OnDisable() override;

 private:
  bool isTrigger_ = false;
};

// A box centred at `center` in its object's local space, `size` across before the object's
// scale. Rotation and scale of the object (and its parents) apply.
class BoxCollider : public Collider {
 public:
  const Vector3& center() const { return center_; }
  void SetCenter(const Vector3& c) {
    center_ = c;
    NoteColliderChange();
  }
  const Vector3& size() const { return size_; }
  void SetSize(const Vector3& s) {
    size_ = s;
    NoteColliderChange();
  }

  OrientedBox WorldBox() const override;

 private:
  Vector3 center_{};
  Vector3 size_ = Vector3::one();
};

}  // namespace woffin
