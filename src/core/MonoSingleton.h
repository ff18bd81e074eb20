#pragma once
// Base of a scene component T that exists once and survives scene loads.
//   - Instance(): the live T; when there is none, an active T in the loaded scene is taken, or
//     else a new object named after T is made with a T on it, kept across scene loads.
//   - When a T wakes: the first one becomes the instance and is kept across scene loads; a later
//     duplicate destroys its own whole object.
// The instance is a handle, so a destroyed instance reads as missing rather than dangling.
// A T that overrides Awake must call MonoSingleton<T>::Awake() first.

#include "core/TypeName.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

namespace woffin {

template <class T>
class MonoSingleton : public Component {
 public:
  static T& Instance() {
    if (instance) return *instance;
    Engine& engine = Engine::Current();
    for (const auto& root : engine.roots()) {
      if (T* found = root->GetComponentInChildren<T>(); found != nullptr && !found->leaving_) {
        instance = found;
        return *instance;
      }
    }
    GameObject& object = GameObject::Create(UnqualifiedTypeName<T>());
    T& created = object.AddComponent<T>();
    // Inside a build scope the new component wakes later; claim the place now.
    if (!instance) {
      instance = &created;
      engine.DontDestroyOnLoad(object);
    }
    return *instance;
  }

  static bool HasInstance() { return static_cast<bool>(instance); }

  void Awake() override {
    if (!instance) {
      instance = static_cast<T*>(this);
      gameObject().engine().DontDestroyOnLoad(gameObject());
    } else if (instance.get() != static_cast<T*>(this)) {
      leaving_ = true;
      Destroy(&gameObject());
    }
  }

 protected:
  static inline Ref<T> instance;

 private:
  bool leaving_ = false;  // a duplicate on its way out is never taken as the instance
};

}  // namespace woffin
