// Offscreen frames of the shop open over the main menu while its list of dogs is flung, drawn by
// SDL's software renderer at the reference 1080 x 1920, as the share of the 16.7 ms frame budget:
// the backdrop, the top bar, the frame with its tabs, and the scrolling list of cards (each a
// plate, a dog's picture, its home mark and its buttons or in-use mark) clipped to the list's
// viewport, moving every frame. The game's scene on the demonstration record, as
// `woffin --screen shop` builds it; a finger flings the list, down then up, whenever the last
// fling has slowed down. The game's frames, the flings included, run between the draws, untimed.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <string>

#include "FrameBudget.h"
#include "GalleryScreen.h"
#include "drivers/ScreenGallery.h"
#include "platform/assets/AssetsDirectory.h"
#include "platform/headless/HeadlessHost.h"
#include "platform/sdl/Offscreen.h"
#include "platform/sdl/Pictures.h"
#include "platform/sdl/SceneRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ScrollView.h"
#include "ui/ShopPanel.h"

namespace woffin {
namespace {

constexpr int kWidth = bench::kScreenWidth;
constexpr int kHeight = bench::kScreenHeight;
// Below this speed (canvas units a second) the list is flung again.
constexpr float kSlow = 300;

// A finger's fling across the list's middle: down in four frames, `rise` canvas units up (a
// negative rise pulls it down), released while still moving.
void Fling(HeadlessHost& host, float rise) {
  auto at = [](float y) { return Canvas::CanvasToScreen({540, y}, kWidth, kHeight); };
  constexpr float kFrom = 760;
  host.pointer().Press(at(kFrom - rise / 2));
  host.Step();
  for (int i = 1; i <= 4; ++i) {
    host.pointer().MoveTo(at(kFrom - rise / 2 + rise * static_cast<float>(i) / 4));
    host.Step();
  }
  host.pointer().Release(at(kFrom + rise / 2));
}

void BM_ShopListFlungFrame(benchmark::State& state) {
  PreparedScreen screen;  // outlives the host: the record and the levels the scene plays
  HeadlessHost host;
  if (!bench::PrepareScreenOrSkip(state, host, "shop", screen)) return;
  ShopPanel& shop = *screen.scene.screens.shop;
  GameObject* listObject = shop.gameObject().Find("Frame/Dogs/List");
  ScrollView* list = listObject != nullptr ? listObject->GetComponent<ScrollView>() : nullptr;
  OffscreenRenderer frame(kWidth, kHeight, AssetsDirectory() + "/art");
  frame.Render(host.engine());  // rasterise and lay out once
  // The hidden panels and popups prepared, as behind the game's first level: the frames timed
  // are the shop's own.
  for (int i = 0; i < 600 && !frame.scene().hiddenUiPrepared(); ++i) {
    host.Step();
    frame.Render(host.engine());
  }
  if (list == nullptr || !frame.ok() || !frame.pictures().problems().empty() || list->maxOffset() <= 0) {
    state.SkipWithError("the art cannot be drawn, or the shop has no list to fling");
    return;
  }
  double seconds = 0;
  int moving = 0;  // timed frames in which the list moved
  float rise = 900;  // the first fling shows the dogs further down
  for (auto _ : state) {
    const float before = list->offset();
    host.Step();
    if (std::abs(list->velocity()) < kSlow) {
      if (list->offset() >= list->maxOffset() * 0.9f) rise = -900;
      if (list->offset() <= list->maxOffset() * 0.1f) rise = 900;
      Fling(host, rise);
      host.Step();
    }
    const auto start = std::chrono::steady_clock::now();
    frame.Render(host.engine());
    if (list->offset() != before) ++moving;
    const double drawn = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.SetIterationTime(drawn);
    seconds += drawn;
  }
  // The share of the frames drawn with the list on the move (the flings' own frames count too).
  if (state.iterations() > 0) state.counters["moving"] = static_cast<double>(moving) / static_cast<double>(state.iterations());
  if (state.iterations() > 0)
    bench::ReportBudgetShare(state, seconds / static_cast<double>(state.iterations()), "shop list flung over the menu");
}
BENCHMARK(BM_ShopListFlungFrame)->Unit(benchmark::kMillisecond)->UseManualTime()->Apply(bench::FixedIterationsFromEnvironment);

}  // namespace
}  // namespace woffin
