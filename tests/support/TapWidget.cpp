#include "support/TapWidget.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "platform/headless/HeadlessHost.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ScenePath.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace woffin::testing {

GameObject& ObjectAt(Engine& engine, std::string_view path) {
  if (GameObject* found = FindByScenePath(engine, path)) return *found;
  ADD_FAILURE() << "no object at " << path;
  throw std::runtime_error("no object at " + std::string(path));
}

void Tap(HeadlessHost& host, const GameObject& widget) {
  const RectTransform* rt = widget.GetComponent<RectTransform>();
  if (rt == nullptr) {
    ADD_FAILURE() << ScenePathOf(widget) << " has no rectangle to tap";
    return;
  }
  const Engine& engine = host.engine();
  const Vector2 screen = Canvas::CanvasToScreen(rt->CanvasCentre(), engine.screenWidth(), engine.screenHeight());
  host.pointer().Press(screen);
  host.Step();
  host.pointer().Release(screen);
  host.Step();
}

void Tap(HeadlessHost& host, std::string_view path) { Tap(host, ObjectAt(host.engine(), path)); }

}  // namespace woffin::testing
