#pragma once
// Base of every behaviour attached to a scene object. The engine calls the hooks in this order:
// Awake (once, when the object is first active), OnEnable, Start (before the first Update),
// then FixedUpdate per physics step and Update / LateUpdate per frame; OnDisable when the
// component or its object is switched off; OnDestroy once, at the end of the frame it was
// destroyed in.

#include <cstdint>
#include <string>
#include <type_traits>

#include "platform/routines/Routine.h"
#include "platform/scene/Object.h"

namespace woffin {

class Collider;
class Engine;
class GameObject;
class Transform;

class Component : public Object {
 public:
  ~Component() override = default;

  GameObject& gameObject() const { return *owner_; }
  Transform& transform() const;
  const std::string& name() const;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool value);
  // Enabled, and its object active in the hierarchy: the state in which hooks run.
  bool isActiveAndEnabled() const;

  // Starts a routine owned by this component; it runs at once up to its first wait. Routines
  // stop when the object is deactivated or destroyed. A component that is not active cannot
  // start one (the routine is dropped, a warning is logged) and an empty handle is returned.
  RoutineHandle StartCoroutine(Routine routine);
  void StopCoroutine(RoutineHandle handle);
  void StopAllCoroutines();

  // Engine-wide lifecycle hooks (override what the role needs).
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  // The per-frame hooks' own bodies note that the role does not override them, so that the
  // engine stops calling them: most components override none, and a frame would otherwise make
  // three virtual calls on every component of the scene (and one more per physics step).
  // AddComponent knows this from the type already (IdleHooksOf); these bodies catch the rest.
  virtual void Update() { idleHooks_ |= kIdleUpdate; }
  virtual void FixedUpdate() { idleHooks_ |= kIdleFixedUpdate; }
  virtual void LateUpdate() { idleHooks_ |= kIdleLateUpdate; }
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnApplicationFocus(bool /*hasFocus*/) {}
  virtual void OnApplicationPause(bool /*paused*/) {}

 protected:
  // Tells the engine that something a collider is made of changed besides its transform (see
  // Engine::colliderChanges); nothing before the component is attached.
  void NoteColliderChange();

 private:
  friend class GameObject;
  friend class Engine;

  // Bits of idleHooks_: per-frame hooks that this component's role leaves as the base's no-op.
  static constexpr std::uint8_t kIdleUpdate = 1, kIdleFixedUpdate = 2, kIdleLateUpdate = 4;

  // The hooks a role type leaves to the base, known from the type alone: a member pointer to a
  // hook the role inherits unchanged is one of Component's own. The engine never lists such a
  // component for that hook, so a component that is never switched on costs no frame anything.
  template <class T>
  static constexpr std::uint8_t IdleHooksOf() {
    using Hook = void (Component::*)();
    return (std::is_same_v<decltype(&T::Update), Hook> ? kIdleUpdate : 0) |
           (std::is_same_v<decltype(&T::FixedUpdate), Hook> ? kIdleFixedUpdate : 0) |
           (std::is_same_v<decltype(&T::LateUpdate), Hook> ? kIdleLateUpdate : 0);
  }

  GameObject* owner_ = nullptr;
  Engine* engine_ = nullptr;
  std::uint8_t idleHooks_ = 0;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool onEnableCalled_ = false;  // OnEnable ran and OnDisable has not yet
  bool destroyRequested_ = false;
  bool destroyed_ = false;
  std::uint64_t order_ = 0;  // creation order: the order hooks run in within a phase
};

}  // namespace woffin
