#include "support/TapWidget.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "platform/headless/HeadlessHost.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ScenePath.h"

namespace woffin::testing {

GameObject& ObjectAt(Engine& engine, std::string_view path) {
  if (GameObject* found = FindByScenePath(engine, path)) return *found;
  ADD_FAILURE() << "no object at " << path;
  throw std::runtime_error("no object at " + std::string(path));
}

void Tap(HeadlessHost& host, const GameObject& widget) {
  if (!host.TapAt(widget)) ADD_FAILURE() << ScenePathOf(widget) << " has no rectangle to tap";
}

void Tap(HeadlessHost& host, std::string_view path) { Tap(host, ObjectAt(host.engine(), path)); }

}  // namespace woffin::testing
