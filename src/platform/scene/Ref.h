#pragma once
// A handle to a scene object or component. It never dangles: once the object is destroyed the
// handle compares equal to nullptr, get() returns nullptr and -> throws MissingReferenceError.

#include <memory>
#include <typeinfo>

#include "platform/scene/Object.h"

namespace woffin {

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* object) : object_(object) {
    if (object_ != nullptr) token_ = static_cast<const Object*>(object_)->lifeToken();
  }
  template <class U>
    requires std::is_convertible_v<U*, T*>
  Ref(const Ref<U>& other) : Ref(other.get()) {}

  T* get() const { return token_.expired() ? nullptr : object_; }
  T* operator->() const { return &Checked(); }
  T& operator*() const { return Checked(); }
  explicit operator bool() const { return get() != nullptr; }

  friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
  friend bool operator==(const Ref& a, std::nullptr_t) { return a.get() == nullptr; }
  friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }

 private:
  T& Checked() const {
    T* p = get();
    if (p == nullptr)
      throw MissingReferenceError(std::string("reference to a destroyed or unset ") + typeid(T).name());
    return *p;
  }

  T* object_ = nullptr;
  std::weak_ptr<const int> token_;
};

}  // namespace woffin
