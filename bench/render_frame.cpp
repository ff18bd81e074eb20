// Offscreen frames drawn by SDL's software renderer at the reference 1080 x 1920, as the share
// of the 16.7 ms frame budget (goal: at most 25 %): the busiest shipped level walking, and the
// game's own complete panel shown after a win, built by the game's scene on the demonstration
// record as `woffin --screen` builds its screens.
//
// Every iteration draws the same fixed run of frames on a fresh scene, one frame of game time
// apart: for the level, a copy with every hint line drawn, from half a second into the walk; for
// the panel, the level won by its hint paths, from the frame the panel shows to the end of its
// fade. So the figure does not depend on how many iterations the library picks (a long run would
// otherwise time a level that has ended). Only the drawing is timed; the game's own frames run
// between the draws.
//
// The program refuses to run (exits with a message) when it cannot find the art or the level,
// rather than time an empty scene.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "FrameBudget.h"
#include "gameplay/Level.h"
#include "level_file/LevelCatalogue.h"
#include "platform/assets/AssetsDirectory.h"
#include "platform/headless/HeadlessHost.h"
#include "platform/render/SkeletonAnimation.h"
#include "platform/scene/GameObject.h"
#include "platform/sdl/Offscreen.h"
#include "platform/sdl/Pictures.h"
#include "platform/sdl/SceneRenderer.h"
#include "platform/ui/CanvasGroup.h"
#include "drivers/LevelScreenshot.h"
#include "drivers/ScreenGallery.h"
#include "ui/CompleteLevelPanel.h"

namespace woffin {
namespace {

constexpr int kFramesPerRun = 30;    // half a second of walking
constexpr double kWalkStart = 0.5;   // game seconds after the last line before the first frame

[[noreturn]] void Refuse(const std::string& why) {
  std::fprintf(stderr, "bench_render_frame: %s; nothing timed\n", why.c_str());
  std::exit(1);
}

std::string ArtDirectory() { return AssetsDirectory() + "/art"; }

// The level with the most walking dogs, then the most scene objects once built.
const std::string& BusiestLevel() {
  static const std::string busiest = [] {
    std::string error, best;
    std::pair<std::size_t, std::size_t> most{0, 0};
    const auto catalogue = ReadLevelCatalogue(CataloguePath(AssetsDirectory()), error);
    if (!catalogue) Refuse("no level catalogue: " + error);
    for (const std::string& file : catalogue->All()) {
      HeadlessHost host;
      PreparedLevel level;
      if (!PrepareLevelScreenshot(host, {file, 0, false}, level, error)) continue;
      std::pair<std::size_t, std::size_t> count{level.level->Units()->size(), 0};
      level.level->gameObject().ForEachInHierarchy([&](GameObject&) { ++count.second; });
      if (count > most) most = count, best = file;
    }
    if (best.empty()) Refuse("no level of the catalogue could be built");
    return best;
  }();
  return busiest;
}

// Peak resident memory of the process (VmHWM), in MiB.
double PeakMiB() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("VmHWM:", 0) == 0) return std::strtod(line.c_str() + 6, nullptr) / 1024.0;
  return 0;
}

// A level with its hint lines drawn and the dogs walking for kWalkStart seconds.
struct BusyScene {
  HeadlessHost host;
  PreparedLevel level;
  BusyScene() {
    std::string error;
    if (!PrepareLevelScreenshot(host, {BusiestLevel(), kWalkStart, true}, level, error)) Refuse(error);
  }
};

// The game's scene on the demonstration record (its level 7), the level won by its hint paths,
// stepped to the frame in which the hub shows the complete panel.
struct WonLevel {
  PreparedScreen screen;  // outlives the host: the record and the levels the scene plays
  HeadlessHost host;
  WonLevel() {
    host.engine().SetScreenSize(1080, 1920);
    std::string error;
    if (!PrepareScreen(host, "level", screen, error)) Refuse(error);
    if (!WinCurrentLevel(host, screen.scene)) Refuse("the demonstration level did not end in the complete panel");
  }
  float PanelAlpha() const { return screen.scene.screens.complete->gameObject().GetComponent<CanvasGroup>()->alpha(); }
};

