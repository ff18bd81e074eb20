#pragma once
// A headless gameplay stage (camera, pointer source, drawing controller, line spawner) with one
// level copy built from level-file text, and a scripted finger that works in world points. Each
// frame lasts 0.02 s, so every frame runs exactly one physics step.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "gameplay/GameStateHandler.h"
#include "gameplay/Level.h"
#include "gameplay/Line.h"
#include "gameplay/SpawnerLines.h"
#include "gameplay/ToiletEditor.h"
#include "gameplay/Unit.h"
#include "gameplay/UnitCollisionHandler.h"
#include "gameplay/UnitMovement.h"
#include "platform/headless/HeadlessHost.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "scenes/LevelLoader.h"
#include "scenes/LevelStage.h"
#include "support/LevelText.h"

namespace woffin {
inline void PrintTo(const Vector3& v, std::ostream* os) { *os << "(" << v.x << ", " << v.y << ", " << v.z << ")"; }
}  // namespace woffin

namespace woffin::testing {

// A point within 1e-4 of `expected` in every axis (pointer positions round-trip through pixels).
MATCHER_P(Near, expected, "is near " + ::testing::PrintToString(expected)) {
  return std::fabs(arg.x - expected.x) < 1e-4f && std::fabs(arg.y - expected.y) < 1e-4f &&
         std::fabs(arg.z - expected.z) < 1e-4f;
}

class GameplayFixture : public ::testing::Test {
 protected:
  static constexpr float kFrame = 0.02f;

  GameplayFixture() {
    host.engine().SetScreenSize(1080, 1920);
    stage = BuildLevelStage();
    Camera* camera = stage.camera;
    host.pointer().SetWorldToScreen([camera](const Vector3& w) {
      const Vector3 s = camera->WorldToScreenPoint(w);
      return Vector2{s.x, s.y};
    });
  }

  // Builds a copy of the level and hands it to the drawing controller; no frame is stepped.
  // `extra` adds objects under the level's root before it comes alive.
  Level& BuildLevel(const LevelText& text, LevelObjectBuilder extra = {}) {
    LevelLoadResult loaded = ParseLevelText(text.Text(), "test.json");
    if (!loaded) {
      ADD_FAILURE() << loaded.error;
      throw std::runtime_error("test level refused");
    }
    if (extra) loaded.level->extraObjects.push_back(std::move(extra));
    GameObject& root = loaded.level->MakeTemplate().Instantiate();
    level = root.GetComponent<Level>();
    AttachLevel(stage, *level);
    return *level;
  }
  // BuildLevel, then two frames: the level has started.
  Level& Load(const LevelText& text, LevelObjectBuilder extra = {}) {
    BuildLevel(text, std::move(extra));
    Frames(2);
    return *level;
  }

  Unit& UnitAt(std::size_t i) { return *(*level->Units())[i]; }
  ToiletEditor& HomeAt(std::size_t i) { return *level->gameObject().GetComponentsInChildren<ToiletEditor>()[i]; }
  std::vector<Line*> Lines() { return stage.spawnerLines->gameObject().GetComponentsInChildren<Line>(false); }
  GameStateHandler& Controller() { return *stage.gameStateHandler; }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) host.Step(kFrame);
  }
  void Seconds(float s) { Frames(static_cast<int>(std::lround(s / kFrame))); }

  // The finger; each call takes one frame, except MoveTo (one frame per step, plus one).
  void Press(Vector3 p) {
    host.pointer().PressAt(p);
    Frames(1);
  }
  void Hold(Vector3 p) {
    host.pointer().MoveToWorld(p);
    Frames(1);
  }
  void Release(Vector3 p) {
    host.pointer().ReleaseAt(p);
    Frames(1);
  }
  void MoveTo(Vector3 from, Vector3 to, float step = 0.2f) {
    const int frames = std::max(1, static_cast<int>(std::ceil(Vector3::Distance(from, to) / step)));
    for (int i = 1; i <= frames; ++i) Hold(Vector3::Lerp(from, to, static_cast<float>(i) / static_cast<float>(frames)));
    Frames(1);  // the last point is sampled in the next physics step
  }
  // Presses on the first point, drags through the others and releases on the last.
  void Draw(const std::vector<Vector3>& points) {
    Press(points.front());
    for (std::size_t i = 1; i < points.size(); ++i) MoveTo(points[i - 1], points[i]);
    Release(points.back());
  }

  HeadlessHost host;
  LevelStage stage;
  Level* level = nullptr;
};

}  // namespace woffin::testing
