// The renderer's shortcuts against drawing every renderer every frame, on shipped levels with
// their lines drawn and their dogs walking: the world layer (the unchanging part kept in a
// texture, only the moving rectangles redrawn) gives the very same pixels, even when a piece of
// the layer moves; posed dogs drawn from composed rasters stay within a small tolerance. And the
// UI's translucent boxes and faded pictures, blended into the pixels directly, show the blend and
// keep the picture SDL's own drawing gives.

#include <algorithm>
#include <cstdint>

#include "DesktopFixture.h"
#include "gameplay/Level.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/sdl/Offscreen.h"
#include "platform/sdl/SceneRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/DesktopScreenshot.h"
#include "scenes/LevelCatalogue.h"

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
  return ReadLevelCatalogue(desktop_test::AssetsDir() + "/levels/catalogue.json", error).value_or(LevelCatalogue{}).All();
}

class FrameShortcuts : public testing::TestWithParam<int> {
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

INSTANTIATE_TEST_SUITE_P(ShippedLevels, FrameShortcuts, testing::Values(0, 1, 2));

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

}  // namespace
}  // namespace woffin
