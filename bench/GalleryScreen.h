#pragma once
// A screen of the gallery (`woffin --screen NAME`) prepared for a frame benchmark on a host at
// the reference size, 1080 x 1920; a screen that cannot be prepared skips the benchmark with
// the gallery's reason.
#include <benchmark/benchmark.h>

#include <string>

#include "drivers/ScreenGallery.h"
#include "platform/headless/HeadlessHost.h"

namespace woffin::bench {

inline constexpr int kScreenWidth = 1080;
inline constexpr int kScreenHeight = 1920;

// `screen` must outlive `host`: it holds the record and the levels the scene plays.
inline bool PrepareScreenOrSkip(benchmark::State& state, HeadlessHost& host, const std::string& name,
                                PreparedScreen& screen) {
  host.engine().SetScreenSize(kScreenWidth, kScreenHeight);
  std::string error;
  if (PrepareScreen(host, name, screen, error)) return true;
  state.SkipWithError(error.c_str());
  return false;
}

}  // namespace woffin::bench
