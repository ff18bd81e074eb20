// The UI art drawn by the real renderer: every picture of the sheet shows at its cell on a
// 540 x 960 window, touch-sized; sliced frames keep their corners at any size; texts fitted with
// the real fonts stay inside their rectangles, the longest label included. With WOFFIN_UI_SHEET
// set to a file name, the sheet is also written there as a PNG to look at.

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "DesktopFixture.h"
#include "platform/sdl/FontChain.h"
#include "platform/sdl/FontMeasure.h"
#include "platform/sdl/Offscreen.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextLayout.h"

namespace woffin {
namespace {

using desktop_test::ArtDir;
using desktop_test::ColourDistance;

constexpr Color kBoard{0.30f, 0.55f, 0.62f, 1};  // the sheet's backdrop, unlike every picture's edge

struct Sheet {
  HeadlessHost host;
  GameObject* canvas = nullptr;

  Sheet() {
    desktop_test::UseDummyDrivers();
    BuildScope scope(host.engine());
    canvas = &GameObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    canvas->AddComponent<RectTransform>();
    GameObject& board = GameObject::Create("Board", canvas);
    board.AddComponent<RectTransform>().Stretch();
    board.AddComponent<Image>().SetColor(kBoard);
  }
  // A picture centred at a canvas point (origin bottom-left).
  Image& Picture(const std::string& sprite, Vector2 centre, Vector2 size) {
    BuildScope scope(host.engine());
    GameObject& go = GameObject::Create(sprite, canvas);
    auto& rt = go.AddComponent<RectTransform>();
    rt.SetAnchors({0, 0}, {0, 0});
    rt.SetAnchoredPosition(centre);
    rt.SetSizeDelta(size);
    auto& image = go.AddComponent<Image>();
    image.SetSprite(sprite);
    image.SetColor({1, 1, 1, 1});
    image.SetPreserveAspect(true);
    return image;
  }
  Text& Label(const std::string& text, Vector2 centre, Vector2 size, float fontSize, float minSize) {
    BuildScope scope(host.engine());
    GameObject& go = GameObject::Create("Label", canvas);
    auto& rt = go.AddComponent<RectTransform>();
    rt.SetAnchors({0, 0}, {0, 0});
    rt.SetAnchoredPosition(centre);
    rt.SetSizeDelta(size);
    auto& t = go.AddComponent<Text>();
    t.SetText(text);
    t.SetFontSize(fontSize);
    t.SetFit(true, minSize);
    t.SetBold(true);
    t.SetColor({1, 1, 1, 1});
    t.SetOutlineWidth(4);
    return t;
  }
};

std::map<std::string, SliceBorder> Slices() {
  std::ifstream in(ArtDir() + "/ui/slices.json");
  const auto json = nlohmann::json::parse(in);
  std::map<std::string, SliceBorder> out;
  for (const auto& [id, b] : json.items())
    out[id] = {b.at("left").get<float>(), b.at("bottom").get<float>(), b.at("right").get<float>(), b.at("top").get<float>()};
  return out;
}

// How many pixels of a canvas rectangle differ from the backdrop, on a frame of `scale` pixels
// per canvas unit.
int PaintedPixels(const OffscreenRenderer& frame, float scale, Vector2 centre, Vector2 size) {
  int painted = 0;
  const int x0 = static_cast<int>((centre.x - size.x / 2) * scale), x1 = static_cast<int>((centre.x + size.x / 2) * scale);
  const int y0 = static_cast<int>(frame.height() - (centre.y + size.y / 2) * scale);
  const int y1 = static_cast<int>(frame.height() - (centre.y - size.y / 2) * scale);
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x)
      if (ColourDistance(frame.PixelAt(x, y), kBoard) > 0.1f) ++painted;
  return painted;
}

TEST(UiArt, EveryPictureOfTheSheetShowsAtTouchSize) {
  std::vector<std::string> ids;
  for (const auto& entry : std::filesystem::directory_iterator(ArtDir() + "/ui"))
    if (entry.path().extension() == ".svg") ids.push_back("ui/" + entry.path().stem().string());
  std::sort(ids.begin(), ids.end());
  ASSERT_GE(ids.size(), 30u);
  Sheet sheet;
  // Six columns of 180 x 180 cells from the top; pictures fill 140 x 140 of their cell.
  std::vector<Vector2> centres;
  for (std::size_t i = 0; i < ids.size(); ++i) {
    const Vector2 centre{90.0f + 180.0f * static_cast<float>(i % 6), 1920 - 90.0f - 180.0f * static_cast<float>(i / 6)};
    sheet.Picture(ids[i], centre, {140, 140});
    centres.push_back(centre);
  }
  OffscreenRenderer frame(540, 960, ArtDir());
  ASSERT_TRUE(frame.ok());
  frame.Render(sheet.host.engine());
  for (std::size_t i = 0; i < ids.size(); ++i) {
    // At 540 x 960 a 140-unit cell is 70 pixels: each picture must cover a good part of it.
    EXPECT_GT(PaintedPixels(frame, 0.5f, centres[i], {140, 140}), 400) << ids[i] << " does not show";
  }
  if (const char* file = std::getenv("WOFFIN_UI_SHEET")) {
    OffscreenRenderer big(1080, 1920, ArtDir());
    big.Render(sheet.host.engine());
    EXPECT_TRUE(big.SavePng(file));
    // A popup put together from the parts, at the window's size, to judge them together.
    const auto slices = Slices();
    Sheet popup;
    auto sliced = [&](const std::string& id, Vector2 centre, Vector2 size) {
      Image& image = popup.Picture(id, centre, size);
      image.SetPreserveAspect(false);
      image.SetSliceBorder(slices.at(id));
      return &image;
    };
    sliced("ui/panel", {540, 1000}, {900, 1000});
    sliced("ui/ribbon_red", {540, 1480}, {760, 150});
    popup.Label("LEVEL FAILED", {540, 1490}, {520, 90}, 64, 30);
    popup.Picture("ui/close", {940, 1450}, {110, 110});
    popup.Picture("ui/mascot_dog", {540, 1180}, {300, 260});
    sliced("ui/button_green", {540, 880}, {560, 150});
    popup.Picture("ui/icon_retry", {360, 890}, {90, 90});
    popup.Label("RETRY", {580, 890}, {360, 100}, 64, 30);
    sliced("ui/button_orange", {540, 700}, {560, 150});
    popup.Picture("ui/icon_skip", {360, 710}, {90, 90});
    popup.Label("SKIP LEVEL", {580, 710}, {360, 100}, 64, 30);
    popup.Picture("ui/round_blue", {380, 540}, {140, 140});
    popup.Picture("ui/icon_home", {380, 550}, {80, 80});
    popup.Picture("ui/round_green", {700, 540}, {140, 140});
    popup.Picture("ui/icon_hint", {700, 550}, {80, 80});
    popup.Picture("ui/badge", {750, 600}, {60, 60});
    popup.Label("3", {750, 600}, {50, 50}, 40, 20);
    sliced("ui/bar_frame", {540, 300}, {700, 80});
    Image* fill = &popup.Picture("ui/bar_fill", {540, 300}, {672, 52});
    fill->SetPreserveAspect(false);
    fill->SetFillMethod(ImageFillMethod::Horizontal);
    fill->SetFillAmount(0.6f);
    popup.Picture("ui/coin", {160, 1800}, {90, 90});
    popup.Label("1250", {300, 1800}, {180, 80}, 56, 24);
    OffscreenRenderer window(540, 960, ArtDir());
    window.Render(popup.host.engine());
    EXPECT_TRUE(window.SavePng(std::string(file) + ".popup.png"));
  }
}

TEST(UiArt, SlicedFramesKeepTheirCornersAtAnySize) {
  const auto slices = Slices();
  ASSERT_FALSE(slices.empty());
  for (const auto& [id, border] : slices) {
    Sheet natural, stretched;
    Image& a = natural.Picture(id, {300, 1500}, {400, 300});
    Image& b = stretched.Picture(id, {500, 1000}, {800, 700});
    a.SetPreserveAspect(false);
    b.SetPreserveAspect(false);
    a.SetSliceBorder(border);
    b.SetSliceBorder(border);
    OffscreenRenderer fa(1080, 1920, ArtDir()), fb(1080, 1920, ArtDir());
    fa.Render(natural.host.engine());
    fb.Render(stretched.host.engine());
    // The top-left and bottom-right corners, inside the border, match pixel for pixel.
    const int w = static_cast<int>(border.left) - 4, h = static_cast<int>(border.top) - 4;
    int differing = 0;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        if (ColourDistance(fa.PixelAt(100 + x, 1920 - 1650 + y), fb.PixelAt(100 + x, 1920 - 1350 + y)) > 0.05f) ++differing;
        if (ColourDistance(fa.PixelAt(500 - 1 - x, 1920 - 1350 - 1 - y), fb.PixelAt(900 - 1 - x, 1920 - 650 - 1 - y)) > 0.05f)
          ++differing;
      }
    EXPECT_LE(differing, w * h / 50) << id << ": the corners changed with the size";
    // And the stretched frame reaches its whole rectangle: its far corners are painted.
    EXPECT_GT(PaintedPixels(fb, 1, {500, 1000}, {800, 700}), 800 * 700 / 2) << id;
  }
}

