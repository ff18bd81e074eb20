// A dog chosen in the shop is the dog the next level shows, in pixels drawn by the real renderer:
// the game's scene on the demonstration record, the level played from the menu and drawn at the
// same moment after it opens, before and after a visit to the shop. A visit that changes nothing
// leaves the male dog's pixels as they were; buying and using another male dog changes them.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "drivers/ScreenGallery.h"
#include "gameplay/Level.h"
#include "gameplay/LevelHandler.h"
#include "gameplay/UnitEditor.h"
#include "platform/assets/AssetsDirectory.h"
#include "platform/headless/HeadlessHost.h"
#include "platform/render/Camera.h"
#include "platform/sdl/Offscreen.h"
#include "player_data/PlayerDataManager.h"
#include "support/TapWidget.h"
#include "ui/UIHandler.h"

namespace woffin {
namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 960;
constexpr int kHalfBox = 30;  // pixels each way around the dog's position

class ShopLooksRender : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    host.engine().SetScreenSize(kWidth, kHeight);
    std::string error;
    ASSERT_TRUE(PrepareScreen(host, "menu", screen, error)) << error;
    ASSERT_TRUE(renderer.ok());
  }

  void Tap(const std::string& path) {
    testing::Tap(host, path);
    host.StepSeconds(0.1);
  }

  // The menu's Play, two seconds of the level, and the pixels around its first male dog; then
  // back to the menu.
  std::vector<Color> MaleDogAfterPlay() {
    Tap("GameScene/Screens/MainMenu/Play");
    host.StepSeconds(2);
    renderer.Render(host.engine());
    std::vector<Color> pixels;
    Level* level = screen.scene.levels->currentLevel();
    EXPECT_NE(level, nullptr);
    if (level == nullptr) return pixels;
    for (UnitEditor* dog : level->gameObject().GetComponentsInChildren<UnitEditor>()) {
      if (dog->ActualGender() != UnitEditor::Male) continue;
      const Vector3 p = Camera::main()->WorldToScreenPoint(dog->transform().position());
      const int cx = static_cast<int>(p.x), cy = kHeight - static_cast<int>(p.y);
      for (int y = cy - kHalfBox; y <= cy + kHalfBox; ++y)
        for (int x = cx - kHalfBox; x <= cx + kHalfBox; ++x) pixels.push_back(renderer.PixelAt(x, y));
      break;
    }
    EXPECT_FALSE(pixels.empty()) << "the level has a male dog";
    screen.scene.screens.hub->ClosePanelAndOpenMainMenu();
    host.StepSeconds(0.6);
    for (const char* popup : {"GameScene/Screens/DailyBonus", "GameScene/Screens/LuckySpin"})
      if (testing::ObjectAt(host.engine(), popup).activeSelf()) Tap(std::string(popup) + "/Frame/Close");
    return pixels;
  }

  static float Difference(const std::vector<Color>& a, const std::vector<Color>& b) {
    float sum = 0;
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i)
      sum += std::abs(a[i].r - b[i].r) + std::abs(a[i].g - b[i].g) + std::abs(a[i].b - b[i].b);
    return sum;
  }

  PreparedScreen screen;  // outlives the host: the record and the levels the scene plays
  HeadlessHost host;
  OffscreenRenderer renderer{kWidth, kHeight, AssetsDirectory() + "/art"};
};

TEST_F(ShopLooksRender, TheNextLevelShowsTheDogUsedInTheShop) {
  const std::vector<Color> before = MaleDogAfterPlay();

  Tap("GameScene/Screens/MainMenu/Buttons/Shop");
  Tap("GameScene/Screens/Shop/Top/Close");
  const std::vector<Color> unchanged = MaleDogAfterPlay();
  ASSERT_EQ(unchanged.size(), before.size());
  EXPECT_EQ(Difference(before, unchanged), 0) << "a level drawn at the same moment is the same picture";

  Tap("GameScene/Screens/MainMenu/Buttons/Shop");
  Tap("GameScene/Screens/Shop/Frame/Dogs/List/Content/Dog 2/Buy");
  ASSERT_EQ(PlayerDataManager::Instance()._playerData.currentSkinMale, 2);
  Tap("GameScene/Screens/Shop/Top/Close");
  const std::vector<Color> after = MaleDogAfterPlay();
  ASSERT_EQ(after.size(), before.size());
  // A good part of the box changes: another breed and colour, not a pixel or two.
  EXPECT_GT(Difference(before, after), 0.05f * static_cast<float>(after.size()));
}

}  // namespace
}  // namespace woffin
