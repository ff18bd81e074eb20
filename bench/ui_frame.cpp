// Offscreen frames of the game's screens drawn by SDL's software renderer at the reference
// 1080 x 1920, as the share of the 16.7 ms frame budget: the level-select popup (its dim, framed
// panel and ribbon, a page of 30 level tiles with numbers, locks and stars, its buttons) over the
// main menu, opened as a player opens it, by a tap on the menu's Levels button; and the main menu
// alone, the frame under the popup. Both are the game's scene on the demonstration record, as
// `woffin --screen menu` builds it. And a frame of every popup and panel of the screen gallery
// (`woffin --screen NAME`, drivers/ScreenGallery.h), each built by the game's own builders and
// stepped to the moment of its picture. The game's own frame runs between the draws, untimed.
#include <benchmark/benchmark.h>

#include <chrono>
#include <sstream>
#include <string>

#include "FrameBudget.h"
#include "GalleryScreen.h"
#include "platform/assets/AssetsDirectory.h"
#include "platform/headless/HeadlessHost.h"
#include "platform/headless/ScriptDriver.h"
#include "platform/sdl/Offscreen.h"
#include "platform/sdl/Pictures.h"
#include "platform/sdl/SceneRenderer.h"
#include "drivers/ScreenGallery.h"
#include "ui/ZoomOutInPopup.h"

namespace woffin {
namespace {

// Draws frames of the host's scene at 1080 x 1920 and reports their mean as the share of the
// budget, under `what`; only the drawing is timed, the game's own frame runs between the draws.
void TimeFrames(benchmark::State& state, HeadlessHost& host, const std::string& what) {
  OffscreenRenderer frame(1080, 1920, AssetsDirectory() + "/art");
  // Rasterise and lay out once, and let the renderer prepare the popups not shown (in the game
  // it does that in the first frames after loading).
  frame.Render(host.engine());
  for (int i = 0; i < 600 && !frame.scene().hiddenUiPrepared(); ++i) frame.Render(host.engine());
  if (!frame.ok() || !frame.pictures().problems().empty()) {
    state.SkipWithError("the art cannot be drawn");
    return;
  }
  double seconds = 0;
  for (auto _ : state) {
    host.Step();
    const auto start = std::chrono::steady_clock::now();
    frame.Render(host.engine());
    const double drawn = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.SetIterationTime(drawn);
    seconds += drawn;
  }
  if (state.iterations() > 0) bench::ReportBudgetShare(state, seconds / static_cast<double>(state.iterations()), what);
}

void TimeMenuFrames(benchmark::State& state, bool openLevelSelect) {
  PreparedScreen screen;  // outlives the host: the record and the levels the scene plays
  HeadlessHost host;
  if (!bench::PrepareScreenOrSkip(state, host, "menu", screen)) return;
  if (openLevelSelect) {
    std::ostringstream out;
    ScriptDriver player(host, out);
    std::string error;
    bool opened = player.RunLine("tap GameScene/Screens/MainMenu/Buttons/Levels", error);
    host.StepSeconds(ZoomOutInPopup::kDuration + 0.1);  // the popup grown in
    opened = opened && player.RunLine("expect GameScene/Screens/SelectLevel shown", error);
    if (!opened) {
      state.SkipWithError(("the level select does not open: " + error).c_str());
      return;
    }
  }
  TimeFrames(state, host, openLevelSelect ? "level select over the menu" : "main menu");
}

// A frame of one screen of the gallery (`woffin --screen NAME`), at the moment its picture shows.
void TimeGalleryFrames(benchmark::State& state, const std::string& name) {
  PreparedScreen screen;
  HeadlessHost host;
  if (!bench::PrepareScreenOrSkip(state, host, name, screen)) return;
  TimeFrames(state, host, name);
}

// Every popup and panel of the gallery: the screens but the loading screen, the level and the
// menu, which the other frame benchmarks time.
const bool kGalleryRegistered = [] {
  for (const std::string& name : ScreenNames()) {
    if (name == "loading" || name == "level" || name == "menu") continue;
    benchmark::RegisterBenchmark(("BM_GalleryFrame/" + name).c_str(),
                                 [name](benchmark::State& state) { TimeGalleryFrames(state, name); })
        ->Unit(benchmark::kMillisecond)
        ->UseManualTime()
        ->Apply(bench::FixedIterationsFromEnvironment);
  }
  return true;
}();

void BM_UiPopupFrame(benchmark::State& state) { TimeMenuFrames(state, true); }
BENCHMARK(BM_UiPopupFrame)->Unit(benchmark::kMillisecond)->UseManualTime()->Apply(bench::FixedIterationsFromEnvironment);

void BM_UiMenuFrame(benchmark::State& state) { TimeMenuFrames(state, false); }
BENCHMARK(BM_UiMenuFrame)->Unit(benchmark::kMillisecond)->UseManualTime()->Apply(bench::FixedIterationsFromEnvironment);

}  // namespace
}  // namespace woffin