// Fails loudly when the renderer drew the scene without its art (no textures, or a dog without
// its rig): timing that would measure nothing.
void RequireArtDrawn(OffscreenRenderer& frame, Engine& engine) {
  if (!std::filesystem::is_directory(ArtDirectory())) Refuse("no art folder at " + ArtDirectory());
  if (frame.scene().textures().textureCount() == 0) Refuse("the frame drew no picture from " + ArtDirectory());
  std::size_t skeletons = 0;
  for (const auto& root : engine.roots())
    root->ForEachInHierarchy([&](GameObject& go) {
      for (SkeletonAnimation* s : go.GetComponents<SkeletonAnimation>()) {
        ++skeletons;
        if (frame.scene().RigFor(s->skeletonData().id) == nullptr)
          Refuse("the rig of \"" + s->skeletonData().id + "\" is missing");
      }
    });
  if (skeletons == 0) Refuse("the level shows no dog");
}

// Draws one frame of `engine` into `frame`; returns the seconds the drawing took.
double TimedRender(OffscreenRenderer& frame, Engine& engine) {
  const auto start = std::chrono::steady_clock::now();
  frame.Render(engine);
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The busiest level walking: kFramesPerRun frames, each after one game frame.
struct LevelRun {
  static constexpr int kFrames = kFramesPerRun;
  BusyScene scene;
  Engine& engine() { return scene.host.engine(); }
  double Draw(OffscreenRenderer& frame) {
    double seconds = 0;
    for (int i = 0; i < kFrames; ++i) {
      scene.host.Step();  // the game's own frame, outside the measured drawing
      seconds += TimedRender(frame, engine());
    }
    return seconds;
  }
};

// The complete panel after the win: its first second, in which the hub fades it in over the
// level (the reward counted up from half a second on). By the last frame it is opaque.
struct PanelRun {
  static constexpr int kFrames = 60;
  WonLevel won;
  Engine& engine() { return won.host.engine(); }
  double Draw(OffscreenRenderer& frame) {
    double seconds = 0;
    // WinCurrentLevel returned in the game frame that showed the panel: draw it, then go on.
    for (int i = 0; i < kFrames; ++i) {
      seconds += TimedRender(frame, engine());
      won.host.Step();
    }
    if (won.PanelAlpha() < 1) Refuse("the panel is still fading after its run: the run no longer covers the fade");
    return seconds;
  }
};

// Times one Run (a fresh scene and its fixed frames) per iteration and reports the mean drawing
// time of one frame. `what` opens the label.
template <typename Run>
void TimeFixedRun(benchmark::State& state, const std::string& what) {
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  OffscreenRenderer frame(1080, 1920, ArtDirectory());
  if (!frame.ok()) Refuse("the offscreen renderer cannot be made");
  // WOFFIN_RENDER_PLAIN=1 draws every renderer every frame and dogs part by part, to compare.
  if (const char* plain = std::getenv("WOFFIN_RENDER_PLAIN"); plain && std::string(plain) == "1") {
    frame.scene().SetWorldLayerEnabled(false);
    frame.scene().SetPoseRastersEnabled(false);
  }
  {
    Run warm;  // rasterise what the frames show once, as the game does
    warm.Draw(frame);
    RequireArtDrawn(frame, warm.engine());
    if (const auto& problems = frame.pictures().problems(); !problems.empty())
      Refuse("missing or unreadable art: " + problems.front());
  }
  double seconds = 0;
  std::int64_t frames = 0;
  const std::size_t rasterisedBefore = frame.scene().textures().rasterisations();
  for (auto _ : state) {
    Run run;
    const double drawn = run.Draw(frame);
    state.SetIterationTime(drawn);
    seconds += drawn;
    frames += Run::kFrames;
  }
  const double perFrame = seconds / static_cast<double>(std::max<std::int64_t>(frames, 1));
  bench::ReportBudgetShare(state, perFrame, what);  // goal: at most 0.25
  state.counters["frame_ms"] = perFrame * 1e3;
  state.counters["textures"] = static_cast<double>(frame.scene().textures().textureCount());
  // Pictures rasterised from SVG while timing (the warm-up should have made them all).
  state.counters["rasterised"] =
      static_cast<double>(frame.scene().textures().rasterisations() - rasterisedBefore) / static_cast<double>(frames);
  state.counters["layer_redraws"] = static_cast<double>(frame.scene().worldLayerRedraws());
}

using bench::FixedIterations;
using bench::FixedIterationsFromEnvironment;

// The busiest level frame: four dogs walking on their lines among the hazards.
void BM_LevelFrame(benchmark::State& state) {
  const std::string& file = BusiestLevel();
  TimeFixedRun<LevelRun>(state, file.substr(file.find_last_of('/') + 1));
}
BENCHMARK(BM_LevelFrame)->Unit(benchmark::kMillisecond)->UseManualTime()->Apply(FixedIterationsFromEnvironment);

// The game's complete panel fading in over the level just won.
void BM_LevelFrameWithFadingPanel(benchmark::State& state) {
  TimeFixedRun<PanelRun>(state, "level 7 won, complete panel");
}
// A run is a third of a second of drawing: at least six of them, unless the iterations are fixed
// (the library refuses both at once).
void AtLeastSixRuns(benchmark::internal::Benchmark* b) {
  if (FixedIterations() > 0) b->Iterations(FixedIterations());
  else b->MinTime(2);
}
BENCHMARK(BM_LevelFrameWithFadingPanel)->Unit(benchmark::kMillisecond)->UseManualTime()->Apply(AtLeastSixRuns);

// The first frame of a renderer: every picture it shows rasterised from its SVG. Not a per-frame
// cost (it is paid once when a level opens); shown against the budget to size the stall.
void BM_ColdFrame(benchmark::State& state) {
  BusyScene scene;
  double seconds = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    OffscreenRenderer frame(1080, 1920, ArtDirectory());
    frame.Render(scene.host.engine());
    const double run = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.SetIterationTime(run);
    seconds += run;
    if (frame.scene().textures().textureCount() == 0) Refuse("the frame drew no picture");
  }
  if (state.iterations() > 0)
    bench::ReportBudgetShare(state, seconds / static_cast<double>(state.iterations()),
                             "first frame, every picture rasterised");
}
BENCHMARK(BM_ColdFrame)->Unit(benchmark::kMillisecond)->UseManualTime();

// Peak memory once every picture of the art folder is read and rasterised at screen scale: the
// memory the renderer may need, not a share of the frame budget.
void BM_PeakMemoryAfterLoadingAllArt(benchmark::State& state) {
  double peak = 0;
  for (auto _ : state) {
    BusyScene scene;
    OffscreenRenderer frame(1080, 1920, ArtDirectory());
    const std::size_t pictures = frame.pictures().PreloadAll();
    if (pictures == 0) Refuse("no picture under " + ArtDirectory());
    // Every picture as a texture at its natural size on the 1080 x 1920 screen (100 px a unit).
    std::error_code ec;
    for (auto it = std::filesystem::recursive_directory_iterator(ArtDirectory(), ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
      if (it->path().extension() != ".svg") continue;
      const std::string id = std::filesystem::relative(it->path(), ArtDirectory()).replace_extension().generic_string();
      if (auto size = frame.pictures().NaturalSize(id)) frame.scene().textures().Get(id, size->x * 100, size->y * 100);
    }
    const std::size_t bytes = frame.scene().textures().bytes();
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
