// One offscreen frame of a popup built from the UI toolkit, drawn by SDL's software renderer at
// the reference 1080 x 1920: a dimmer, a sliced panel and ribbon, sliced buttons with fitted
// labels and icons, and a clipped scrolling list of 20 rows with texts. Reported as the share of
// the 16.7 ms frame budget.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "platform/headless/HeadlessHost.h"
#include "platform/scene/GameObject.h"
#include "platform/sdl/Offscreen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/GridLayout.h"
#include "platform/ui/Image.h"
#include "platform/ui/ModalDimmer.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"
#include "platform/assets/AssetsDirectory.h"

namespace woffin {
namespace {

constexpr double kBudgetMs = 1000.0 / 60.0;

RectTransform& Place(GameObject& parent, const std::string& name, Vector2 centre, Vector2 size) {
  GameObject& go = GameObject::Create(name, &parent);
  auto& rt = go.AddComponent<RectTransform>();
  rt.SetAnchors({0, 0}, {0, 0});
  rt.SetAnchoredPosition(centre);
  rt.SetSizeDelta(size);
  return rt;
}

Image& Picture(GameObject& parent, const std::string& sprite, Vector2 centre, Vector2 size, SliceBorder border = {}) {
  auto& image = Place(parent, sprite, centre, size).gameObject().AddComponent<Image>();
  image.SetSprite(sprite);
  image.SetColor({1, 1, 1, 1});
  image.SetSliceBorder(border);
  return image;
}

Text& Label(GameObject& parent, const std::string& text, Vector2 centre, Vector2 size) {
  auto& label = Place(parent, "Label", centre, size).gameObject().AddComponent<Text>();
  label.SetText(text);
  label.SetFontSize(60);
  label.SetFit(true, 24);
  label.SetBold(true);
  label.SetOutlineWidth(4);
  label.SetColor({1, 1, 1, 1});
  return label;
}

// Parts of the popup, to see where the time goes.
enum Parts { kDimmer = 1, kFrame = 2, kList = 4, kButtons = 8, kAll = 15 };

void BuildPopup(Engine& engine, int parts) {
  BuildScope scope(engine);
  GameObject& canvas = GameObject::Create("Canvas");
  canvas.AddComponent<Canvas>();
  canvas.AddComponent<RectTransform>();
  GameObject::Create("EventSystem").AddComponent<EventSystem>();
  if (parts & kDimmer) GameObject::Create("Dimmer", &canvas).AddComponent<ModalDimmer>();
  const SliceBorder frame{70, 70, 70, 70}, pill{60, 60, 60, 60};
  if (parts & kFrame) {
    Picture(canvas, "ui/panel", {540, 1000}, {940, 1300}, frame);
    Picture(canvas, "ui/ribbon_gold", {540, 1640}, {760, 150}, {110, 40, 110, 40});
    Label(canvas, "CHOOSE A LEVEL", {540, 1650}, {520, 90});
    Picture(canvas, "ui/close", {960, 1610}, {110, 110});
  }
  if (parts & kList) {
  RectTransform& viewport = Place(canvas, "List", {540, 1060}, {800, 900});
  viewport.gameObject().AddComponent<Image>().SetColor({1, 1, 1, 0});
  auto& list = viewport.gameObject().AddComponent<ScrollView>();
  GameObject& content = GameObject::Create("Content", &viewport.gameObject());
  auto& contentRect = content.AddComponent<RectTransform>();
  auto& grid = content.AddComponent<GridLayout>();
  grid.columns = 1;
  grid.cellSize = {760, 130};
  grid.spacing = {0, 14};
  for (int i = 0; i < 20; ++i) {
    GameObject& row = GameObject::Create("Row" + std::to_string(i), &content);
    row.AddComponent<RectTransform>();
    auto& image = row.AddComponent<Image>();
    image.SetSprite("ui/panel_inner");
    image.SetColor({1, 1, 1, 1});
    image.SetSliceBorder({40, 40, 40, 40});
    GameObject& name = GameObject::Create("Name", &row);
    name.AddComponent<RectTransform>().Stretch();
    auto& text = name.AddComponent<Text>();
    text.SetText("Player " + std::to_string(i + 1) + "   " + std::to_string(5000 - i * 173));
    text.SetFontSize(48);
    text.SetColor({0.23f, 0.16f, 0.18f, 1});
  }
  grid.Rebuild();
  list.SetContent(&contentRect);
  }
  for (int i = 0; i < 3 && (parts & kButtons); ++i) {
    const float y = 470 - 150.0f * static_cast<float>(i);
    Picture(canvas, i == 0 ? "ui/button_green" : i == 1 ? "ui/button_orange" : "ui/button_blue", {540, y}, {600, 130}, pill);
    Picture(canvas, i == 0 ? "ui/icon_play" : i == 1 ? "ui/icon_skip" : "ui/icon_home", {320, y + 5}, {80, 80});
    Label(canvas, i == 0 ? "PLAY" : i == 1 ? "SKIP THIS LEVEL" : "HOME", {580, y + 5}, {380, 100});
  }
}

void BM_UiPopupFrame(benchmark::State& state) {
  HeadlessHost host;
  BuildPopup(host.engine(), static_cast<int>(state.range(0)));
  host.Step();
  OffscreenRenderer frame(1080, 1920, AssetsDirectory() + "/art");
  frame.Render(host.engine());  // rasterise and lay out once
  double totalMs = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    frame.Render(host.engine());
    totalMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  }
  state.counters["budget_share"] = totalMs / static_cast<double>(state.iterations()) / kBudgetMs;
}
// Everything, then each part alone: dimmer, frame and title, list, buttons.
BENCHMARK(BM_UiPopupFrame)->Arg(kAll)->Arg(kDimmer)->Arg(kFrame)->Arg(kList)->Arg(kButtons)->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace woffin
