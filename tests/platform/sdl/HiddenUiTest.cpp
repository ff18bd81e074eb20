// The renderer prepares the UI that is not shown (SceneRenderer::SetPreparingHiddenUi): after it
// has looked over the game scene's hidden panels and popups, each of them opens at rest without
// a picture rasterised or a sliced picture put together in the frame that shows it; and the
// preparation draws nothing: the frames are the very pixels of a renderer that prepares nothing.

#include <chrono>
#include <string>
#include <tuple>
#include <vector>

#include "DesktopFixture.h"
#include "drivers/ScreenGallery.h"
#include "platform/headless/HeadlessHost.h"
#include "platform/scene/GameObject.h"
#include "platform/sdl/Offscreen.h"
#include "platform/sdl/SceneRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/tween/Tweens.h"
#include "scenes/ui/PlayScene.h"
#include "ui/AnimationAuto.h"

namespace woffin {
namespace {

// Seconds after which a panel's entrance (its growth, a counted reward, a button grown in) is over.
constexpr double kSettled = 6;
// Frames within which the hidden UI gets ready. A frame with no time left (a sanitizer build)
// makes one picture every few frames, and the shop's lists alone hold some thirty: in the
// sanitizer build the game's hidden UI took 786 frames once the shop had its cards.
constexpr int kPreparedWithin = 2000;

// The main menu of the demonstration record, as `woffin --screen menu` shows it.
class HiddenUi : public ::testing::Test {
 protected:
  void SetUp() override {
    desktop_test::UseDummyDrivers();
    host.engine().SetScreenSize(540, 960);
    std::string error;
    ASSERT_TRUE(PrepareScreen(host, "menu", screen, error)) << error;
    GameObject* root = host.engine().FindRoot(kGameSceneRoot);
    ASSERT_NE(root, nullptr);
    screens = root->Find("Screens");
    ASSERT_NE(screens, nullptr);
  }

  // The screens' children that are hidden: the panels and popups yet to open.
  std::vector<GameObject*> HiddenPanels() const {
    std::vector<GameObject*> out;
    for (const auto& child : screens->children())
      if (!child->activeSelf()) out.push_back(child.get());
    return out;
  }

  PreparedScreen screen;
  HeadlessHost host;
  GameObject* screens = nullptr;
};

TEST_F(HiddenUi, EveryPanelOpensWithItsArtMadeAhead) {
  OffscreenRenderer frame(540, 960, desktop_test::ArtDir());
  ASSERT_TRUE(frame.ok());
  // Three seconds of the menu: the hidden UI prepared, and every size of the pulsing Play button
  // drawn once.
  for (int i = 0; i < 180 || (i < kPreparedWithin && !frame.scene().hiddenUiPrepared()); ++i) {
    host.Step();
    frame.Render(host.engine());
  }
  ASSERT_TRUE(frame.scene().hiddenUiPrepared());
  const std::vector<GameObject*> panels = HiddenPanels();
  ASSERT_GE(panels.size(), 10u);
  // The panels' endless idle animations (a breathing coin) are held still at their rest: what
  // changes size for ever is drawn from rasters at a few snapped sizes, made in its first
  // cycles, which this test does not look at.
  for (GameObject* panel : panels)
    panel->ForEachInHierarchy([](GameObject& go) {
      if (auto* idle = go.GetComponent<AnimationAuto>()) {
        idle->SetEnabled(false);
        Tweens::Kill(go.transform());
        go.transform().SetLocalScale({1, 1, 1});
      }
    });
  for (GameObject* panel : panels) {
    panel->SetActive(true);
    host.StepSeconds(kSettled);  // grown in, undrawn: the panel at rest
    const std::size_t rasterised = frame.scene().textures().rasterisations();
    const std::size_t composed = frame.scene().slicedTextures().compositions();
    frame.Render(host.engine());
    EXPECT_EQ(frame.scene().textures().rasterisations(), rasterised) << panel->name() << ": a picture rasterised";
    EXPECT_EQ(frame.scene().slicedTextures().compositions(), composed) << panel->name() << ": a sliced picture made";
    panel->SetActive(false);
    host.Step();
    frame.Render(host.engine());
  }
  EXPECT_TRUE(frame.pictures().problems().empty());
}

// A frame that has used its time already (a slow machine, a sanitizer build) still prepares a
// little: with no time at all left in any frame, the hidden UI gets ready all the same.
TEST_F(HiddenUi, FramesWithNoTimeLeftStillGetItReady) {
  OffscreenRenderer frame(540, 960, desktop_test::ArtDir());
  ASSERT_TRUE(frame.ok());
  frame.scene().SetPreparingTime(std::chrono::microseconds(0));
  for (int i = 0; i < 2000 && !frame.scene().hiddenUiPrepared(); ++i) {
    host.Step();
    frame.Render(host.engine());
  }
  EXPECT_TRUE(frame.scene().hiddenUiPrepared());
}

TEST_F(HiddenUi, PreparingDrawsNothing) {
  OffscreenRenderer preparing(540, 960, desktop_test::ArtDir()), plain(540, 960, desktop_test::ArtDir());
  plain.scene().SetPreparingHiddenUi(false);
  const std::vector<GameObject*> panels = HiddenPanels();
  ASSERT_FALSE(panels.empty());
  // The menu while the hidden UI is prepared, then a panel opened over it, until the rest is
  // prepared (a frame that used its time already prepares nothing).
  for (int frame = 0; frame < 40 || (frame < kPreparedWithin && !preparing.scene().hiddenUiPrepared()); ++frame) {
    if (frame == 24) panels.front()->SetActive(true);
    host.Step();
    preparing.Render(host.engine());
    plain.Render(host.engine());
    ASSERT_EQ(desktop_test::DifferingPixels(preparing, plain), 0) << "frame " << frame;
  }
  EXPECT_TRUE(preparing.scene().hiddenUiPrepared());
}

// A picture on screen at one size and hidden at another: preparing the hidden one must not make
// the shown one count as changing size (it would then be drawn from a snapped raster, scaled).
TEST(HiddenUiPictures, PreparingAnotherSizeKeepsTheShownPictureExact) {
  desktop_test::UseDummyDrivers();
  HeadlessHost host;
  host.engine().SetScreenSize(540, 960);
  desktop_test::AddMainCamera(host.engine());
  {
    BuildScope scope(host.engine());
    GameObject& canvas = GameObject::Create("Canvas");
    canvas.AddComponent<Canvas>();
    canvas.AddComponent<RectTransform>();
    for (const auto& [name, size, shown] : {std::tuple{"Shown", 300.0f, true}, std::tuple{"Hidden", 180.0f, false}}) {
      GameObject& go = GameObject::Create(name, &canvas);
      go.AddComponent<RectTransform>().SetSizeDelta({size, size});
      go.AddComponent<Image>().SetSprite("ui/coin");
      go.SetActive(shown);
    }
  }
  OffscreenRenderer preparing(540, 960, desktop_test::ArtDir()), plain(540, 960, desktop_test::ArtDir());
  plain.scene().SetPreparingHiddenUi(false);
  // Until the hidden one is prepared (a frame that used its time already prepares nothing).
  for (int frame = 0; frame < 4 || (frame < 60 && !preparing.scene().hiddenUiPrepared()); ++frame) {
    host.Step();
    preparing.Render(host.engine());
    plain.Render(host.engine());
    ASSERT_EQ(desktop_test::DifferingPixels(preparing, plain), 0) << "frame " << frame;
  }
  EXPECT_TRUE(preparing.scene().hiddenUiPrepared());
}

}  // namespace
}  // namespace woffin
