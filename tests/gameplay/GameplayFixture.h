#pragma once
// A headless gameplay stage (camera, pointer source, drawing controller, line spawner) with one
// level copy built from level-file text, and a scripted finger that works in world points. Each
// frame lasts 0.02 s, so every frame runs exactly one physics step.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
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

namespace woffin {
inline void PrintTo(const Vector3& v, std::ostream* os) { *os << "(" << v.x << ", " << v.y << ", " << v.z << ")"; }
}  // namespace woffin

namespace woffin::testing {

// A point within 1e-4 of `expected` in every axis (pointer positions round-trip through pixels).
MATCHER_P(Near, expected, "is near " + ::testing::PrintToString(expected)) {
  return std::fabs(arg.x - expected.x) < 1e-4f && std::fabs(arg.y - expected.y) < 1e-4f &&
         std::fabs(arg.z - expected.z) < 1e-4f;
}

// Level-file text for tests: one object per call, joined into a file by Text().
class LevelText {
 public:
  LevelText& Dog(const char* gender, float x, float y) {
    return Add("{\"Unit\": {\"gender\": \"" + std::string(gender) + "\", \"position\": " + Point(x, y) + "}}");
  }
  LevelText& Home(const char* gender, const char* type, float x, float y) {
    return Add("{\"ToiletEditor\": {\"gender\": \"" + std::string(gender) + "\", \"type\": \"" + type +
               "\", \"position\": " + Point(x, y) + "}}");
  }
  LevelText& Wall(float x, float y, float w, float h) {
    return Add("{\"Barrier\": {\"position\": " + Point(x, y) + ", \"size\": " + Point(w, h) + "}}");
  }
  LevelText& Hint(float x0, float y0, float x1, float y1) {
    return Add("{\"Guide\": {\"color\": \"red\", \"points\": [" + Point(x0, y0) + ", " + Point(x1, y1) + "]}}");
  }
  LevelText& GuidesOnStart(bool on) {
    guidesOnStart_ = on;
    return *this;
  }
  std::string Text() const {
    std::ostringstream out;
    out << "{\"name\": \"test\", \"_guidesEnabledOnStart\": " << (guidesOnStart_ ? "true" : "false")
        << ", \"field\": {\"size\": [10.8, 19.2], \"background\": \"backgrounds/garden\"}, \"objects\": [";
    for (std::size_t i = 0; i < objects_.size(); ++i) out << (i ? ", " : "") << objects_[i];
    out << "]}";
    return out.str();
  }

 private:
  static std::string Point(float x, float y) {
    std::ostringstream out;
    out << "[" << x << ", " << y << "]";
    return out.str();
  }
  LevelText& Add(std::string object) {
    objects_.push_back(std::move(object));
    return *this;
  }
  std::vector<std::string> objects_;
  bool guidesOnStart_ = false;
};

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

  // Builds a copy of the level and hands it to the drawing controller; `extra` adds objects
  // under the level's root before it comes alive.
  Level& Load(const LevelText& text, LevelObjectBuilder extra = {}) {
    LevelLoadResult loaded = ParseLevelText(text.Text(), "test.json");
    if (!loaded) {
      ADD_FAILURE() << loaded.error;
      throw std::runtime_error("test level refused");
    }
    if (extra) loaded.level->extraObjects.push_back(std::move(extra));
    GameObject& root = loaded.level->MakeTemplate().Instantiate();
    level = root.GetComponent<Level>();
    AttachLevel(stage, *level);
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
