// Offscreen frames of the busiest shipped level, drawn by SDL's software renderer at the
// reference 1080 x 1920: the renderer's share of the 16.7 ms frame budget (goal: at most 25 %).
//
// Every iteration draws the same fixed run of frames: a fresh copy of the level with every hint
// line drawn, from half a second into the walk, one frame of game time apart. So the figure does
// not depend on how many iterations the library picks (a long run would otherwise time a level
// that has ended). Only the drawing is timed; the game's own frames run between the draws.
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

#include "gameplay/Level.h"
#include "platform/headless/HeadlessHost.h"
#include "platform/render/SkeletonAnimation.h"
#include "platform/scene/GameObject.h"
#include "platform/sdl/Offscreen.h"
#include "platform/sdl/Pictures.h"
#include "platform/sdl/SceneRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "drivers/LevelScreenshot.h"
#include "level_file/LevelCatalogue.h"
#include "platform/assets/AssetsDirectory.h"

namespace woffin {
namespace {

constexpr double kBudgetMs = 1000.0 / 60.0;
constexpr int kFramesPerRun = 30;    // half a second of walking
constexpr double kWalkStart = 0.5;   // game seconds after the last line before the first frame
constexpr int kFlyingCoins = 6;

[[noreturn]] void Refuse(const std::string& why) {
  std::fprintf(stderr, "bench_render_frame: %s; refusing to time an empty scene\n", why.c_str());
  std::exit(1);
}

std::string ArtDirectory() { return AssetsDirectory() + "/art"; }

// The level with the most walking dogs, then the most scene objects once built.
const std::string& BusiestLevel() {
  static const std::string busiest = [] {
    std::string error, best;
    std::pair<std::size_t, std::size_t> most{0, 0};
    const auto catalogue = ReadLevelCatalogue(AssetsDirectory() + "/levels/catalogue.json", error);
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

// A full-screen panel of the level's end, built from the UI widgets: a dimmer, a framed panel,
// a ribbon, a title and a reward text, and coins flying to the counter. Fade() fades it in over
// the run's frames and moves the coins, as the complete panel does after a win.
class FadingPanel {
 public:
  explicit FadingPanel(Engine& engine) {
    BuildScope scope(engine);
    GameObject& root = GameObject::Create("CompletePanel");
    root.AddComponent<Canvas>().SetSortingOrder(10);
    Stretch(root.AddComponent<RectTransform>());
    group_ = &root.AddComponent<CanvasGroup>();
    auto dimmer = Widget<Image>(root, "Dimmer", {}, {});
    Stretch(dimmer.rt);
    dimmer.widget.SetColor({0, 0, 0, 0.6f});
    Widget<Image>(root, "Panel", {0, 40}, {880, 1140}).widget.SetColor({0.98f, 0.92f, 0.78f, 1});
    for (const auto& [at, size] : {std::pair<Vector2, Vector2>{{0, 620}, {920, 20}}, {{0, -540}, {920, 20}},
                                   {{-450, 40}, {20, 1180}}, {{450, 40}, {20, 1180}}})
      Widget<Image>(root, "Frame", at, size).widget.SetColor({0.36f, 0.22f, 0.16f, 1});
    Widget<Image>(root, "Ribbon", {0, 560}, {1000, 180}).widget.SetColor({0.86f, 0.27f, 0.24f, 1});
    Label(root, "Title", {0, 560}, "LEVEL COMPLETE", 88);
    Label(root, "Reward", {0, 120}, "+30", 140);
    Widget<Image>(root, "Dog", {0, -200}, {360, 360}).widget.SetSprite("dogs/male_0/preview");
    for (int i = 0; i < kFlyingCoins; ++i) {
      auto coin = Widget<Image>(root, "Coin" + std::to_string(i), {}, {96, 96});
      coin.widget.SetSprite("props/coin_sparkle");
      coins_.push_back(&coin.rt);
    }
  }

  // Frame i of n: the panel's alpha and the coins' places on their way to the counter.
  void Fade(int i, int n) {
    const float t = static_cast<float>(i + 1) / static_cast<float>(n);
    group_->SetAlpha(t);
    for (std::size_t k = 0; k < coins_.size(); ++k) {
      const float u = std::clamp(t * 1.4f - static_cast<float>(k) * 0.08f, 0.0f, 1.0f);
      const float fromX = -200.0f + 80.0f * static_cast<float>(k), fromY = 120;
      coins_[k]->SetAnchoredPosition({fromX + (380 - fromX) * u, fromY + (860 - fromY) * u});
    }
  }

 private:
  template <typename W>
  struct Built {
    RectTransform& rt;
    W& widget;
  };
  static RectTransform& Stretch(RectTransform& rt) {
    rt.SetAnchors({0, 0}, {1, 1});
    rt.SetSizeDelta({0, 0});
    return rt;
  }
  template <typename W>
  static Built<W> Widget(GameObject& parent, const std::string& name, Vector2 at, Vector2 size) {
    GameObject& go = GameObject::Create(name, &parent);
    auto& rt = go.AddComponent<RectTransform>();
    rt.SetAnchoredPosition(at);
    rt.SetSizeDelta(size);
    return {rt, go.AddComponent<W>()};
  }
  static void Label(GameObject& parent, const std::string& name, Vector2 at, const std::string& text, float size) {
    Text& label = Widget<Text>(parent, name, at, {1000, size * 1.4f}).widget;
    label.SetText(text);
    label.SetFontSize(size);
    label.SetBold(true);
    label.SetColor({1, 1, 1, 1});
    label.SetOutlineWidth(6);
  }

  CanvasGroup* group_ = nullptr;
  std::vector<RectTransform*> coins_;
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

// Times kFramesPerRun frames per iteration, each on a fresh copy of the level, and reports the
// mean drawing time of one frame.
void TimeFixedRun(benchmark::State& state, bool withPanel) {
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  OffscreenRenderer frame(1080, 1920, ArtDirectory());
  if (!frame.ok()) Refuse("the offscreen renderer cannot be made");
  // WOFFIN_RENDER_PLAIN=1 draws every renderer every frame and dogs part by part, to compare.
  if (const char* plain = std::getenv("WOFFIN_RENDER_PLAIN"); plain && std::string(plain) == "1") {
    frame.scene().SetWorldLayerEnabled(false);
    frame.scene().SetPoseRastersEnabled(false);
  }
  {
    BusyScene warm;  // rasterise what the frames show once, as the game does
    if (withPanel) FadingPanel(warm.host.engine()).Fade(0, 1);
    frame.Render(warm.host.engine());
    RequireArtDrawn(frame, warm.host.engine());
  }
  double seconds = 0;
  std::int64_t frames = 0;
  const std::size_t rasterisedBefore = frame.scene().textures().rasterisations();
  for (auto _ : state) {
    BusyScene scene;
    std::unique_ptr<FadingPanel> panel;
    if (withPanel) panel = std::make_unique<FadingPanel>(scene.host.engine());
    double run = 0;
    for (int i = 0; i < kFramesPerRun; ++i) {
      scene.host.Step();  // the game's own frame, outside the measured drawing
      if (panel) panel->Fade(i, kFramesPerRun);
      const auto start = std::chrono::steady_clock::now();
      frame.Render(scene.host.engine());
      run += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    state.SetIterationTime(run);
    seconds += run;
    frames += kFramesPerRun;
  }
  const double ms = seconds * 1e3 / static_cast<double>(std::max<std::int64_t>(frames, 1));
  const std::string& file = BusiestLevel();
  char share[48];
  std::snprintf(share, sizeof share, ": %.3g %% of the frame budget", ms / kBudgetMs * 100);
  state.SetLabel(file.substr(file.find_last_of('/') + 1) + (withPanel ? " + fading panel" : "") + share);
  state.counters["frame_ms"] = ms;
  state.counters["of_budget"] = ms / kBudgetMs;  // goal: at most 0.25
  state.counters["textures"] = static_cast<double>(frame.scene().textures().textureCount());
  // Pictures rasterised from SVG while timing (the warm-up should have made them all).
  state.counters["rasterised"] =
      static_cast<double>(frame.scene().textures().rasterisations() - rasterisedBefore) / static_cast<double>(frames);
  state.counters["layer_redraws"] = static_cast<double>(frame.scene().worldLayerRedraws());
}

// WOFFIN_BENCH_ITERATIONS=N runs the frame benchmarks for exactly N iterations, in one run, so
// that instruction counts under a profiler (valgrind --tool=callgrind) compare between builds and
// between N and N + 1 iterations give the cost of warm frames alone.
void FixedIterationsFromEnvironment(benchmark::internal::Benchmark* b) {
  if (const char* n = std::getenv("WOFFIN_BENCH_ITERATIONS"); n != nullptr && std::atoi(n) > 0) b->Iterations(std::atoi(n));
}

// The busiest level frame: four dogs walking on their lines among the hazards.
void BM_LevelFrame(benchmark::State& state) { TimeFixedRun(state, false); }
BENCHMARK(BM_LevelFrame)->Unit(benchmark::kMillisecond)->UseManualTime()->Apply(FixedIterationsFromEnvironment);

// The same frames with the level's end panel fading in over them, coins flying.
void BM_LevelFrameWithFadingPanel(benchmark::State& state) { TimeFixedRun(state, true); }
BENCHMARK(BM_LevelFrameWithFadingPanel)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Apply(FixedIterationsFromEnvironment);

// The first frame of a renderer: every picture it shows rasterised from its SVG. Not a per-frame
// cost (it is paid once when a level opens); shown against the budget to size the stall.
void BM_ColdFrame(benchmark::State& state) {
  BusyScene scene;
  double ms = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    OffscreenRenderer frame(1080, 1920, ArtDirectory());
    frame.Render(scene.host.engine());
    const double run = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.SetIterationTime(run);
    ms = run * 1e3;
    if (frame.scene().textures().textureCount() == 0) Refuse("the frame drew no picture");
  }
  state.SetLabel("first frame: every picture rasterised");
  state.counters["of_budget"] = ms / kBudgetMs;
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
