// The renderer's shortcuts against drawing every renderer every frame, on shipped levels with
// their lines drawn and their dogs walking: the world layer (the unchanging part kept in a
// texture, only the moving rectangles redrawn) gives the very same pixels, even when a piece of
// the layer moves; posed dogs drawn from composed rasters stay within a small tolerance. And the
// UI's translucent boxes and faded pictures, blended into the pixels directly, show the blend and
// keep the picture SDL's own drawing gives.

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>

#include "DesktopFixture.h"
#include "gameplay/Level.h"
#include "platform/assets/AssetsDirectory.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/sdl/Offscreen.h"
#include "platform/sdl/SceneRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "drivers/LevelScreenshot.h"
#include "level_file/LevelCatalogue.h"

namespace woffin {
namespace {

struct FrameDifference {
  std::int64_t differing = 0;  // pixels with any channel off by more than `slack`
  double meanChannelError = 0;  // over every channel of every pixel, in 0..255
};

FrameDifference Compare(const OffscreenRenderer& a, const OffscreenRenderer& b, float slack) {
  FrameDifference d;
  double total = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) {
      const Color p = a.PixelAt(x, y), q = b.PixelAt(x, y);
      const float e[4] = {std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b), std::abs(p.a - q.a)};
      total += (e[0] + e[1] + e[2] + e[3]) * 255.0;
      d.differing += *std::max_element(e, e + 4) > slack;
    }
  d.meanChannelError = total / (4.0 * a.width() * a.height());
  return d;
}

std::vector<std::string> ShippedLevels() {
  std::string error;
  return ReadLevelCatalogue(CataloguePath(desktop_test::AssetsDir()), error).value_or(LevelCatalogue{}).All();
}

class FrameShortcuts : public ::testing::TestWithParam<int> {
 protected:
  void SetUp() override {
    desktop_test::UseDummyDrivers();
    const std::vector<std::string> files = ShippedLevels();
    ASSERT_FALSE(files.empty());
    // The first level, one from the middle, the last (the busiest ones are late).
    const int which = GetParam();
    file = files[which == 0 ? 0 : which == 1 ? files.size() / 2 : files.size() - 1];
    std::string error;
    ASSERT_TRUE(PrepareLevelScreenshot(host, {file, 0.3, true}, prepared, error)) << error;
    plain.scene().SetWorldLayerEnabled(false);
    plain.scene().SetPoseRastersEnabled(false);
  }

  // A sprite of the level that is not its background (a home, a barrier, a prop).
  SpriteRenderer* SomePiece() {
    SpriteRenderer* found = nullptr;
    prepared.level->gameObject().ForEachInHierarchy([&](GameObject& go) {
      if (auto* s = go.GetComponent<SpriteRenderer>(); s && !found && s->sortingOrder() >= 0) found = s;
    });
    return found;
  }

  std::string file;
  HeadlessHost host;
  PreparedLevel prepared;
  OffscreenRenderer plain{1080, 1920, desktop_test::ArtDir()};
};

TEST_P(FrameShortcuts, TheWorldLayerGivesTheSamePixelsAsDrawingEverything) {
  OffscreenRenderer layered{1080, 1920, desktop_test::ArtDir()};
  layered.scene().SetPoseRastersEnabled(false);
  SpriteRenderer* piece = SomePiece();
  ASSERT_NE(piece, nullptr) << file;
  bool layerUsed = false;
  for (int frame = 0; frame < 24; ++frame) {
    if (frame == 14) piece->transform().SetPosition(piece->transform().position() + Vector3{0.5f, -0.25f, 0});
    host.Step();
    layered.Render(host.engine());
    plain.Render(host.engine());
    layerUsed = layerUsed || layered.scene().lastFrameRedrawnPixels() < 1080 * 1920;
    const FrameDifference d = Compare(layered, plain, 0);
    ASSERT_EQ(d.differing, 0) << file << " frame " << frame;
  }
  EXPECT_TRUE(layerUsed) << file << ": every frame was redrawn whole";
  EXPECT_GE(layered.scene().worldLayerRedraws(), 2u) << file << ": the moved piece did not redraw the layer";
}

