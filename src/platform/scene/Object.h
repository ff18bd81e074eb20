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

  std::weak_ptr<const int> lifeToken() const { return life_; }
  bool alive() const { return life_ != nullptr; }

 protected:
  // Called by the engine when the object is really destroyed: every handle now reads as missing.
  void EndLife() { life_.reset(); }

 private:
  friend class Engine;
  friend class GameObject;
  std::shared_ptr<const int> life_ = std::make_shared<const int>(0);
};

// Thrown when code dereferences a handle whose object has been destroyed.
class MissingReferenceError : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

}  // namespace woffin
