#pragma once
// Base of everything the scene can destroy (objects and components). Each carries a life token:
// handles (Ref) watch the token, so they read as missing the moment the object is destroyed.

#include <memory>
#include <stdexcept>
#include <string>

namespace woffin {

class Object {
 public:
  Object() = default;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object() = default;

  // The token is made when first asked for: most objects of a level are never watched by a
  // handle, and a token is an allocation. Asked for after the end of the object's life, it is
  // an expired one.
  std::weak_ptr<const int> lifeToken() const {
    if (alive_ && !life_) life_ = std::make_shared<const int>(0);
    return life_;
  }
  bool alive() const { return alive_; }

 protected:
  // Called by the engine when the object is really destroyed: every handle now reads as missing.
  void EndLife() {
    alive_ = false;
    life_.reset();
  }

 private:
  friend class Engine;
  friend class GameObject;
  mutable std::shared_ptr<const int> life_;
  bool alive_ = true;
};

// Thrown when code dereferences a handle whose object has been destroyed.
class MissingReferenceError : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

}  // namespace woffin