TEST_P(FrameShortcuts, DogsFromComposedRastersStayWithinTolerance) {
  OffscreenRenderer fast{1080, 1920, desktop_test::ArtDir()};
  for (int frame = 0; frame < 12; ++frame) {
    host.Step();
    fast.Render(host.engine());
    plain.Render(host.engine());
    // Edges of a dog may move by half a pixel; nothing else may change.
    const FrameDifference d = Compare(fast, plain, 40.0f / 255);
    EXPECT_LT(d.differing, 1080 * 1920 / 500) << file << " frame " << frame;
    EXPECT_LT(d.meanChannelError, 0.25) << file << " frame " << frame;
  }
  EXPECT_GT(fast.scene().poseRasters().rasterCount(), 0u) << file << ": no dog was drawn from a raster";
}

INSTANTIATE_TEST_SUITE_P(ShippedLevels, FrameShortcuts, ::testing::Values(0, 1, 2));

// One picture used by a piece kept in the world layer and by another copy of it, of another
// size, that moves or grows, beside it or across its edge: the texture cache picks the
// picture's raster from every use of it (a size it snaps to while the picture varies, drawn
// scaled), and a scaled copy redrawn where the other one passes must not be sampled anew. The
// kept piece looks as it does when everything is drawn, frame after frame.
TEST(FrameShortcutsSharedPicture, APieceInTheLayerLooksTheSameWhileAnotherCopyOfItsPictureChanges) {
  desktop_test::UseDummyDrivers();
  struct Case {
    const char* name;
    bool keptMirrored;
    Vector3 movingStart;
    float movingSize;     // world units, the kept piece is 2 x 2 at (-2.5, 3)
    Vector3 stepPerFrame;  // the other copy's move each frame
    float growthPerFrame;  // the other copy's growth each frame, for the first 20 frames
  };
  const Case cases[] = {
      {"a smaller copy moving", false, {1.5f, -3, 0}, 1.3f, {0.05f, 0.02f, 0}, 0},
      {"a larger copy moving", false, {1.5f, -3, 0}, 3.1f, {-0.04f, 0.03f, 0}, 0},
      {"a copy growing, then still", false, {1.5f, -3, 0}, 1.0f, {0, 0, 0}, 0.03f},
      {"a copy moving across the kept piece's lower edge", false, {-4.5f, 1.6f, 0}, 1.3f, {0.06f, 0.005f, 0}, 0},
      {"a copy moving across a mirrored kept piece", true, {-2.2f, 4.9f, 0}, 1.3f, {0.01f, -0.05f, 0}, 0},
  };
  for (const Case& c : cases) {
    HeadlessHost host;
    desktop_test::AddMainCamera(host.engine()).SetBackgroundColor({0.55f, 0.78f, 0.45f, 1});
    SpriteRenderer* moving = nullptr;
    {
      BuildScope scope(host.engine());
      GameObject& kept = GameObject::Create("Kept");
      kept.transform().SetPosition({-2.5f, 3, 0});
      auto& a = kept.AddComponent<SpriteRenderer>();
      a.SetSprite("homes/house_female");
      a.SetColor({1, 1, 1, 1});
      a.SetSize({2, 2});
      a.SetFlipX(c.keptMirrored);
      GameObject& other = GameObject::Create("Other");
      other.transform().SetPosition(c.movingStart);
      moving = &other.AddComponent<SpriteRenderer>();
      moving->SetSprite("homes/house_female");
      moving->SetColor({1, 1, 1, 1});
      moving->SetSize({c.movingSize, c.movingSize});
    }
    OffscreenRenderer plain{1080, 1920, desktop_test::ArtDir()};
    plain.scene().SetWorldLayerEnabled(false);
    OffscreenRenderer layered{1080, 1920, desktop_test::ArtDir()};
    bool layerUsed = false;
    for (int frame = 0; frame < 64; ++frame) {
      Transform& t = moving->transform();
      t.SetPosition(t.position() + c.stepPerFrame);
      if (frame < 20 && c.growthPerFrame > 0) {
        const float size = c.movingSize + c.growthPerFrame * static_cast<float>(frame + 1);
        moving->SetSize({size, size});
      }
      host.Step();
      layered.Render(host.engine());
      plain.Render(host.engine());
      layerUsed = layerUsed || layered.scene().lastFrameRedrawnPixels() < 1080 * 1920;
      ASSERT_EQ(Compare(layered, plain, 0).differing, 0) << c.name << ", frame " << frame;
    }
    EXPECT_TRUE(layerUsed) << c.name << ": every frame was redrawn whole";
  }
}

