// Frames drawn offscreen by the software renderer, checked by their pixels: pictures land where
// their objects are, in their draw order, lines in their colour with no seams, the UI over the
// world, and a PNG of the requested size.

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <chrono>
#include <filesystem>
#include <fstream>

#include "DesktopFixture.h"
#include "support/TempDirectory.h"
#include "platform/log/Log.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SkeletonAnimation.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/sdl/FontChain.h"
#include "platform/sdl/Offscreen.h"
#include "platform/sdl/Pictures.h"
#include "platform/sdl/SceneRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace woffin {
namespace {

using desktop_test::ArtDir;
using desktop_test::ColourDistance;

constexpr Color kBackground{0.55f, 0.78f, 0.45f, 1};  // the camera's clear colour
constexpr Color kRed{0.9f, 0.1f, 0.1f, 1};
constexpr Color kBlue{0.16f, 0.47f, 0.93f, 1};

// World point to the pixel of a 1080 x 1920 frame (100 pixels per unit, y down).
std::pair<int, int> Pixel(float x, float y) { return {540 + static_cast<int>(x * 100), 960 - static_cast<int>(y * 100)}; }

class OffscreenFrame : public ::testing::Test {
 protected:
  void SetUp() override {
    desktop_test::UseDummyDrivers();
    desktop_test::AddMainCamera(host.engine());
  }
  SpriteRenderer& Sprite(const std::string& picture, Vector3 at, Vector2 size, int order = 0) {
    BuildScope scope(host.engine());
    GameObject& go = GameObject::Create(picture);
    go.transform().SetPosition(at);
    auto& sprite = go.AddComponent<SpriteRenderer>();
    sprite.SetSprite(picture);
    sprite.SetSize(size);
    sprite.SetSortingOrder(order);
    return sprite;
  }
  Color At(float x, float y) {
    auto [px, py] = Pixel(x, y);
    return frame.PixelAt(px, py);
  }
  void Render() { frame.Render(host.engine()); }

