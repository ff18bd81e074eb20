/*
 * Turns an object into its path by climbing its parents, and a path back into an object by
 * searching down from the engine's roots. The search takes one name at a time and leaves a branch
 * that lacks the rest of the path.
 */
#include "platform/scene/ScenePath.h"

#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"

namespace woffin {

namespace {

// An empty rest means the path is used up. For "A/B" with two children named A, of which only the
// second holds B, the first returns null and the loop goes on.
GameObject* Below(GameObject& object, std::string_view rest) {
  if (rest.empty()) return &object;
  const std::size_t slash = rest.find('/');
  const std::string_view part = rest.substr(0, slash);
  const std::string_view after = slash == std::string_view::npos ? std::string_view{} : rest.substr(slash + 1);
  if (slash != std::string_view::npos && after.empty()) return nullptr;  // a trailing '/'
  for (const auto& child : object.children())
    if (child->name() == part)
      if (GameObject* found = Below(*child, after)) return found;
  return nullptr;
}

}  // namespace

std::string ScenePathOf(const GameObject& object) {
  std::string path = object.name();
  for (const GameObject* go = object.parentObject(); go != nullptr; go = go->parentObject()) path = go->name() + "/" + path;
  return path;
}

GameObject* FindByScenePath(Engine& engine, std::string_view path) {
  if (path.empty()) return nullptr;
  const std::size_t slash = path.find('/');
  const std::string_view first = path.substr(0, slash);
  const std::string_view rest = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  // Without this, "Canvas/" would leave an empty rest and match the root Canvas.
  if (slash != std::string_view::npos && rest.empty()) return nullptr;
  for (const auto& root : engine.roots())
    if (root->name() == first)
      if (GameObject* found = Below(*root, rest)) return found;
  return nullptr;
}

}  // namespace woffin
