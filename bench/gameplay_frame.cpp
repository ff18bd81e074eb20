// One frame of play (input sample, the physics step with its line sampling and trigger reports,
// Update, routines and tweens) of a level with four dogs walking their lines. The walks are
// made long enough to last the whole run, so every measured frame has four dogs moving and four
// contact boxes in the collision world.
//
// The game's own share of the 16.7 ms frame budget, drawing aside: "of_budget".

#include <benchmark/benchmark.h>

#include "FrameBudget.h"
#include "gameplay/GameStateHandler.h"
#include "gameplay/Level.h"
#include "gameplay/Unit.h"
#include "gameplay/UnitMovement.h"
#include "platform/headless/HeadlessHost.h"
#include "platform/log/Log.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "scenes/LevelLoader.h"
#include "scenes/LevelStage.h"

namespace {

using namespace woffin;

constexpr const char* kFourDogs = R"({
  "name": "four dogs", "_guidesEnabledOnStart": false,
  "field": {"size": [10.8, 19.2], "background": "backgrounds/garden"},
  "objects": [
    {"Unit": {"gender": "Male", "position": [-4, -7]}},
    {"Unit": {"gender": "Female", "position": [-1.3, -7]}},
    {"Unit": {"gender": "Male", "position": [1.3, -7]}},
    {"Unit": {"gender": "Female", "position": [4, -7]}},
    {"ToiletEditor": {"gender": "Male", "type": "Toilet", "position": [-4, 7]}},
    {"ToiletEditor": {"gender": "Female", "type": "Toilet", "position": [-1.3, 7]}},
    {"ToiletEditor": {"gender": "Male", "type": "Cabine", "position": [1.3, 7]}},
    {"ToiletEditor": {"gender": "Universal", "type": "Toilet", "position": [4, 7]}},
    {"Barrier": {"position": [0, 0], "size": [0.5, 3]}}
  ]
})";

void DrawLine(HeadlessHost& host, float x) {
  host.pointer().PressAt({x, -7, 0});
  host.Step(0.02f);
  for (int i = 1; i <= 70; ++i) {
    const float t = static_cast<float>(i) / 70;
    host.pointer().MoveToWorld({x + 0.4f * std::sin(t * 12), -7 + 14 * t, 0});
    host.Step(0.02f);
  }
  host.pointer().ReleaseAt({x, 7, 0});
  host.Step(0.02f);
}

void BM_GameplayFrameFourDogsWalking(benchmark::State& state) {
  Log::SetMinimumLevel(LogLevel::Warning);
  HeadlessHost host;
  host.engine().SetScreenSize(1080, 1920);
  LevelStage stage = BuildLevelStage();
  Camera* camera = stage.camera;
  host.pointer().SetWorldToScreen([camera](const Vector3& w) {
    const Vector3 s = camera->WorldToScreenPoint(w);
    return Vector2{s.x, s.y};
  });
  LevelLoadResult loaded = ParseLevelText(kFourDogs, "four_dogs.json");
  if (!loaded) {
    state.SkipWithError(loaded.error.c_str());
    return;
  }
  Level& level = *loaded.level->MakeTemplate().Instantiate().GetComponent<Level>();
  AttachLevel(stage, level);
  host.Step(0.02f);
  for (const Ref<Unit>& unit : *level.Units()) unit->GetUnitMovement()->SetSpeed(1e6f);
  for (float x : {-4.0f, -1.3f, 1.3f, 4.0f}) DrawLine(host, x);
  for (const Ref<Unit>& unit : *level.Units())
    if (!unit->GetUnitMovement()->IsWalking()) {
      state.SkipWithError("a dog is not walking");
      return;
    }

  const woffin::bench::FrameBudgetTimer budget;
  for (auto _ : state) host.Step(0.02f);  // one physics step per frame

  budget.Report(state);
}
BENCHMARK(BM_GameplayFrameFourDogsWalking)->Unit(benchmark::kMicrosecond);

}  // namespace