// Translucent boxes and faded pictures of the UI are blended straight into the frame's pixels:
// over the camera's colour they give the colour of the blend, for every alpha.
TEST(FrameBlending, TranslucentBoxesAndFadedPicturesShowTheBlendOverTheWorld) {
  desktop_test::UseDummyDrivers();
  const Color background{0.55f, 0.78f, 0.45f, 1};
  const Color box{0.9f, 0.1f, 0.3f, 1};
  for (const float alpha : {0.2f, 0.5f, 0.85f}) {
    HeadlessHost host;
    desktop_test::AddMainCamera(host.engine()).SetBackgroundColor(background);
    Image* plain = nullptr;
    Image* picture = nullptr;
    CanvasGroup* group = nullptr;
    {
      BuildScope scope(host.engine());
      GameObject& canvas = GameObject::Create("Canvas");
      canvas.AddComponent<Canvas>();
      canvas.AddComponent<RectTransform>();
      group = &canvas.AddComponent<CanvasGroup>();
      GameObject& a = GameObject::Create("Box", &canvas);
      a.AddComponent<RectTransform>().SetSizeDelta({400, 200});  // x 340..740, y 860..1060
      plain = &a.AddComponent<Image>();
      plain->SetColor(box);
      GameObject& b = GameObject::Create("Picture", &canvas);
      auto& rt = b.AddComponent<RectTransform>();
      rt.SetAnchoredPosition({0, 500});  // y 360..560 from the top
      rt.SetSizeDelta({200, 200});
      picture = &b.AddComponent<Image>();
      picture->SetSprite("homes/house_female");
    }
    OffscreenRenderer frame{1080, 1920, desktop_test::ArtDir()};
    frame.Render(host.engine());
    const Color opaquePicture = frame.PixelAt(540, 460);
    ASSERT_GT(desktop_test::ColourDistance(opaquePicture, background), 0.3f) << "the picture does not cover the probe";
    group->SetAlpha(alpha);
    frame.Render(host.engine());
    auto blend = [&](const Color& over) {
      return Color{over.r * alpha + background.r * (1 - alpha), over.g * alpha + background.g * (1 - alpha),
                   over.b * alpha + background.b * (1 - alpha), 1};
    };
    EXPECT_LT(desktop_test::ColourDistance(frame.PixelAt(540, 960), blend(box)), 0.02f) << alpha;
    EXPECT_LT(desktop_test::ColourDistance(frame.PixelAt(540, 460), blend(opaquePicture)), 0.03f) << alpha;
    EXPECT_EQ(frame.PixelAt(540, 960).a, 1.0f) << alpha;  // the frame stays opaque
    EXPECT_LT(desktop_test::ColourDistance(frame.PixelAt(200, 960), background), 0.01f) << alpha;  // beside the box
  }
}