TEST(UiArt, FittedTextsStayInsideTheirRectanglesWithTheRealFonts) {
  desktop_test::UseDummyDrivers();
  FontChain fonts;
  ASSERT_TRUE(fonts.available());
  struct Case {
    const char* name;
    std::string text;
    Vector2 box;
    float size, minSize;
  };
  // The longest labels of the screens, in the languages with the longest words.
  const Case cases[] = {
      {"a button label", "WEITERSPIELEN", {300, 110}, 64, 24},
      {"a title over two lines", "Herzlichen Glückwunsch! Level geschafft", {700, 220}, 80, 30},
      {"a Chinese text", "加载中 100 %", {400, 80}, 60, 20},
      {"a number that grows", "+1200", {200, 90}, 72, 30},
  };
  for (const Case& c : cases) {
    FontMeasure measure(fonts, 0.5f);  // a 540 x 960 window
    const FittedText fitted = FitText(c.text, {c.size, c.minSize, true, true, 4}, c.box, measure);
    EXPECT_TRUE(fitted.fits) << c.name << " at " << fitted.fontSize;
    EXPECT_GE(fitted.fontSize, c.minSize) << c.name;
    // 48 canvas units are 24 pixels: texts stay legible at 540 x 960 unless the box is tiny.
    EXPECT_GE(fitted.fontSize * 0.5f, 12) << c.name;

    Sheet sheet;
    sheet.Label(c.text, {540, 960}, c.box, c.size, c.minSize);
    OffscreenRenderer frame(540, 960, ArtDir());
    frame.Render(sheet.host.engine());
    const int inside = PaintedPixels(frame, 0.5f, {540, 960}, c.box);
    const int around = PaintedPixels(frame, 0.5f, {540, 960}, {c.box.x + 60, c.box.y + 60});
    EXPECT_GT(inside, 50) << c.name << ": the text does not show";
    EXPECT_EQ(around, inside) << c.name << ": the text spills out of its rectangle";
  }
}

TEST(UiArt, ButtonsShowTheirPressedAndDisabledPictures) {
  Sheet sheet;
  Image& image = sheet.Picture("ui/button_green", {540, 960}, {320, 150});
  image.SetPreserveAspect(false);
  auto& button = image.gameObject().AddComponent<Button>();
  ButtonLook look;
  look.disabledSprite = "ui/button_grey";
  look.disabledTint = {1, 1, 1, 1};
  button.SetLook(look);
  OffscreenRenderer frame(1080, 1920, ArtDir());
  frame.Render(sheet.host.engine());
  const Color normal = frame.PixelAt(540, 960);
  button.SetInteractable(false);
  frame.Render(sheet.host.engine());
  const Color disabled = frame.PixelAt(540, 960);
  EXPECT_GT(normal.g, normal.r + 0.2f) << "green when it can be pressed";
  EXPECT_LT(std::abs(disabled.g - disabled.r), 0.1f) << "grey when it cannot";
}

}  // namespace
}  // namespace woffin