  HeadlessHost host;
  OffscreenRenderer frame{1080, 1920, ArtDir()};
};

TEST_F(OffscreenFrame, PicturesLandWhereTheirObjectsAre) {
  // A stone block tinted red at (2, 3): red there, the clear colour at the mirrored point.
  Sprite("barriers/wall", {2, 3, 0}, {1, 1}).SetColor(kRed);
  Render();
  const Color hit = At(2, 3.3f);  // the block's upper, lighter face
  EXPECT_GT(hit.r, 0.6f);
  EXPECT_LT(hit.g, 0.2f);
  EXPECT_LT(ColourDistance(At(-2, -3), kBackground), 0.02f);
  EXPECT_LT(ColourDistance(At(2, 4), kBackground), 0.02f);  // a unit block ends at y = 3.5
}

TEST_F(OffscreenFrame, DrawOrderFollowsSortingOrderThenDepth) {
  Sprite("lines/cap", {0, 0, 0}, {2, 2}, 5).SetColor(kRed);
  Sprite("lines/cap", {0, 0, 0}, {2, 2}, 1).SetColor(kBlue);
  Render();
  EXPECT_LT(ColourDistance(At(0.3f, -0.3f), kRed), 0.1f);

  // Same order: the nearer one (smaller z) is drawn last.
  HeadlessHost other;
  desktop_test::AddMainCamera(other.engine());
  auto add = [&](float z, Color c) {
    BuildScope scope(other.engine());
    GameObject& go = GameObject::Create("cap");
    go.transform().SetPosition({0, 0, z});
    auto& s = go.AddComponent<SpriteRenderer>();
    s.SetSprite("lines/cap");
    s.SetSize({2, 2});
    s.SetColor(c);
  };
  add(-1, kBlue);
  add(0, kRed);
  frame.Render(other.engine());
  EXPECT_LT(ColourDistance(At(0.3f, -0.3f), kBlue), 0.1f);
}

TEST_F(OffscreenFrame, LinesAreDrawnInTheirColourWithRoundJoins) {
  {
    BuildScope scope(host.engine());
    auto& line = GameObject::Create("Line").AddComponent<LineRenderer>();
    line.SetPositionCount(3);
    line.SetPositions({{-3, -2, -0.05f}, {0, -2, -0.05f}, {0, 2, -0.05f}});
    line.SetWidth(0.4f);
    line.SetStartColor(kBlue);
    line.SetEndColor(kBlue);
  }
  Render();
  EXPECT_LT(ColourDistance(At(-1.5f, -2), kBlue), 0.03f);
  EXPECT_LT(ColourDistance(At(0, 1), kBlue), 0.03f);
  // Just outside both segments at the corner: covered only by the round join.
  EXPECT_LT(ColourDistance(At(0.1f, -2.1f), kBlue), 0.03f);
  EXPECT_LT(ColourDistance(At(-1.5f, -1.6f), kBackground), 0.02f);
}

TEST_F(OffscreenFrame, MirroredAndRotatedPicturesAreDrawnTurned) {
  // The hand's fingertip is at its top-left; mirrored, it is at the top-right.
  SpriteRenderer& hand = Sprite("ui/hand", {0, 0, 0}, {2.4f, 2.8f});
  Render();
  const Color tip = At(-0.9f, 1.1f);
  hand.SetFlipX(true);
  Render();
  EXPECT_LT(ColourDistance(At(0.9f, 1.1f), tip), 0.05f);
  EXPECT_GT(ColourDistance(At(-0.9f, 1.1f), tip), 0.3f);
  hand.SetFlipX(false);
  hand.transform().SetLocalEulerAngles({0, 0, 180});
  Render();
  EXPECT_LT(ColourDistance(At(0.9f, -1.1f), tip), 0.05f);
}

TEST_F(OffscreenFrame, DogsArePosedAndFaceTheWayTheirScaleSays) {
  GameObject* dog = nullptr;
  {
    BuildScope scope(host.engine());
    dog = &GameObject::Create("Dog");
    dog->transform().SetPosition({1, -1, 0});
    dog->AddComponent<SkeletonAnimation>().SetSkeletonData({"dogs/male_0", {}});
  }
  Render();
  // The dog is centred on its object; its nose (dark ink) is at the front, right of the body
  // when facing right.
  const Color ink{0.23f, 0.16f, 0.18f, 1};
  EXPECT_LT(ColourDistance(At(1.95f, -0.85f), ink), 0.15f);
  dog->transform().SetLocalScale({-1, 1, 1});
  Render();
  EXPECT_LT(ColourDistance(At(0.05f, -0.85f), ink), 0.15f);
  EXPECT_LT(ColourDistance(At(1.95f, -0.85f), kBackground), 0.05f);
}

TEST_F(OffscreenFrame, ConfettiShowsWhilePlayingOnly) {
  ParticleSystem* confetti = nullptr;
  {
    BuildScope scope(host.engine());
    confetti = &GameObject::Create("Confetti").AddComponent<ParticleSystem>();
    confetti->SetEffect("confetti");
    confetti->SetDuration(2);
  }
  auto coloured = [&] {
    int n = 0;
    for (int y = 400; y < 1400; y += 4)
      for (int x = 140; x < 940; x += 4) n += ColourDistance(frame.PixelAt(x, y), kBackground) > 0.3f;
    return n;
  };
  Render();
  EXPECT_EQ(coloured(), 0);
  confetti->Play();
  host.StepSeconds(0.5);
  Render();
  EXPECT_GT(coloured(), 30);
  host.StepSeconds(2);
  Render();
  EXPECT_EQ(coloured(), 0);
}

TEST_F(OffscreenFrame, UiIsDrawnOverTheWorldWithFillsAndFades) {
  Sprite("barriers/wall", {0, 0, 0}, {10, 10}).SetColor(kRed);
  Image* bar = nullptr;
  CanvasGroup* group = nullptr;
  {
    BuildScope scope(host.engine());
    GameObject& canvas = GameObject::Create("Canvas");
    canvas.AddComponent<Canvas>();
    canvas.AddComponent<RectTransform>();
    group = &canvas.AddComponent<CanvasGroup>();
    GameObject& go = GameObject::Create("Bar", &canvas);
    auto& rt = go.AddComponent<RectTransform>();
    rt.SetSizeDelta({600, 100});  // centred: x 240..840, y 910..1010 in canvas units
    bar = &go.AddComponent<Image>();
    bar->SetColor(kBlue);
    bar->SetFillMethod(ImageFillMethod::Horizontal);
    bar->SetFillAmount(0.5f);
  }
  Render();
  EXPECT_LT(ColourDistance(frame.PixelAt(300, 960), kBlue), 0.03f);   // the filled left half
  EXPECT_GT(ColourDistance(frame.PixelAt(700, 960), kBlue), 0.5f);    // the empty right half
  group->SetAlpha(0);
  Render();
  EXPECT_GT(ColourDistance(frame.PixelAt(300, 960), kBlue), 0.5f);
}

TEST_F(OffscreenFrame, AHorizontalFillOfAPictureCoversTheSameShareAsOneOfAColour) {
  // A picture's fill shows the left share of the picture over the left share of the box: the
  // half-filled bar ends half way, as the full bar's pixels there show.
  Sprite("barriers/wall", {0, 0, 0}, {10, 10}).SetColor(kRed);
  Image* bar = nullptr;
  {
    BuildScope scope(host.engine());
    GameObject& canvas = GameObject::Create("Canvas");
    canvas.AddComponent<Canvas>();
    canvas.AddComponent<RectTransform>();
    GameObject& go = GameObject::Create("Bar", &canvas);
    go.AddComponent<RectTransform>().SetSizeDelta({600, 100});  // x 240..840, y 910..1010
    bar = &go.AddComponent<Image>();
    bar->SetSprite("ui/bar_fill");
    bar->SetPreserveAspect(false);
    bar->SetFillMethod(ImageFillMethod::Horizontal);
  }
  struct Probe {
    int x;
    bool filledAtHalf;
  };
  const Probe probes[] = {{300, true}, {480, true}, {600, false}, {780, false}};
  bar->SetFillAmount(1);
  Render();
  std::vector<Color> full;
  for (const Probe& p : probes) full.push_back(frame.PixelAt(p.x, 960));
  bar->SetFillAmount(0.5f);
  Render();
  for (std::size_t i = 0; i < std::size(probes); ++i) {
    SCOPED_TRACE(probes[i].x);
    const float distance = ColourDistance(frame.PixelAt(probes[i].x, 960), full[i]);
    if (probes[i].filledAtHalf) EXPECT_LT(distance, 0.03f);
    else EXPECT_GT(distance, 0.2f);
  }
}

TEST_F(OffscreenFrame, RadialFillsGrowClockwiseFromTheTop) {
  Image* ring = nullptr;
  {
    BuildScope scope(host.engine());
    GameObject& canvas = GameObject::Create("Canvas");
    canvas.AddComponent<Canvas>();
    canvas.AddComponent<RectTransform>();
    GameObject& go = GameObject::Create("Countdown", &canvas);
    go.AddComponent<RectTransform>().SetSizeDelta({400, 400});  // centred on (540, 960)
    ring = &go.AddComponent<Image>();
    ring->SetColor(kBlue);
    ring->SetFillMethod(ImageFillMethod::Radial360);
  }
  struct Case {
    float fill;
    bool topRight, bottomRight, bottomLeft, topLeft;
  };
  for (const Case& c : {Case{0.25f, true, false, false, false}, Case{0.7f, true, true, true, false},
                        Case{1.0f, true, true, true, true}, Case{0.0f, false, false, false, false}}) {
    ring->SetFillAmount(c.fill);
    Render();
    auto blue = [&](int x, int y) { return ColourDistance(frame.PixelAt(x, y), kBlue) < 0.05f; };
    EXPECT_EQ(blue(640, 860), c.topRight) << c.fill;
    EXPECT_EQ(blue(640, 1060), c.bottomRight) << c.fill;
    EXPECT_EQ(blue(440, 1060), c.bottomLeft) << c.fill;
    EXPECT_EQ(blue(440, 860), c.topLeft) << c.fill;
  }
}

TEST_F(OffscreenFrame, TextIsDrawnInItsColourInsideItsRectangle) {
  {
    BuildScope scope(host.engine());
    GameObject& canvas = GameObject::Create("Canvas");
    canvas.AddComponent<Canvas>();
    canvas.AddComponent<RectTransform>();
    GameObject& go = GameObject::Create("Label", &canvas);
    auto& rt = go.AddComponent<RectTransform>();
    rt.SetSizeDelta({1000, 200});
    auto& text = go.AddComponent<Text>();
    text.SetText("WWWWWW 关卡");
    text.SetFontSize(120);
    text.SetColor(kRed);
  }
  Render();
  int red = 0, redOutside = 0;
  for (int y = 700; y < 1220; y += 2)
    for (int x = 0; x < 1080; x += 2) {
      const bool isRed = ColourDistance(frame.PixelAt(x, y), kRed) < 0.1f;
      (y >= 860 && y <= 1060 ? red : redOutside) += isRed;
    }
  EXPECT_GT(red, 500);
  EXPECT_EQ(redOutside, 0);
}

TEST_F(OffscreenFrame, ScreenshotsAreWrittenAtTheirSize) {
  Sprite("backgrounds/garden", {0, 0, 0}, {10.8f, 19.2f});
  Render();
  const std::string path = ::testing::TempDir() + "/frame.png";
  ASSERT_TRUE(frame.SavePng(path));
  SDL_Surface* png = IMG_Load(path.c_str());
  ASSERT_NE(png, nullptr);
  EXPECT_EQ(png->w, 1080);
  EXPECT_EQ(png->h, 1920);
  SDL_FreeSurface(png);
  LogCapture log;
  EXPECT_FALSE(frame.SavePng("/nonexistent-folder/frame.png"));
}

TEST_F(OffscreenFrame, PicturesAreRasterisedOncePerSizeAndScaleAnimationsReuseRasters) {
  SpriteRenderer& house = Sprite("homes/house_male", {0, 0, 0}, {2.4f, 2.4f});
  Render();
  const std::size_t first = frame.scene().textures().rasterisations();
  EXPECT_EQ(first, 1u);
  for (int i = 0; i < 10; ++i) Render();
  EXPECT_EQ(frame.scene().textures().rasterisations(), first);
  // A zoom from half to full size over 60 frames: a handful of rasters, not one per frame.
  for (int i = 0; i <= 60; ++i) {
    const float s = 0.5f + 0.5f * static_cast<float>(i) / 60;
    house.transform().SetLocalScale({s, s, 1});
    Render();
  }
  EXPECT_LT(frame.scene().textures().rasterisations() - first, 16u);
}

TEST(Pictures, RasterisedPicturesHaveStraightAlpha) {
  // The home shadow is white with a soft edge: half-transparent pixels must still be white, not
  // the grey that premultiplied pixels would show through SDL's blending.
  PictureLibrary pictures(ArtDir());
  SDL_Surface* s = pictures.Rasterize("homes/shadow", 240, 64);
  ASSERT_NE(s, nullptr);
  int checked = 0;
  for (int x = 0; x < 240; ++x) {
    const Uint32 p = static_cast<Uint32*>(s->pixels)[32 * s->pitch / 4 + x];
    const Uint32 a = p >> 24, r = (p >> 16) & 0xff;
    if (a > 40 && a < 200) {
      EXPECT_GT(r, 245u) << "alpha " << a;
      ++checked;
    }
  }
  EXPECT_GT(checked, 4);
  SDL_FreeSurface(s);
  const auto size = pictures.NaturalSize("homes/house_male");
  ASSERT_TRUE(size.has_value());
  EXPECT_FLOAT_EQ(size->x, 2.4f);
}

TEST(Pictures, MissingOrOutsidePicturesDrawNothingAndAreReportedOnce) {
  PictureLibrary pictures(ArtDir());
  LogCapture log;
  for (const char* id : {"no/such/picture", "../../etc/passwd", "/etc/passwd", ""}) {
    EXPECT_EQ(pictures.Rasterize(id, 10, 10), nullptr) << id;
    EXPECT_EQ(pictures.Rasterize(id, 10, 10), nullptr) << id;
  }
  EXPECT_EQ(desktop_test::Errors(log), 4u);
}

TEST(Pictures, EveryShippedPictureRasterises) {
  PictureLibrary pictures(ArtDir());
  LogCapture log;
  EXPECT_GT(pictures.PreloadAll(), 40u);
  EXPECT_EQ(desktop_test::Errors(log), 0u);
}

// Reading ahead reads every picture of the folder, quietly: a broken file nobody asks for is no
// problem of the frame; one that is asked for is reported then, as without the read-ahead.
TEST(Pictures, ReadingAheadLeavesABrokenFileToBeReportedWhenAskedFor) {
  testing::TempDirectory art;
  std::filesystem::create_directories(art / "ui");
  std::ofstream(art / "ui" / "dot.svg")
      << R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10"><circle cx="5" cy="5" r="5"/></svg>)";
  std::ofstream(art / "broken.svg") << "<svg";
  PictureLibrary pictures(art.path().string());
  LogCapture log;
  EXPECT_TRUE(pictures.ReadAhead(std::chrono::steady_clock::now() + std::chrono::seconds(10)));
  EXPECT_TRUE(pictures.problems().empty());
  EXPECT_EQ(desktop_test::Errors(log), 0u);
  SDL_Surface* dot = pictures.Rasterize("ui/dot", 10, 10);
  EXPECT_NE(dot, nullptr);
  SDL_FreeSurface(dot);
  EXPECT_EQ(pictures.Rasterize("broken", 10, 10), nullptr);
  ASSERT_EQ(pictures.problems().size(), 1u);
  EXPECT_NE(pictures.problems().front().find("broken.svg"), std::string::npos);
  // Nothing is left to read, even with no time to read in.
  EXPECT_TRUE(pictures.ReadAhead(std::chrono::steady_clock::now()));
}

TEST(Fonts, EachScriptIsDrawnWithAFontThatHasIt) {
  FontChain fonts;
  ASSERT_TRUE(fonts.available());
  const auto latin = fonts.FontIndices("Hé!", 32);
  EXPECT_EQ(latin, (std::vector<int>{0, 0, 0}));
  if (fonts.fontFiles().size() > 1) {
    const auto mixed = fonts.FontIndices("A关", 32);
    EXPECT_EQ(mixed, (std::vector<int>{0, 1}));
  }
  EXPECT_EQ(DecodeUtf8("a\xE5\x85\xB3\xFF"), (std::vector<char32_t>{U'a', U'关', 0xFFFD}));
  // A character of the private use area is in no font: it is named once; spaces never count.
  EXPECT_EQ(fonts.MissingGlyphs("Ä \U000F0001 é \U000F0001\n"), (std::vector<char32_t>{0xF0001}));
  EXPECT_TRUE(fonts.MissingGlyphs("Cấp độ, Çevir, Schließen, 关").empty());
}

TEST(TextureSizes, SnapToStepsSoScaleAnimationsReuseRasters) {
  EXPECT_EQ(SnapPixelSize(10.2f), 11);  // small pictures keep their size
  // Above 32 px, sizes go to a fixed grid of 6 % steps: never smaller, at most a step larger,
  // and every size in a step lands on the same grid size.
  for (int p = 33; p < 2000; ++p) {
    const int snapped = SnapPixelSize(static_cast<float>(p));
    EXPECT_GE(snapped, p);
    EXPECT_LE(snapped, p * 1.061 + 1);
    EXPECT_EQ(SnapPixelSize(static_cast<float>(snapped)), snapped);
  }
}

}  // namespace
}  // namespace woffin
