/*
 * Finds a widget by scene path and taps it, turning a missing object or rectangle into a failure
 * of the running test.
 */
#include "support/TapWidget.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/headless/HeadlessHost.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ScenePath.h"

namespace woffin::testing {

GameObject& ObjectAt(Engine& engine, std::string_view path) {
  const std::vector<GameObject*> found = FindAllByScenePath(engine, path);
  // As the script driver: a path that names several objects names none of them.
  if (found.size() > 1) ADD_FAILURE() << path << " names " << found.size() << " objects";
  if (!found.empty()) return *found.front();
  ADD_FAILURE() << "no object at " << path;
  // ADD_FAILURE only records the failure and carries on; the exception is needed because there is
  // no object to return a reference to.
  throw std::runtime_error("no object at " + std::string(path));
}

void Tap(HeadlessHost& host, const GameObject& widget) {
  if (!host.TapAt(widget)) ADD_FAILURE() << ScenePathOf(widget) << " has no rectangle to tap";
}

void Tap(HeadlessHost& host, std::string_view path) { Tap(host, ObjectAt(host.engine(), path)); }

}  // namespace woffin::testing
