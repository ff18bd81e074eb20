// Offscreen frames of the lucky wheel turning over the main menu, drawn by SDL's software
// renderer at the reference 1080 x 1920, as the share of the 16.7 ms frame budget: the popup's
// dim and frame, the turning wheel with its eight segments' icons and values, the rim, the cap,
// the pointer and the buttons. The game's scene on the demonstration record, as
// `woffin --screen spin-turning` builds it; every frame of the 4.8 s turn is drawn, and a new
// free spin starts whenever one ends. The game's own frame runs between the draws, untimed.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "FrameBudget.h"
#include "GalleryScreen.h"
#include "drivers/ScreenGallery.h"
#include "platform/assets/AssetsDirectory.h"
#include "platform/headless/HeadlessHost.h"
#include "platform/sdl/Offscreen.h"
#include "platform/sdl/SceneRenderer.h"
#include "platform/sdl/Pictures.h"
#include "player_data/PlayerDataManager.h"
#include "rewards/PopupSpin.h"

namespace woffin {
namespace {

void BM_SpinWheelFrame(benchmark::State& state) {
  PreparedScreen screen;  // outlives the host: the record and the levels the scene plays
  HeadlessHost host;
  if (!bench::PrepareScreenOrSkip(state, host, "spin-turning", screen)) return;
  PopupSpin& spin = *screen.scene.screens.spin;
  OffscreenRenderer frame(1080, 1920, AssetsDirectory() + "/art");
  frame.Render(host.engine());  // rasterise and lay out once
  // The hidden panels and popups prepared, as behind the game's first level: the frames timed
  // are the wheel's own.
  for (int i = 0; i < 600 && !frame.scene().hiddenUiPrepared(); ++i) {
    host.Step();
    frame.Render(host.engine());
  }
  // A new free spin whenever the last has stopped: the preparation may outlast a turn on a
  // loaded machine.
  const auto keepTurning = [&spin] {
    if (spin.spinning) return;
    spin.popupTakeReward->SetActive(false);
    PlayerDataManager::Instance()._playerData.spinCount = 1;
    spin.FreeSpin();
  };
  keepTurning();
  if (!frame.ok() || !frame.pictures().problems().empty() || !spin.spinning) {
    state.SkipWithError("the art cannot be drawn, or the wheel does not turn");
    return;
  }
  double seconds = 0;
  for (auto _ : state) {
    host.Step();
    keepTurning();
    const auto start = std::chrono::steady_clock::now();
    frame.Render(host.engine());
    const double drawn = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.SetIterationTime(drawn);
    seconds += drawn;
  }
  if (state.iterations() > 0)
    bench::ReportBudgetShare(state, seconds / static_cast<double>(state.iterations()), "wheel turning over the menu");
}
BENCHMARK(BM_SpinWheelFrame)->Unit(benchmark::kMillisecond)->UseManualTime()->Apply(bench::FixedIterationsFromEnvironment);

}  // namespace
}  // namespace woffin
