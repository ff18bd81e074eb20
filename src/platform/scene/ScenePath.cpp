/*
 * Writes an object's path by climbing its parents, and resolves a path by descending from the
 * engine's roots, one name per level. Both searches recurse into matching children with the rest
 * of the path; one stops at the first full match, the other collects them all.
 */
#include "platform/scene/ScenePath.h"

#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"

namespace woffin {

namespace {

// The first name of a path and the rest after its '/'; false for a trailing '/'.
bool Split(std::string_view path, std::string_view& part, std::string_view& rest) {
  const std::size_t slash = path.find('/');
  part = path.substr(0, slash);
  // Without this test, npos + 1 would wrap to 0 and rest would be the whole path again.
  rest = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  // "A/" is refused here, since an empty rest would otherwise count as a full match at A.
  return slash == std::string_view::npos || !rest.empty();
}

GameObject* Below(GameObject& object, std::string_view rest) {
  if (rest.empty()) return &object;
  std::string_view part, after;
  if (!Split(rest, part, after)) return nullptr;
  // A namesake lacking the rest yields null, and the next sibling is tried.
  for (const auto& child : object.children())
    if (child->name() == part)
      if (GameObject* found = Below(*child, after)) return found;
  return nullptr;
}

void AllBelow(GameObject& object, std::string_view rest, std::vector<GameObject*>& found) {
  if (rest.empty()) {
    found.push_back(&object);
    return;
  }
  std::string_view part, after;
  if (!Split(rest, part, after)) return;
  for (const auto& child : object.children())
    if (child->name() == part) AllBelow(*child, after, found);
}

}  // namespace

std::string ScenePathOf(const GameObject& object) {
  std::string path = object.name();
  for (const GameObject* go = object.parentObject(); go != nullptr; go = go->parentObject()) path = go->name() + "/" + path;
  return path;
}

GameObject* FindByScenePath(Engine& engine, std::string_view path) {
  std::string_view first, rest;
  if (path.empty() || !Split(path, first, rest)) return nullptr;
  for (const auto& root : engine.roots())
    if (root->name() == first)
      if (GameObject* found = Below(*root, rest)) return found;
  return nullptr;
}

std::vector<GameObject*> FindAllByScenePath(Engine& engine, std::string_view path) {
  std::vector<GameObject*> found;
  std::string_view first, rest;
  // Split accepts an empty path, which would then match a root with an empty name.
  if (path.empty() || !Split(path, first, rest)) return found;
  for (const auto& root : engine.roots())
    if (root->name() == first) AllBelow(*root, rest, found);
  return found;
}

}  // namespace woffin
