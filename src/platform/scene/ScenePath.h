#pragma once
// Scene paths: the names of an object and its parents from the root down, joined by '/'
// ("Canvas/LosePanel/RetryButton"). Scripts and tools name objects by them. Names may hold
// spaces; a path never starts or ends with '/'.

#include <string>
#include <string_view>
#include <vector>

namespace woffin {

class Engine;
class GameObject;

std::string ScenePathOf(const GameObject& object);

// The object at a path, shown or hidden; when siblings share a name, the first whose subtree
// holds the rest of the path. Null when there is none. Tools that act for a script use
// FindAllByScenePath, so that a path naming several objects is refused rather than guessed.
GameObject* FindByScenePath(Engine& engine, std::string_view path);

// Every object at a path, shown or hidden, in hierarchy order: more than one when siblings on
// the way share a name. Empty when there is none.
std::vector<GameObject*> FindAllByScenePath(Engine& engine, std::string_view path);

}  // namespace woffin
