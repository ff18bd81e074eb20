// Every frame of a 20-level campaign drawn offscreen at 1080 x 1920 by the software renderer, as
// a player on a device would see it: the loading screen from its first frame, then the game
// scene that its bar loads, played through the real level sequence and screens
// (drivers/HeadlessCampaign: hint paths drawn, the panels' buttons tapped). A frame is the
// game's own frame and its drawing (the time from the end of one drawn frame to the end of the
// next); the figures are the worst frame after the loading screen (goal: within the 16.7 ms
// budget, "of_budget" at most 1) and the median, and the same for the loading screen itself
// (whose first frame is the renderer's first: its background rasterised).
// "rasterised_after_loading" counts the pictures the art cache rasterised after the loading
// screen: each is a stall of about a millisecond in the frame that first draws it.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "CampaignGame.h"
#include "FrameBudget.h"
#include "drivers/HeadlessCampaign.h"
#include "platform/log/Log.h"
#include "platform/sdl/Offscreen.h"
#include "platform/sdl/Pictures.h"
#include "platform/sdl/SceneRenderer.h"
#include "scenes/ui/PlayScene.h"

namespace woffin {
namespace {

constexpr int kCampaignLevels = 20;

// Draws every frame of the engine at the end of its frame, and times the frames.
class DrawnFrames : public FrameSystem {
 public:
  explicit DrawnFrames(Engine& engine) : engine_(engine), frame_(1080, 1920, AssetsDirectory() + "/art") {}

  void Step(float, float) override {
    const bool loading = engine_.FindRoot(kGameSceneRoot) == nullptr;
    const auto drawStart = std::chrono::steady_clock::now();
    frame_.Render(engine_);
    const auto now = std::chrono::steady_clock::now();
    // The very first frame counts its drawing alone: the game's frame before it is its start.
    (loading ? loadingFrames : gameFrames).push_back(std::chrono::duration<double>(now - (started_ ? last_ : drawStart)).count());
    if (loading) rasterisedWhileLoading = frame_.scene().textures().rasterisations();
    started_ = true;
    last_ = now;
  }
  OffscreenRenderer& frame() { return frame_; }

  std::vector<double> loadingFrames, gameFrames;
  std::size_t rasterisedWhileLoading = 0;

 private:
  Engine& engine_;
  OffscreenRenderer frame_;
  bool started_ = false;
  std::chrono::steady_clock::time_point last_;
};

double Median(std::vector<double> frames) {
  if (frames.empty()) return 0;
  std::nth_element(frames.begin(), frames.begin() + static_cast<std::ptrdiff_t>(frames.size() / 2), frames.end());
  return frames[frames.size() / 2];
}
double Worst(const std::vector<double>& frames) {
  return frames.empty() ? 0 : *std::max_element(frames.begin(), frames.end());
}

void BM_CampaignFramesAfterLoading(benchmark::State& state) {
  Log::SetMinimumLevel(LogLevel::Error);
  for (auto _ : state) {
    bench::Game game(/*throughLoadingScreen=*/true);
    Engine& engine = game.host->engine();
    DrawnFrames drawn(engine);
    if (!drawn.frame().ok()) {
      state.SkipWithError("no offscreen renderer");
      return;
    }
    engine.AddSystem(FramePhase::Render, &drawn);
    // The loading screen until its bar has loaded the game scene.
    for (int i = 0; i < 60 * 30 && engine.FindRoot(kGameSceneRoot) == nullptr; ++i) game.host->Step();
    std::ostringstream out;
    CampaignSettings settings;
    settings.levels = kCampaignLevels;
    const CampaignResult result = RunCampaign(*game.host, settings, out);
    engine.RemoveSystem(&drawn);
    if (result.lost != 0 || drawn.gameFrames.empty()) {
      state.SkipWithError(("the campaign did not play through:\n" + out.str()).c_str());
      return;
    }
    if (!drawn.frame().pictures().problems().empty()) {
      state.SkipWithError("the art cannot be drawn");
      return;
    }
    const double worst = Worst(drawn.gameFrames);
    state.SetIterationTime(worst);
    bench::ReportBudgetShare(state, worst, "worst frame after the loading screen");
    state.counters["median_ms"] = Median(drawn.gameFrames) * 1e3;
    state.counters["frames"] = static_cast<double>(drawn.gameFrames.size());
    state.counters["over_budget"] = static_cast<double>(
        std::count_if(drawn.gameFrames.begin(), drawn.gameFrames.end(), [](double s) { return s > bench::kFrameBudgetSeconds; }));
    state.counters["loading_worst_ms"] = Worst(drawn.loadingFrames) * 1e3;
    state.counters["loading_median_ms"] = Median(drawn.loadingFrames) * 1e3;
    state.counters["rasterised_after_loading"] = static_cast<double>(
        drawn.frame().scene().textures().rasterisations() - drawn.rasterisedWhileLoading);
  }
}
BENCHMARK(BM_CampaignFramesAfterLoading)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

}  // namespace
}  // namespace woffin
