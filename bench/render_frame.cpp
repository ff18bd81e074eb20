// One offscreen frame of the busiest shipped level, drawn by SDL's software renderer at the
// reference 1080 x 1920 (lines drawn, dogs walking): the renderer's share of the 16.7 ms frame
// budget. Also a cold frame (every picture rasterised first) and the process's peak memory once
// every picture of the art folder has been read and rasterised at screen scale.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "gameplay/Level.h"
#include "platform/headless/HeadlessHost.h"
#include "platform/scene/GameObject.h"
#include "platform/sdl/Offscreen.h"
#include "platform/sdl/Pictures.h"
#include "platform/sdl/SceneRenderer.h"
#include "scenes/DesktopScreenshot.h"
#include "scenes/LevelCatalogue.h"

namespace woffin {
namespace {

constexpr double kBudgetMs = 1000.0 / 60.0;

// The level with the most scene objects once built.
std::string BusiestLevel() {
  std::string error, busiest;
  std::size_t most = 0;
  for (const std::string& file : ReadLevelCatalogue(AssetsDirectory() + "/levels/catalogue.json", error)
                                     .value_or(LevelCatalogue{})
                                     .All()) {
    HeadlessHost host;
    PreparedLevel level;
    if (!PrepareLevelScreenshot(host, {file, 0, false}, level, error)) continue;
    std::size_t count = 0;
    level.level->gameObject().ForEachInHierarchy([&](GameObject&) { ++count; });
    if (count > most) most = count, busiest = file;
  }
  return busiest;
}

// Peak resident memory of the process (VmHWM), in MiB.
double PeakMiB() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("VmHWM:", 0) == 0) return std::strtod(line.c_str() + 6, nullptr) / 1024.0;
  return 0;
}

struct BusyScene {
  HeadlessHost host;
  PreparedLevel level;
  std::string file = BusiestLevel();
  BusyScene() {
    std::string error;
    // Lines drawn by the hints, then half a second of walking.
    PrepareLevelScreenshot(host, {file, 0.5, true}, level, error);
  }
};

void BM_OffscreenFrameOfBusiestLevel(benchmark::State& state) {
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  BusyScene scene;
  OffscreenRenderer frame(1080, 1920, AssetsDirectory() + "/art");
  frame.Render(scene.host.engine());  // rasterise what the frame shows once, as the game does
  double renderSeconds = 0;
  for (auto _ : state) {
    scene.host.Step();  // the game's own frame, outside the measured drawing
    const auto start = std::chrono::steady_clock::now();
    frame.Render(scene.host.engine());
    renderSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  const double ms = renderSeconds * 1e3 / static_cast<double>(std::max<std::int64_t>(state.iterations(), 1));
  state.SetLabel(scene.file.substr(scene.file.find_last_of('/') + 1));
  state.counters["render_ms"] = ms;
  state.counters["of_budget"] = ms / kBudgetMs;
  state.counters["textures"] = static_cast<double>(frame.scene().textures().textureCount());
}
BENCHMARK(BM_OffscreenFrameOfBusiestLevel)->Unit(benchmark::kMillisecond);

void BM_ColdFrameOfBusiestLevel(benchmark::State& state) {
  BusyScene scene;
  for (auto _ : state) {
    OffscreenRenderer frame(1080, 1920, AssetsDirectory() + "/art");
    frame.Render(scene.host.engine());
  }
  state.SetLabel("first frame: every picture rasterised");
}
BENCHMARK(BM_ColdFrameOfBusiestLevel)->Unit(benchmark::kMillisecond);

void BM_PeakMemoryAfterLoadingAllArt(benchmark::State& state) {
  double peak = 0;
  for (auto _ : state) {
    BusyScene scene;
    OffscreenRenderer frame(1080, 1920, AssetsDirectory() + "/art");
    const std::size_t pictures = frame.pictures().PreloadAll();
    // Every picture as a texture at its natural size on the 1080 x 1920 screen (100 px a unit).
    std::size_t bytes = 0;
    std::error_code ec;
    for (auto it = std::filesystem::recursive_directory_iterator(AssetsDirectory() + "/art", ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
      if (it->path().extension() != ".svg") continue;
      const std::string id =
          std::filesystem::relative(it->path(), AssetsDirectory() + "/art").replace_extension().generic_string();
      if (auto size = frame.pictures().NaturalSize(id)) frame.scene().textures().Get(id, size->x * 100, size->y * 100);
    }
    bytes = frame.scene().textures().bytes();
    frame.Render(scene.host.engine());
    peak = PeakMiB();
    state.counters["pictures"] = static_cast<double>(pictures);
    state.counters["texture_MiB"] = static_cast<double>(bytes) / (1 << 20);
  }
  state.counters["peak_MiB"] = peak;
}
BENCHMARK(BM_PeakMemoryAfterLoadingAllArt)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace woffin
