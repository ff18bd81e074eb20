#pragma once
// The figure every frame benchmark reports: the time of one frame as a share of the 16.7 ms
// budget of a frame at 60 frames per second, as the counter "of_budget" (0.25 is a quarter of
// the frame) and in words in the label ("1.6 % of the frame budget"). No benchmark reports the
// same figure under another name. And the fixed number of iterations that instruction counts
// need (WOFFIN_BENCH_ITERATIONS).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace woffin::bench {

inline constexpr double kFrameBudgetSeconds = 1.0 / 60.0;

// Reports `secondsPerFrame` as the share of the budget; `what`, when given, opens the label
// ("level_61.json: 7.8 % of the frame budget").
inline void ReportBudgetShare(benchmark::State& state, double secondsPerFrame, const std::string& what = "") {
  const double share = secondsPerFrame / kFrameBudgetSeconds;
  state.counters["of_budget"] = share;
  char words[48];
  std::snprintf(words, sizeof words, "%.3g %% of the frame budget", share * 100);
  state.SetLabel(what.empty() ? std::string(words) : what + ": " + words);
}

// For a benchmark whose whole timed loop is frames: start it just before the loop, Report after.
class FrameBudgetTimer {
 public:
  FrameBudgetTimer() : start_(std::chrono::steady_clock::now()) {}
  // `framesPerIteration`: how many frames one iteration stands for.
  void Report(benchmark::State& state, double framesPerIteration = 1) const {
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
    const double frames = static_cast<double>(state.iterations()) * framesPerIteration;
    if (frames <= 0) return;
    ReportBudgetShare(state, seconds / frames);
  }

 private:
  std::chrono::steady_clock::time_point start_;
};

// WOFFIN_BENCH_ITERATIONS=N runs the frame benchmarks for exactly N iterations, in one run, so
// that instruction counts under a profiler (valgrind --tool=callgrind) compare between builds and
// between N and N + 1 iterations give the cost of warm frames alone. 0 when it is not set: the
// library picks.
inline int FixedIterations() {
  const char* n = std::getenv("WOFFIN_BENCH_ITERATIONS");
  return n != nullptr ? std::max(std::atoi(n), 0) : 0;
}
// For Apply: exactly the fixed iterations when they are set.
inline void FixedIterationsFromEnvironment(benchmark::internal::Benchmark* b) {
  if (FixedIterations() > 0) b->Iterations(FixedIterations());
}

}  // namespace woffin::bench
