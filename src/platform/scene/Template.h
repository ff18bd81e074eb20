#pragma once
// A template is a builder that makes a fresh object tree; "a copy of the template" is a new build.
// Components of the copy wake (Awake, OnEnable) only once the whole tree is built, so builders
// may set fields after adding a component, as an authored template would have them.

#include <functional>
#include <string>
#include <utility>

#include "platform/math/Vector3.h"
#include "platform/scene/Engine.h"

namespace woffin {

class Template {
 public:
  using Builder = std::function<void(GameObject& root)>;

  Template() = default;
  Template(std::string name, Builder build) : name_(std::move(name)), build_(std::move(build)) {}

  explicit operator bool() const { return static_cast<bool>(build_); }
  const std::string& name() const { return name_; }

  GameObject& Instantiate(GameObject* parent = nullptr) const {
    BuildScope scope(parent ? parent->engine() : Engine::Current());
    GameObject& root = GameObject::Create(name_, parent);
    build_(root);
    return root;
  }
  GameObject& Instantiate(const Vector3& position, GameObject* parent = nullptr) const {
    BuildScope scope(parent ? parent->engine() : Engine::Current());
    GameObject& root = GameObject::Create(name_, parent);
    build_(root);
    root.transform().SetPosition(position);
    return root;
  }

 private:
  std::string name_;
  Builder build_;
};

}  // namespace woffin