// A panel over a level as the renderer draws it into the pixels itself (the world layer copied in
// with the first boxes, stacks of boxes in one pass, faded pictures blended directly) against the
// same frames drawn by SDL alone: the same picture within the blends' rounding. A picture and a
// text between boxes must stay over the boxes before them and under the ones after; a box inside
// a scroll view's mask is cut by it.
TEST(FrameBlending, BoxesBlendedTogetherKeepTheDrawOrderOfSdlsOwnDrawing) {
  desktop_test::UseDummyDrivers();
  HeadlessHost host;
  desktop_test::AddMainCamera(host.engine()).SetBackgroundColor({0.55f, 0.78f, 0.45f, 1});
  CanvasGroup* group = nullptr;
  SpriteRenderer* moving = nullptr;
  {
    BuildScope scope(host.engine());
    GameObject& house = GameObject::Create("House");
    house.transform().SetPosition({-1.5f, 2, 0});
    auto& still = house.AddComponent<SpriteRenderer>();
    still.SetSprite("homes/house_female");
    still.SetSize({3, 3});
    GameObject& walker = GameObject::Create("Walker");
    walker.transform().SetPosition({1, -3, 0});
    moving = &walker.AddComponent<SpriteRenderer>();
    moving->SetSprite("homes/house_male");
    moving->SetSize({2, 2});

    GameObject& canvas = GameObject::Create("Canvas");
    canvas.AddComponent<Canvas>();
    auto& whole = canvas.AddComponent<RectTransform>();
    whole.SetAnchors({0, 0}, {1, 1});
    whole.SetSizeDelta({0, 0});
    group = &canvas.AddComponent<CanvasGroup>();
    auto box = [](const std::string& name, GameObject& parent, Vector2 at, Vector2 size,
                  Color colour) -> RectTransform& {
      GameObject& go = GameObject::Create(name, &parent);
      auto& rt = go.AddComponent<RectTransform>();
      rt.SetAnchoredPosition(at);
      rt.SetSizeDelta(size);
      go.AddComponent<Image>().SetColor(colour);
      return rt;
    };
    RectTransform& dimmer = box("Dimmer", canvas, {}, {}, {0, 0, 0, 0.6f});
    dimmer.SetAnchors({0, 0}, {1, 1});
    box("Panel", canvas, {0, 40}, {880, 1140}, {0.98f, 0.92f, 0.78f, 1});
    box("Frame", canvas, {-450, 40}, {20, 1180}, {0.36f, 0.22f, 0.16f, 1});
    GameObject& dog = GameObject::Create("Picture", &canvas);
    auto& dogRect = dog.AddComponent<RectTransform>();
    dogRect.SetAnchoredPosition({0, -200});
    dogRect.SetSizeDelta({360, 360});
    dog.AddComponent<Image>().SetSprite("homes/house_female");
    GameObject& label = GameObject::Create("Label", &canvas);
    auto& labelRect = label.AddComponent<RectTransform>();
    labelRect.SetAnchoredPosition({0, 300});
    labelRect.SetSizeDelta({800, 160});
    Text& text = label.AddComponent<Text>();
    text.SetText("LEVEL COMPLETE");
    text.SetFontSize(90);
    text.SetColor({1, 1, 1, 1});
    text.SetOutlineWidth(6);
    box("Ribbon", canvas, {0, -120}, {1000, 180}, {0.86f, 0.27f, 0.24f, 0.8f});  // over the picture's top half
    RectTransform& view = box("View", canvas, {0, 700}, {600, 200}, {0.2f, 0.3f, 0.9f, 0.5f});
    view.gameObject().AddComponent<RectMask>();
    box("Row", view.gameObject(), {250, 0}, {500, 120}, {0.9f, 0.9f, 0.2f, 0.7f});  // half outside the view
  }
  OffscreenRenderer direct{1080, 1920, desktop_test::ArtDir()};
  OffscreenRenderer bySdl{1080, 1920, desktop_test::ArtDir()};
  bySdl.scene().SetTargetSurface(nullptr);
  for (const float alpha : {0.25f, 0.7f, 1.0f}) {
    group->SetAlpha(alpha);
    for (int frame = 0; frame < 10; ++frame) {  // the walker moving, the house kept in the world layer
      moving->transform().SetPosition(moving->transform().position() + Vector3{0.07f, 0.05f, 0});
      host.Step();
      direct.Render(host.engine());
      bySdl.Render(host.engine());
    }
    const FrameDifference d = Compare(direct, bySdl, 6.0f / 255);
    EXPECT_EQ(d.differing, 0) << "group alpha " << alpha;
    EXPECT_LT(d.meanChannelError, 1.0) << "group alpha " << alpha;
  }
}

