#pragma once
// A scene object: a name, a layer, an active flag, a transform, ordered children and components.
// Objects are owned by their parent (roots by the engine); components by their object. Game code
// holds them through raw pointers for the frame or through Ref handles across frames.

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Object.h"
#include "platform/scene/Transform.h"

namespace woffin {

class Engine;

namespace detail {
// A component as a T (nullptr when it is not one), as dynamic_cast says, remembered per
// most-derived type: whether a component of a given type is a T, and where the T lies in it,
// is the same for every component of that type. Lookups by type run every frame (a detector
// asks each object it touches for its unit), and a failed dynamic_cast walks the class tree
// comparing type names; the remembered answer is one load and a comparison. A small table per
// T, its slots chosen by the type's address; a clash only costs the cast again.
template <class T>
T* ComponentAs(Component* component) {
  struct Slot {
    const std::type_info* type = nullptr;
    std::ptrdiff_t offset = 0;
    bool isT = false;
  };
  thread_local std::array<Slot, 64> slots;
  const std::type_info* type = &typeid(*component);
  Slot& slot = slots[(reinterpret_cast<std::uintptr_t>(type) >> 4) % slots.size()];
  char* base = reinterpret_cast<char*>(component);
  if (slot.type != type) {
    T* t = dynamic_cast<T*>(component);
    slot = {type, t ? reinterpret_cast<char*>(t) - base : 0, t != nullptr};
    return t;
  }
  return slot.isT ? reinterpret_cast<T*>(base + slot.offset) : nullptr;
}
}  // namespace detail

class GameObject : public Object {
 public:
  // Creates an object in the current engine's scene, under the given parent or as a root.
  static GameObject& Create(std::string name, GameObject* parent = nullptr);

  GameObject(Engine& engine, std::string name);
  ~GameObject() override;

  Engine& engine() const { return *engine_; }
  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  int layer() const { return layer_; }
  void SetLayer(int layer);
  const std::string& tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeStale_ ? RefreshActiveInHierarchy() : activeInHierarchy_; }
  // Switching an object on enables its components and its active children's (Awake first, for
  // those never woken); switching it off disables them and stops their routines.
  void SetActive(bool active);

  // Hierarchy.
  GameObject* parentObject() const { return parent_; }
  const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
  void SetParentObject(GameObject* parent, bool worldPositionStays = true);
  std::size_t SiblingIndex() const;
  void MoveToSiblingIndex(std::size_t index);
  GameObject& root();
  // Finds a descendant by a slash-separated path of names ("Panel/Button").
  GameObject* Find(std::string_view path) const;
  // Visits this object and its descendants depth-first, children in order.
  template <class F>
  void ForEachInHierarchy(F&& f, bool includeInactive = true);

  // Components.
  template <class T, class... A>
  T& AddComponent(A&&... args);
  template <class T>
  T* GetComponent() const;
  template <class T>
  std::vector<T*> GetComponents() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false);
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false);
  template <class T>
  T* GetComponentInParent();
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // Delivers a trigger-enter report to every active component of this object.
  void SendTriggerEnter(Collider& other);

  bool destroyRequested() const { return destroyRequested_; }
  // Destroy was called without a delay: the object goes at the end of this frame.
  bool destroyPending() const;

 private:
  friend class Engine;
  friend class Transform;
  void AttachComponent(std::unique_ptr<Component> component);
  // Marks the cached active-in-hierarchy state of this object and its subtree stale; as with the
  // world matrix, below a stale object every one is stale already.
  void MarkActiveStale();
  bool RefreshActiveInHierarchy() const;

  Engine* engine_;
  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  mutable bool activeInHierarchy_ = true;
  mutable bool activeStale_ = true;
  bool destroyRequested_ = false;  // being destroyed now
  bool destroyPending_ = false;
  bool persistent_ = false;  // survives scene loads (roots only)
  GameObject* parent_ = nullptr;
  std::vector<std::unique_ptr<GameObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  Transform transform_;
};

template <class T, class... A>
T& GameObject::AddComponent(A&&... args) {
  static_assert(std::is_base_of_v<Component, T>, "components derive from Component");
  auto component = std::make_unique<T>(std::forward<A>(args)...);
  T& ref = *component;
  ref.idleHooks_ = Component::IdleHooksOf<T>();
  AttachComponent(std::move(component));
  return ref;
}

template <class T>
T* GameObject::GetComponent() const {
  for (const auto& c : components_)
    if (auto* t = detail::ComponentAs<T>(c.get()); t && !c->destroyed_) return t;
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
  std::vector<T*> out;
  for (const auto& c : components_)
    if (auto* t = detail::ComponentAs<T>(c.get()); t && !c->destroyed_) out.push_back(t);
  return out;
}

template <class F>
void GameObject::ForEachInHierarchy(F&& f, bool includeInactive) {
  if (!includeInactive && !activeInHierarchy()) return;
  f(*this);
  // Index loop: the visitor may add children.
  for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->ForEachInHierarchy(f, includeInactive);
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) {
  T* found = nullptr;
  ForEachInHierarchy(
      [&](GameObject& go) {
        if (found == nullptr) found = go.GetComponent<T>();
      },
      includeInactive);
  return found;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) {
  std::vector<T*> out;
  ForEachInHierarchy(
      [&](GameObject& go) {
        for (const auto& c : go.components_)
          if (auto* t = detail::ComponentAs<T>(c.get()); t && !c->destroyed_) out.push_back(t);
      },
      includeInactive);
  return out;
}

template <class T>
T* GameObject::GetComponentInParent() {
  for (GameObject* go = this; go != nullptr; go = go->parent_)
    if (T* t = go->GetComponent<T>()) return t;
  return nullptr;
}

}  // namespace woffin
