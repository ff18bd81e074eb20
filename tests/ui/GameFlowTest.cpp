// The game's own flow, the real level sequence behind the real screens on the demonstration
// record (level 7): a win through the complete panel to the next level, a loss through the fail
// panel's retry, and a level picked in the level-select popup.

#include <gtest/gtest.h>

#include "gameplay/Level.h"
#include "gameplay/LevelHandler.h"
#include "level_content/CoinBlock.h"
#include "platform/headless/HeadlessHost.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "player_data/PlayerDataManager.h"
#include "drivers/LevelScreenshot.h"
#include "drivers/ScreenGallery.h"
#include "support/TapWidget.h"
#include "ui/ItemLevel.h"
#include "ui/PopupSelectLevel.h"

namespace woffin {
namespace {

class GameFlowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    ASSERT_TRUE(PrepareScreen(host, "level", screen, error)) << error;
  }

  PlayerData& player() { return PlayerDataManager::Instance()._playerData; }
  Level* level() { return screen.scene.levels->currentLevel(); }
  // `path` below the game scene's root.
  GameObject& At(const std::string& path) { return testing::ObjectAt(host.engine(), "GameScene/" + path); }
  bool Shown(const std::string& path) { return At(path).activeInHierarchy(); }
  void Tap(GameObject& go) { testing::Tap(host, go); }
  void Tap(const std::string& path) { Tap(At(path)); }
  // Steps until `done` holds, at most `seconds`; false when it never did.
  bool StepUntil(const std::function<bool()>& done, double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
      if (done()) return true;
      host.Step();
    }
    return done();
  }

  // Declared before `screen`, so it is destroyed after it and the engine outlives what was
  // prepared in it.
  HeadlessHost host;
  PreparedScreen screen;
};

TEST_F(GameFlowTest, WinGoesThroughTheCompletePanelAndSkinProgressToTheNextLevel) {
  ASSERT_NE(level(), nullptr);
  ASSERT_EQ(player().currentLV, 7);
  Level* won = level();
  DrawLevelHints(host, PreparedLevel{screen.scene.stage, won});
  ASSERT_TRUE(StepUntil([&] { return Shown("Screens/CompletePanel"); }, 30));
  // What coin blocks on the way paid is in already; the panel adds the level's reward.
  const int coins = player().coins;
  EXPECT_TRUE(StepUntil([&] { return At("Screens/CompletePanel/Frame/Continue").transform().localScale().x >= 1; }, 8));
  Tap("Screens/CompletePanel/Frame/Continue");
  ASSERT_TRUE(StepUntil([&] { return Shown("Screens/SkinProgress"); }, 3));
  EXPECT_EQ(player().coins, coins + 30);
  // Six levels passed before: this win is the seventh, on the way to the tenth.
  ASSERT_TRUE(StepUntil([&] { return At("Screens/SkinProgress/Frame/Skip").transform().localScale().x >= 1; }, 5));
  EXPECT_EQ(At("Screens/SkinProgress/Frame/Bar/Text").GetComponent<Text>()->text(), "7/10");
  EXPECT_EQ(player().currentLV, 7) << "the win is recorded when the skin progress hands over";
  Tap("Screens/SkinProgress/Frame/Skip");
  EXPECT_EQ(player().currentLV, 8);
  EXPECT_EQ(PlayerDataManager::Instance()._levelData.dataLVNormal->Find(7), 1);
  ASSERT_TRUE(StepUntil([&] { return level() != nullptr && level() != won && !screen.scene.levels->spawning(); }, 5));
  EXPECT_TRUE(StepUntil([&] { return !Shown("Screens/CompletePanel"); }, 2));
  EXPECT_EQ(At("Screens/Overlay/Band/LevelLabel").GetComponent<Text>()->text(), "Level 8");
}

TEST_F(GameFlowTest, ACoinBlockOnTheWayPaysThroughTheOverlaysCounter) {
  ASSERT_NE(level(), nullptr);
  const CoinBlock* block = level()->gameObject().GetComponentInChildren<CoinBlock>();
  ASSERT_NE(block, nullptr) << "level 7 holds a coin block on its hint path";
  const int before = player().coins;
  ASSERT_EQ(At("Screens/Overlay/Band/Coins/CoinText").GetComponent<Text>()->text(), std::to_string(before));
  DrawLevelHints(host, PreparedLevel{screen.scene.stage, level()});
  ASSERT_TRUE(StepUntil([&] { return !block->gameObject().activeSelf(); }, 30));
  EXPECT_EQ(player().coins, before + CoinBlock::kCoins);
  EXPECT_EQ(At("Screens/Overlay/Band/Coins/CoinText").GetComponent<Text>()->text(),
            std::to_string(before + CoinBlock::kCoins))
      << "the counter shows the coins at once";
}

TEST_F(GameFlowTest, LossOpensTheFailPanelAndRetrySpawnsTheLevelAgain) {
  Level* lost = level();
  ASSERT_NE(lost, nullptr);
  // Loses at once without playing, since the test is about what follows. The level number must
  // stay 7 after the retry.
  lost->LoseLevel();
  ASSERT_TRUE(StepUntil([&] { return Shown("Screens/FailPanel"); }, 2));
  Tap("Screens/FailPanel/Frame/Retry");
  ASSERT_TRUE(StepUntil([&] { return level() != nullptr && level() != lost && !screen.scene.levels->spawning(); }, 5));
  EXPECT_FALSE(Shown("Screens/FailPanel"));
  EXPECT_EQ(player().currentLV, 7);
}

TEST_F(GameFlowTest, LevelPickedInTheLevelSelectPopupIsPlayed) {
  Tap("Screens/Overlay/Band/Menu");
  ASSERT_TRUE(StepUntil([&] { return Shown("Screens/MainMenu") && !Shown("FxPlay"); }, 3));
  host.StepSeconds(0.6);
  // The daily bonus shows over the menu, so it is closed before the Levels button is tapped.
  Tap("Screens/DailyBonus/Frame/Close");
  Tap("Screens/MainMenu/Buttons/Levels");
  host.StepSeconds(0.6);
  PopupSelectLevel& popup = *At("Screens/SelectLevel").GetComponent<PopupSelectLevel>();
  // The list counts from 0, so index 2 is level 3. The same index into the level content gives the
  // name that the spawned object must carry.
  Tap(*popup.listLVObj[2]);  // level 3, passed
  EXPECT_EQ(player().currentLV, 3);
  ASSERT_TRUE(StepUntil([&] { return level() != nullptr && !screen.scene.levels->spawning(); }, 5));
  EXPECT_EQ(level()->gameObject().name(), screen.content->levels._levels[2].name());
  EXPECT_EQ(At("Screens/Overlay/Band/LevelLabel").GetComponent<Text>()->text(), "Level 3");
  EXPECT_TRUE(Shown("Screens/Overlay"));
}

}  // namespace
}  // namespace woffin