// A popup's sliced pictures (its frame, ribbon and buttons, each put together once per drawn
// size) fading in over a level with its dogs walking, as the renderer blends them into the
// pixels itself, against the same frames drawn by SDL alone. While faded they are the renderer's
// blend (SurfaceBlend.h), which rounds once where SDL's generic blitter truncates three times and
// may take the modulated alpha one lower: no channel may be off by more than 4 / 255, and some
// must differ, or the renderer's blend was not used. Once opaque they are SDL's own copy's bytes,
// whether SDL or the renderer copies them.
TEST(FrameBlending, FadedSlicedPicturesShowSdlsFadeWithinTheBlendsRounding) {
  desktop_test::UseDummyDrivers();
  const std::vector<std::string> files = ShippedLevels();
  ASSERT_FALSE(files.empty());
  HeadlessHost host;
  PreparedLevel prepared;
  std::string error;
  ASSERT_TRUE(PrepareLevelScreenshot(host, {files.front(), 0.3, true}, prepared, error)) << error;
  CanvasGroup* group = nullptr;
  {
    BuildScope scope(host.engine());
    GameObject& canvas = GameObject::Create("Canvas");
    canvas.AddComponent<Canvas>();
    auto& whole = canvas.AddComponent<RectTransform>();
    whole.SetAnchors({0, 0}, {1, 1});
    whole.SetSizeDelta({0, 0});
    group = &canvas.AddComponent<CanvasGroup>();
    auto sliced = [&canvas](const std::string& sprite, Vector2 at, Vector2 size, SliceBorder border) {
      GameObject& go = GameObject::Create(sprite, &canvas);
      auto& rt = go.AddComponent<RectTransform>();
      rt.SetAnchoredPosition(at);
      rt.SetSizeDelta(size);
      Image& image = go.AddComponent<Image>();
      image.SetSprite(sprite);
      image.SetSliceBorder(border);
    };
    sliced("ui/panel", {0, 0}, {900, 1120}, {70, 70, 70, 70});
    sliced("ui/ribbon_green", {0, 560}, {828, 170}, {110, 40, 110, 40});
    sliced("ui/button_orange", {0, -80}, {600, 160}, {60, 60, 60, 60});
    sliced("ui/button_green", {-170, -285}, {520, 150}, {60, 60, 60, 60});  // across the panel's edge
    sliced("ui/button_blue", {430, -455}, {300, 112}, {60, 60, 60, 60});    // partly off the screen
  }
  OffscreenRenderer direct{1080, 1920, desktop_test::ArtDir()};
  OffscreenRenderer bySdl{1080, 1920, desktop_test::ArtDir()};
  bySdl.scene().SetTargetSurface(nullptr);
  for (const float alpha : {0.05f, 0.3f, 0.62f, 0.97f, 1.0f}) {
    group->SetAlpha(alpha);
    for (int frame = 0; frame < 4; ++frame) {
      host.Step();
      direct.Render(host.engine());
      bySdl.Render(host.engine());
    }
    const FrameDifference d = Compare(direct, bySdl, 4.5f / 255);  // at most 4 / 255
    EXPECT_EQ(d.differing, 0) << "group alpha " << alpha;
    EXPECT_LT(d.meanChannelError, 1.0) << "group alpha " << alpha;
    const std::int64_t differing = Compare(direct, bySdl, 0).differing;
    if (alpha < 1) EXPECT_GT(differing, 0) << "group alpha " << alpha << ": the renderer's own blend was not used";
    else EXPECT_EQ(differing, 0) << "the opaque popup does not have the bytes of SDL's own copy";
  }
}


