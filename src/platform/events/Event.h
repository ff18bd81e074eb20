#pragma once
// Multicast events with delegate semantics:
//   - adding the same callback twice runs it twice;
//   - removing removes the last equal registration (and nothing when none is equal);
//   - raising an event with no listeners does nothing;
//   - a callback bound to an object and a member compares equal to another bound to the same
//     pair; a lambda compares by the key it was given.
// Raising runs over a snapshot, so listeners may add or remove during the call. Callbacks bound
// to a scene object or component that has since been destroyed are skipped.

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "platform/scene/Object.h"

namespace woffin {

template <class... Args>
class Delegate {
 public:
  // Bound to an object and one of its members.
  template <class T>
  static Delegate Bind(T* object, void (T::*member)(Args...)) {
    Delegate d;
    d.call_ = [object, member](Args... args) { (object->*member)(std::forward<Args>(args)...); };
    d.key_.object = object;
    d.key_.type = &typeid(member);
    static_assert(sizeof(member) <= sizeof(d.key_.member));
    std::memcpy(d.key_.member.data(), &member, sizeof(member));
    if constexpr (std::is_base_of_v<Object, T>) {
      d.life_ = static_cast<const Object*>(object)->lifeToken();
      d.bound_ = true;
    }
    return d;
  }
  // A free callable identified by an explicit key (any address the caller owns, or a tag).
  static Delegate Keyed(const void* key, std::function<void(Args...)> fn) {
    Delegate d;
    d.call_ = std::move(fn);
    d.key_.object = key;
    return d;
  }
  // A callable bound to the lifetime of a scene object: skipped once it is destroyed.
  static Delegate Keyed(const Object* owner, const void* key, std::function<void(Args...)> fn) {
    Delegate d = Keyed(key, std::move(fn));
    d.life_ = owner->lifeToken();
    d.bound_ = true;
    return d;
  }

  bool operator==(const Delegate& o) const { return key_ == o.key_; }

  // False once the bound object is gone.
  bool alive() const { return !bound_ || !life_.expired(); }
  void operator()(Args... args) const { call_(std::forward<Args>(args)...); }

 private:
  struct Key {
    const void* object = nullptr;
    const std::type_info* type = nullptr;
    std::array<unsigned char, 2 * sizeof(void*)> member{};
    bool operator==(const Key& o) const {
      const bool sameType = (type == o.type) || (type && o.type && *type == *o.type);
      return object == o.object && sameType && member == o.member;
    }
  };

  Delegate() = default;
  std::function<void(Args...)> call_;
  Key key_;
  std::weak_ptr<const int> life_;
  bool bound_ = false;

  template <class... A>
  friend class Event;
};

template <class... Args>
class Event {
 public:
  using Listener = Delegate<Args...>;

  void Add(Listener listener) { listeners_.push_back(std::move(listener)); }
  void Remove(const Listener& listener) {
    for (auto it = listeners_.rbegin(); it != listeners_.rend(); ++it)
      if (*it == listener) {
        listeners_.erase(std::next(it).base());
        return;
      }
  }
  Event& operator+=(Listener l) {
    Add(std::move(l));
    return *this;
  }
  Event& operator-=(const Listener& l) {
    Remove(l);
    return *this;
  }

  void Invoke(Args... args) const {
    if (listeners_.empty()) return;
    const std::vector<Listener> snapshot = listeners_;
    for (const Listener& l : snapshot)
      if (l.alive()) l(args...);
  }
  void operator()(Args... args) const { Invoke(args...); }

  bool empty() const { return listeners_.empty(); }
  std::size_t size() const { return listeners_.size(); }
  void Clear() { listeners_.clear(); }

 private:
  std::vector<Listener> listeners_;
};

}  // namespace woffin
