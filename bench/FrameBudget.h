#pragma once
// The figure every frame benchmark reports: the time of one iteration as a share of the 16.7 ms
// budget of a frame at 60 frames per second, as the counter "of_budget" (0.25 is a quarter of
// the frame) and in words in the label ("1.6 % of the frame budget").
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <string>

namespace woffin::bench {

inline constexpr double kFrameBudgetSeconds = 1.0 / 60.0;

// Start it just before the timed loop; Report after it.
class FrameBudgetTimer {
 public:
  FrameBudgetTimer() : start_(std::chrono::steady_clock::now()) {}
  // `framesPerIteration`: how many frames one iteration stands for.
  void Report(benchmark::State& state, double framesPerIteration = 1) const {
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
    const double frames = static_cast<double>(state.iterations()) * framesPerIteration;
    if (frames <= 0) return;
    const double share = seconds / frames / kFrameBudgetSeconds;
    state.counters["of_budget"] = share;
    char label[64];
    std::snprintf(label, sizeof label, "%.3g %% of the frame budget", share * 100);
    state.SetLabel(label);
  }

 private:
  std::chrono::steady_clock::time_point start_;
};

}  // namespace woffin::bench
