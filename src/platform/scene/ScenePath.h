#pragma once
// Scene paths: the names of an object and its parents from the root down, joined by '/'
// ("Canvas/LosePanel/RetryButton"). Scripts and tools name objects by them. Names may hold
// spaces; a path never starts or ends with '/'.

#include <string>
#include <string_view>

namespace woffin {

class Engine;
class GameObject;

std::string ScenePathOf(const GameObject& object);

// The object at a path, shown or hidden; when siblings share a name, the first whose subtree
// holds the rest of the path. Null when there is none.
GameObject* FindByScenePath(Engine& engine, std::string_view path);

}  // namespace woffin
