// One frame of a scene with 200 objects (each with an updating component, in a small hierarchy)
// and 100 running tweens: the engine layer's own share of the 16.7 ms frame budget ("of_budget").
#include <benchmark/benchmark.h>

#include <vector>

#include "FrameBudget.h"
#include "platform/headless/HeadlessHost.h"
#include "platform/tween/Tweens.h"

namespace woffin {
namespace {

// A typical per-frame behaviour: reads time and nudges its transform.
struct Bobber : Component {
  float phase = 0;
  void Update() override {
    phase += Time::deltaTime();
    Vector3 p = transform().localPosition();
    p.z = 0.001f * phase;
    transform().SetLocalPosition(p);
  }
  void FixedUpdate() override { phase += 0.0f; }
};

void BM_FrameWith200ObjectsAnd100Tweens(benchmark::State& state) {
  HeadlessHost host;
  std::vector<GameObject*> objects;
  for (int group = 0; group < 20; ++group) {
    GameObject& parent = GameObject::Create("group");
    parent.AddComponent<Bobber>();
    objects.push_back(&parent);
    for (int i = 0; i < 9; ++i) {
      GameObject& child = GameObject::Create("item", &parent);
      child.transform().SetLocalPosition({static_cast<float>(i), 0, 0});
      child.AddComponent<Bobber>();
      objects.push_back(&child);
    }
  }
  // Endless yoyo tweens so that 100 are running in every measured frame.
  for (int i = 0; i < 100; ++i) {
    Transform& t = objects[static_cast<std::size_t>(i * 2)]->transform();
    if (i % 2 == 0) DOMove(t, {5, 9, 0}, 1.5f).SetLoops(-1, LoopType::Yoyo);
    else DOScale(t, 1.2f, 0.8f).SetLoops(-1, LoopType::Yoyo);
  }
  host.StepFrames(2);
  const bench::FrameBudgetTimer budget;
  for (auto _ : state) host.Step();
  state.counters["objects"] = static_cast<double>(objects.size());
  state.counters["tweens"] = 100;
  budget.Report(state);
}
BENCHMARK(BM_FrameWith200ObjectsAnd100Tweens)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace woffin
