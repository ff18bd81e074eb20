/*
 * Keeps the tree of scene objects: who owns whom, in what order, and whether an object counts as
 * active. Ownership passes as unique_ptrs between a parent's child list and the engine's root
 * list, while parent_ is a plain back pointer. The active-in-hierarchy state is cached: a change
 * marks a subtree stale and the next read works it out again. SetActive and SetParentObject read
 * that state before and after their change and tell the engine only when it flipped.
 */
#include "platform/scene/GameObject.h"

#include <algorithm>

#include "platform/log/Log.h"
#include "platform/scene/Engine.h"

namespace woffin {

GameObject& GameObject::Create(std::string name, GameObject* parent) {
  Engine& engine = parent ? parent->engine() : Engine::Current();
  auto owned = std::make_unique<GameObject>(engine, std::move(name));
  // Taken before the move below: the object stays where it is on the heap while its owner changes,
  // so the reference holds.
  GameObject& object = *owned;
  if (parent) {
    object.parent_ = parent;
    parent->children_.push_back(std::move(owned));
  } else {
    engine.AdoptRoot(std::move(owned));
  }
  return object;
}

GameObject::GameObject(Engine& engine, std::string name) : engine_(&engine), name_(std::move(name)), transform_(*this) {}

GameObject::~GameObject() = default;

bool GameObject::RefreshActiveInHierarchy() const {
  // With activeSelf_ false the parent is not asked, so this object can be fresh under a stale
  // parent. The early stop in MarkActiveStale stays right even then, because the answer is false
  // whatever the parent says.
  activeInHierarchy_ = activeSelf_ && (parent_ == nullptr || parent_->activeInHierarchy());
  activeStale_ = false;
  return activeInHierarchy_;
}

void GameObject::MarkActiveStale() {
  if (activeStale_) return;
  activeStale_ = true;
  for (const auto& child : children_) child->MarkActiveStale();
}

void GameObject::SetLayer(int layer) {
  layer_ = layer;
  engine_->NoteColliderChange();  // a collider's layer decides which queries see it
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  const bool wasActive = activeInHierarchy();
  activeSelf_ = active;
  MarkActiveStale();
  const bool nowActive = activeInHierarchy();
  // Under an inactive parent, switching activeSelf_ leaves the effective state false both times,
  // so the engine hears nothing.
  if (wasActive == nowActive || destroyRequested_) return;
  if (nowActive) engine_->Activate(*this);
  else engine_->Deactivate(*this);
}

void GameObject::AttachComponent(std::unique_ptr<Component> component) {
  Component& c = *component;
  c.owner_ = this;
  c.engine_ = engine_;
  engine_->Register(c);
  components_.push_back(std::move(component));
  // During a build, or on an inactive or dying object, the component is registered and stored but
  // not woken here.
  if (engine_->building() || !activeInHierarchy() || destroyRequested_) return;
  c.awoken_ = true;
  c.Awake();
  // Awake may have disabled the component, switched the object off or destroyed either, so the
  // conditions are read again.
  if (c.enabled_ && activeInHierarchy() && !c.destroyed_) engine_->EnableComponent(c);
}

void GameObject::SetParentObject(GameObject* parent, bool worldPositionStays) {
  if (parent == parent_) return;
  // Climbing from the new parent and meeting this object means a cycle; it also catches an object
  // made its own parent.
  for (GameObject* p = parent; p != nullptr; p = p->parent_)
    if (p == this) {
      Log::Error("cannot parent \"" + name_ + "\" under its own descendant \"" + parent->name_ + "\"");
      return;
    }
  // The world pose and active state must be read before the relinking, since afterwards they would
  // follow from the new parent.
  const Vector3 worldPosition = transform_.position();
  const Vector3 worldEuler = transform_.eulerAngles();
  const Vector3 worldScale = transform_.lossyScale();
  const bool wasActive = activeInHierarchy();

  std::unique_ptr<GameObject> owned;
  if (parent_) {
    auto& siblings = parent_->children_;
    auto it = std::find_if(siblings.begin(), siblings.end(), [&](const auto& s) { return s.get() == this; });
    owned = std::move(*it);
    siblings.erase(it);
  } else {
    owned = engine_->ReleaseRoot(*this);
  }
  parent_ = parent;
  if (parent) parent->children_.push_back(std::move(owned));
  else engine_->AdoptRoot(std::move(owned));
  MarkActiveStale();
  transform_.MarkWorldStale();

  if (worldPositionStays) {
    transform_.SetPosition(worldPosition);
    transform_.SetEulerAngles(worldEuler);
    // World scale 2 under a parent of scale 4 gives local scale 0.5. An axis where the parent's
    // scale is 0 keeps the world number.
    const Vector3 parentScale = parent ? parent->transform_.lossyScale() : Vector3::one();
    auto safeDiv = [](float a, float b) { return b != 0 ? a / b : a; };
    transform_.SetLocalScale({safeDiv(worldScale.x, parentScale.x), safeDiv(worldScale.y, parentScale.y),
                              safeDiv(worldScale.z, parentScale.z)});
  }
  const bool nowActive = activeInHierarchy();
  if (wasActive != nowActive && !destroyRequested_) {
    if (nowActive) engine_->Activate(*this);
    else engine_->Deactivate(*this);
  }
}

std::size_t GameObject::SiblingIndex() const {
  if (parent_ == nullptr) {
    const auto& roots = engine_->roots();
    for (std::size_t i = 0; i < roots.size(); ++i)
      if (roots[i].get() == this) return i;
    return 0;
  }
  const auto& siblings = parent_->children_;
  for (std::size_t i = 0; i < siblings.size(); ++i)
    if (siblings[i].get() == this) return i;
  return 0;
}

void GameObject::MoveToSiblingIndex(std::size_t index) {
  // Sibling order enters neither the world matrices nor the active states: no cache goes stale.
  if (parent_ == nullptr) return;  // root order carries no meaning beyond creation
  auto& siblings = parent_->children_;
  const std::size_t from = SiblingIndex();
  auto owned = std::move(siblings[from]);
  siblings.erase(siblings.begin() + static_cast<std::ptrdiff_t>(from));
  // The index counts positions after the removal: moving A to 2 in A, B, C leaves B, C and inserts
  // at 2, giving B, C, A. Larger values mean the end.
  index = std::min(index, siblings.size());
  siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(index), std::move(owned));
}

bool GameObject::destroyPending() const {
  for (const GameObject* go = this; go != nullptr; go = go->parent_)
    if (go->destroyPending_) return true;
  return false;
}

GameObject& GameObject::root() {
  GameObject* go = this;
  while (go->parent_) go = go->parent_;
  return *go;
}

// Takes the first child of each name and does not go back to try a later namesake. An empty path
// gives this object itself.
GameObject* GameObject::Find(std::string_view path) const {
  const GameObject* current = this;
  while (!path.empty()) {
    const std::size_t slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    const GameObject* next = nullptr;
    for (const auto& child : current->children_)
      if (child->name_ == part) {
        next = child.get();
        break;
      }
    if (next == nullptr) return nullptr;
    current = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return const_cast<GameObject*>(current);
}

void GameObject::SendTriggerEnter(Collider& other) {
  // Index loop with fresh checks each turn: a handler may add components, or disable or destroy
  // ones still to come.
  for (std::size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i].get();
    if (!c->destroyed_ && c->isActiveAndEnabled()) c->OnTriggerEnter(other);
  }
}

}  // namespace woffin
