// Cost of the tween phase: many running transform tweens and sequences stepped per frame, and
// making a tween that finishes in its first step. Each frame benchmark reports its share of the
// 16.7 ms frame budget ("of_budget"); making a tween is a per-call cost, not a frame.
#include <benchmark/benchmark.h>

#include <string>

#include "FrameBudget.h"
#include "platform/headless/HeadlessHost.h"
#include "platform/tween/Tweens.h"

namespace woffin {
namespace {

void BM_FrameWithMoveAndScaleTweens(benchmark::State& state) {
  HeadlessHost host;
  const auto objects = static_cast<int>(state.range(0));
  for (int i = 0; i < objects; ++i) {
    Transform& t = GameObject::Create("mover " + std::to_string(i)).transform();
    DOMove(t, {static_cast<float>(i), 5, 0}, 1.5f).SetLoops(-1, LoopType::Yoyo).SetEase(Ease::InOutQuad);
    DOScale(t, 1.2f, 0.5f).SetLoops(-1, LoopType::Yoyo);
  }
  const bench::FrameBudgetTimer budget;
  for (auto _ : state) host.Step();
  state.SetItemsProcessed(state.iterations() * objects * 2);
  budget.Report(state);
}
BENCHMARK(BM_FrameWithMoveAndScaleTweens)->Arg(10)->Arg(100)->Arg(1000);

void BM_FrameWithPathTweens(benchmark::State& state) {
  HeadlessHost host;
  const auto objects = static_cast<int>(state.range(0));
  for (int i = 0; i < objects; ++i) {
    Transform& t = GameObject::Create("walker").transform();
    DOPath(t, {{1, 2, 0}, {3, 1, 0}, {4, 4, 0}, {6, 2, 0}, {7, 5, 0}}, 2, PathType::CatmullRom, 10)
        .SetLoops(-1)
        .SetEase(Ease::Linear);
  }
  const bench::FrameBudgetTimer budget;
  for (auto _ : state) host.Step();
  state.SetItemsProcessed(state.iterations() * objects);
  budget.Report(state);
}
BENCHMARK(BM_FrameWithPathTweens)->Arg(10)->Arg(100);

void BM_FrameWithSequences(benchmark::State& state) {
  HeadlessHost host;
  const auto sequences = static_cast<int>(state.range(0));
  for (int i = 0; i < sequences; ++i) {
    Transform& t = GameObject::Create("panel").transform();
    Tweens::Sequence()
        .Append(DOScale(t, 1.1f, 0.3f))
        .Append(DOScale(t, 1.0f, 0.2f))
        .Join(DOMoveY(t, 1, 0.2f))
        .AppendInterval(0.1f)
        .SetLoops(-1);
  }
  const bench::FrameBudgetTimer budget;
  for (auto _ : state) host.Step();
  state.SetItemsProcessed(state.iterations() * sequences);
  budget.Report(state);
}
BENCHMARK(BM_FrameWithSequences)->Arg(10)->Arg(100);

void BM_MakeATweenThatEndsInItsFirstStep(benchmark::State& state) {
  HeadlessHost host;
  Transform& t = GameObject::Create("target").transform();
  bool done = false;
  for (auto _ : state) {
    DOMove(t, {1, 2, 3}, 0).OnComplete([&] { done = true; });
    host.Step();
  }
  benchmark::DoNotOptimize(done);
}
BENCHMARK(BM_MakeATweenThatEndsInItsFirstStep);

}  // namespace
}  // namespace woffin
