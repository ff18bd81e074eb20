#pragma once
// The figure every frame benchmark reports: the measured time of one iteration as a share of the
// 16.7 ms budget of a frame at 60 frames per second (0.25 is a quarter of the frame).
#include <benchmark/benchmark.h>

namespace woffin::bench {

inline constexpr double kFrameBudgetSeconds = 1.0 / 60.0;

// Sets the "of_budget" counter after the timed loop: the time per iteration over the budget.
inline void ReportShareOfFrameBudget(benchmark::State& state, double framesPerIteration = 1) {
  state.counters["of_budget"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * framesPerIteration * kFrameBudgetSeconds,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

}  // namespace woffin::bench
