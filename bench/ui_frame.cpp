// Offscreen frames of the game's screens drawn by SDL's software renderer at the reference
// 1080 x 1920, as the share of the 16.7 ms frame budget: the level-select popup (its dim, framed
// panel and ribbon, a page of 30 level tiles with numbers, locks and stars, its buttons) over the
// main menu, opened as a player opens it, by a tap on the menu's Levels button; and the main menu
// alone, the frame under the popup. Both are the game's scene on the demonstration record, as
// `woffin --screen menu` builds it. The game's own frame runs between the draws, untimed.
#include <benchmark/benchmark.h>

#include <chrono>
#include <sstream>
#include <string>

#include "FrameBudget.h"
#include "platform/assets/AssetsDirectory.h"
#include "platform/headless/HeadlessHost.h"
#include "platform/headless/ScriptDriver.h"
#include "platform/sdl/Offscreen.h"
#include "platform/sdl/Pictures.h"
#include "drivers/ScreenGallery.h"
#include "ui/ZoomOutInPopup.h"

namespace woffin {
namespace {

void TimeMenuFrames(benchmark::State& state, bool openLevelSelect) {
  PreparedScreen screen;  // outlives the host: the record and the levels the scene plays
  HeadlessHost host;
  host.engine().SetScreenSize(1080, 1920);
  std::string error;
  if (!PrepareScreen(host, "menu", screen, error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  if (openLevelSelect) {
    std::ostringstream out;
    ScriptDriver player(host, out);
    bool opened = player.RunLine("tap GameScene/Screens/MainMenu/Buttons/Levels", error);
    host.StepSeconds(ZoomOutInPopup::kDuration + 0.1);  // the popup grown in
    opened = opened && player.RunLine("expect GameScene/Screens/SelectLevel shown", error);
    if (!opened) {
      state.SkipWithError(("the level select does not open: " + error).c_str());
      return;
    }
  }
  OffscreenRenderer frame(1080, 1920, AssetsDirectory() + "/art");
  frame.Render(host.engine());  // rasterise and lay out once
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
  if (state.iterations() > 0)
    bench::ReportBudgetShare(state, seconds / static_cast<double>(state.iterations()),
                             openLevelSelect ? "level select over the menu" : "main menu");
}

void BM_UiPopupFrame(benchmark::State& state) { TimeMenuFrames(state, true); }
BENCHMARK(BM_UiPopupFrame)->Unit(benchmark::kMillisecond)->UseManualTime()->Apply(bench::FixedIterationsFromEnvironment);

void BM_UiMenuFrame(benchmark::State& state) { TimeMenuFrames(state, false); }
BENCHMARK(BM_UiMenuFrame)->Unit(benchmark::kMillisecond)->UseManualTime()->Apply(bench::FixedIterationsFromEnvironment);

}  // namespace
}  // namespace woffin