// The target keeps its pixels between frames, and a frame copies the world layer back only where
// the last one drew something else over it: what moved, the UI, the toasts. Over a level with its
// dogs walking, UI that moves, shrinks, turns, changes, fades or goes away must leave no trace:
// every frame the very same pixels as a frame drawn whole.
TEST(FrameShortcutsUi, UiThatMovesOrGoesAwayLeavesNoTraceOverTheKeptWorld) {
  desktop_test::UseDummyDrivers();
  const std::vector<std::string> files = ShippedLevels();
  ASSERT_FALSE(files.empty());
  struct Widgets {
    RectTransform* rect = nullptr;
    Image* image = nullptr;
    Text* text = nullptr;
    CanvasGroup* group = nullptr;
  };
  struct Case {
    const char* name;
    std::function<void(GameObject& canvas, Widgets& w)> build;
    std::function<void(int frame, Widgets& w, OffscreenRenderer& a, OffscreenRenderer& b)> step;
  };
  auto widget = [](GameObject& canvas, Vector2 at, Vector2 size, Widgets& w) -> GameObject& {
    GameObject& go = GameObject::Create("Widget", &canvas);
    w.rect = &go.AddComponent<RectTransform>();
    w.rect->SetAnchoredPosition(at);
    w.rect->SetSizeDelta(size);
    return go;
  };
  const Case cases[] = {
      {"a picture moving across the level",
       [&](GameObject& c, Widgets& w) { widget(c, {-400, 500}, {220, 220}, w).AddComponent<Image>().SetSprite("homes/house_female"); },
       [](int f, Widgets& w, OffscreenRenderer&, OffscreenRenderer&) {
         w.rect->SetAnchoredPosition({-400.0f + 53.0f * static_cast<float>(f), 500.0f - 61.0f * static_cast<float>(f)});
       }},
      {"a translucent box shrinking, then hidden",
       [&](GameObject& c, Widgets& w) {
         GameObject& go = widget(c, {30, -200}, {700, 500}, w);
         w.image = &go.AddComponent<Image>();
         w.image->SetColor({0.2f, 0.1f, 0.6f, 0.55f});
       },
       [](int f, Widgets& w, OffscreenRenderer&, OffscreenRenderer&) {
         w.rect->SetSizeDelta({700.0f - 41.0f * static_cast<float>(f), 500.0f - 27.0f * static_cast<float>(f)});
         if (f == 9) w.rect->gameObject().SetActive(false);
       }},
      {"an outlined text changing, then gone",
       [&](GameObject& c, Widgets& w) {
         w.text = &widget(c, {0, 300}, {900, 160}, w).AddComponent<Text>();
         w.text->SetFontSize(110);
         w.text->SetColor({1, 1, 1, 1});
         w.text->SetOutlineWidth(6);
       },
       [](int f, Widgets& w, OffscreenRenderer&, OffscreenRenderer&) {
         w.text->SetText(f % 2 == 0 ? "+" + std::to_string(1000 - 97 * f) : "LEVEL " + std::to_string(f));
         if (f == 11) w.rect->gameObject().SetActive(false);
       }},
      {"a picture turning as it moves",
       [&](GameObject& c, Widgets& w) { widget(c, {200, -500}, {300, 240}, w).AddComponent<Image>().SetSprite("ui/coin"); },
       [](int f, Widgets& w, OffscreenRenderer&, OffscreenRenderer&) {
         w.rect->transform().SetLocalEulerAngles({0, 0, 17.0f * static_cast<float>(f)});
         w.rect->SetAnchoredPosition({200.0f - 31.0f * static_cast<float>(f), -500.0f + 45.0f * static_cast<float>(f)});
       }},
      {"a radial fill emptying as it moves",
       [&](GameObject& c, Widgets& w) {
         w.image = &widget(c, {-250, -100}, {400, 400}, w).AddComponent<Image>();
         w.image->SetSprite("ui/coin");
         w.image->SetFillMethod(ImageFillMethod::Radial360);
       },
       [](int f, Widgets& w, OffscreenRenderer&, OffscreenRenderer&) {
         w.image->SetFillAmount(1.0f - 0.07f * static_cast<float>(f));
         w.rect->SetAnchoredPosition({-250.0f + 29.0f * static_cast<float>(f), -100.0f});
       }},
      {"a sliced button growing and moving",
       [&](GameObject& c, Widgets& w) {
         w.image = &widget(c, {0, 700}, {300, 180}, w).AddComponent<Image>();
         w.image->SetSprite("ui/button_green");
         w.image->SetSliceBorder({60, 60, 60, 60});
       },
       [](int f, Widgets& w, OffscreenRenderer&, OffscreenRenderer&) {
         w.rect->SetSizeDelta({300.0f + 40.0f * static_cast<float>(f), 180.0f});
         w.rect->SetAnchoredPosition({-60.0f * static_cast<float>(f % 5), 700.0f - 70.0f * static_cast<float>(f)});
       }},
      {"a full-screen panel fading in, then out and away",
       [&](GameObject& c, Widgets& w) {
         GameObject& go = widget(c, {}, {}, w);
         w.rect->SetAnchors({0, 0}, {1, 1});
         go.AddComponent<Image>().SetColor({0, 0, 0, 0.6f});
         GameObject& panel = GameObject::Create("Panel", &go);
         auto& rt = panel.AddComponent<RectTransform>();
         rt.SetSizeDelta({880, 1140});
         panel.AddComponent<Image>().SetColor({0.98f, 0.92f, 0.78f, 1});
         w.group = &go.AddComponent<CanvasGroup>();
       },
       [](int f, Widgets& w, OffscreenRenderer&, OffscreenRenderer&) {
         w.group->SetAlpha(f < 6 ? 0.2f * static_cast<float>(f) : std::max(0.0f, 1.0f - 0.25f * static_cast<float>(f - 6)));
         if (f == 12) w.rect->gameObject().SetActive(false);
       }},
      {"a toast shown, then over",
       [](GameObject&, Widgets&) {},
       [](int f, Widgets&, OffscreenRenderer& a, OffscreenRenderer& b) {
         for (OffscreenRenderer* r : {&a, &b}) {
           if (f == 8) r->scene().toasts().Show("Not enough coins");
           r->scene().toasts().Update(0.4f);
         }
       }},
  };
  for (const Case& c : cases) {
    HeadlessHost host;
    PreparedLevel prepared;
    std::string error;
    ASSERT_TRUE(PrepareLevelScreenshot(host, {files.front(), 0.3, true}, prepared, error)) << error;
    Widgets w;
    {
      BuildScope scope(host.engine());
      GameObject& canvas = GameObject::Create("Canvas");
      canvas.AddComponent<Canvas>();
      auto& whole = canvas.AddComponent<RectTransform>();
      whole.SetAnchors({0, 0}, {1, 1});
      whole.SetSizeDelta({0, 0});
      c.build(canvas, w);
    }
    OffscreenRenderer kept{1080, 1920, desktop_test::ArtDir()};
    kept.scene().SetPoseRastersEnabled(false);
    OffscreenRenderer whole{1080, 1920, desktop_test::ArtDir()};
    whole.scene().SetPoseRastersEnabled(false);
    whole.scene().SetWorldLayerEnabled(false);
    bool keptUsed = false;
    for (int frame = 0; frame < 16; ++frame) {
      c.step(frame, w, kept, whole);
      host.Step();
      kept.Render(host.engine());
      whole.Render(host.engine());
      keptUsed = keptUsed || kept.scene().lastFrameRedrawnPixels() < 1080 * 1920;
      ASSERT_EQ(Compare(kept, whole, 0).differing, 0) << c.name << ", frame " << frame;
    }
    EXPECT_TRUE(keptUsed) << c.name << ": every frame was redrawn whole";
  }
}

}  // namespace
}  // namespace woffin
