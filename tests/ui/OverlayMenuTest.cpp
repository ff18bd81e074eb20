// The in-level overlay's labels and coin counter, and the main menu's secondary buttons.

#include "gameplay/CoinCounter.h"
#include "tests/ui/ScreensFixture.h"
#include "ui/InGameOverlay.h"
#include "ui/MainMenu.h"

namespace woffin::ui_test {
namespace {

using OverlayMenuTest = ScreensTest;

// The first case meets both conditions and the other two each drop one: 31 is no multiple of ten,
// and the second 30 has the bonus flag off. Either condition alone must leave the plain number.
TEST_F(OverlayMenuTest, LevelLabelShowsTheBonusLabelOnlyForMultiplesOfTenDuringABonus) {
  struct Case {
    int level;
    bool bonus;
    const char* label;
  };
  for (const Case c : {Case{30, true, "Bonus Level"}, Case{31, true, "Level 31"}, Case{30, false, "Level 30"}}) {
    record.manager.ChangeCurrentLevel(c.level);
    // The flag is shared by the whole process; the fixture sets it back to false before and after
    // each test.
    LevelBonusUtility::onBonusLevel = c.bonus;
    screens.hub->SetOverlayLevelText();
    EXPECT_EQ(TextAt("Screens/Overlay/Band/LevelLabel"), c.label);
  }
}

TEST_F(OverlayMenuTest, CreditCountsTheCounterUpWhileTheCoinsChangeAtOnce) {
  // The call takes a difference, not a total, so subtracting the current coins lands on exactly
  // 120 whatever the record started with.
  record.manager.ChangPlayerCoin(120 - player().coins);
  // Crediting zero leaves the record alone but puts 120 on the label, the number the count then
  // starts from.
  screens.overlay->UpdateCoinNoAnim(0);
  screens.overlay->UpdateCoin(50);
  EXPECT_EQ(player().coins, 170);
  // 0.35 s falls inside the count, so the label is strictly between 120 and 170; by 0.8 s in all
  // it has reached 170.
  Seconds(0.35);
  const int midway = std::stoi(TextAt("Screens/Overlay/Band/Coins/CoinText"));
  EXPECT_GT(midway, 120);
  EXPECT_LT(midway, 170);
  Seconds(0.45);
  EXPECT_EQ(TextAt("Screens/Overlay/Band/Coins/CoinText"), "170");
}

TEST_F(OverlayMenuTest, AsTheLevelsCoinCounterTheOverlayShowsAndCreditsAtOnce) {
  record.manager.ChangPlayerCoin(10 - player().coins);
  screens.overlay->UpdateCoin(40);  // a counting animation under way
  Seconds(0.2);
  CoinCounter& counter = *screens.overlay;
  // The 40 was credited when its count began, so the record goes 10, 50, 55 and the label jumps
  // straight to 55.
  counter.UpdateCoinNoAnim(5);
  EXPECT_EQ(player().coins, 55);
  EXPECT_EQ(TextAt("Screens/Overlay/Band/Coins/CoinText"), "55");
  // A count still running would overwrite the 55 during this second.
  Seconds(1);
  EXPECT_EQ(TextAt("Screens/Overlay/Band/Coins/CoinText"), "55") << "the animation was stopped, not resumed";
}

TEST_F(OverlayMenuTest, FreeCoinButtonPaysFiftyForARewardedAdvert) {
  const int before = player().coins;
  Tap("Screens/Overlay/Band/FreeCoins");
  EXPECT_EQ(adverts.rewarded, std::vector<std::string>{"watch_ads_50_coin_gameplay"});
  EXPECT_EQ(player().coins, before);
  // The scripted advert holds its reward until this call, so the coins stay unchanged up to here.
  adverts.Grant();
  EXPECT_EQ(player().coins, before + 50);
}

TEST_F(OverlayMenuTest, SecondaryButtonsShowOnlyOnceALevelIsPassed) {
  ASSERT_EQ(player().levelCompleteCounts, 0);
  ReturnToMenu();
  EXPECT_TRUE(Shown("Screens/MainMenu"));
  EXPECT_FALSE(Shown("Screens/MainMenu/Buttons"));
  // Play leaves the menu, bringing back the overlay whose Menu button the next ReturnToMenu
  // presses.
  Tap("Screens/MainMenu/Play");
  record.manager.ChangeLevelScore(ETypeLevel::Normal, 1, 1);
  ReturnToMenu();
  EXPECT_TRUE(Shown("Screens/MainMenu/Buttons"));
}

TEST_F(OverlayMenuTest, PlayHidesTheMenuSpawnsTheLevelAndShowsTheOverlay) {
  record.manager.ChangeCurrentLevel(4);
  ReturnToMenu();
  EXPECT_EQ(TextAt("Screens/MainMenu/LevelCounter"), "Level 4");
  // Compared as a difference, so spawns from before the tap do not matter.
  const int spawns = levels.spawns;
  Tap("Screens/MainMenu/Play");
  EXPECT_EQ(levels.spawns, spawns + 1);
  EXPECT_FALSE(Shown("Screens/MainMenu"));
  EXPECT_TRUE(Shown("Screens/Overlay"));
  EXPECT_TRUE(screens.backKey->isPlaying);
  EXPECT_TRUE(screens.menu->background->gameObject().activeSelf()) << "the player's background is behind the level";
}

TEST_F(OverlayMenuTest, EveryMenuButtonOpensItsScreen) {
  // Without a passed level the Buttons group is hidden and most of the taps below would have no
  // target.
  record.manager.ChangeLevelScore(ETypeLevel::Normal, 1, 1);
  ReturnToMenu();
  struct Case {
    const char* button;
    const char* screen;
    const char* close = "Frame/Close";
  };
  // The ad-free offer slides in and out: its close button folds away with its body.
  for (const Case c : {Case{"Buttons/Shop", "Shop", "Top/Close"}, Case{"Buttons/Levels", "SelectLevel"},
                       Case{"Buttons/DailyBonus", "DailyBonus"}, Case{"Buttons/FreeCoins", "FreeCoins"},
                       Case{"Buttons/Leaderboard", "Leaderboard"}, Case{"Buttons/LuckySpin", "LuckySpin"},
                       Case{"Options", "Options"},
                       Case{"NoAds", "RemoveAds", "Frame/Body/Close"}}) {
    Tap(std::string("Screens/MainMenu/") + c.button);
    Seconds(0.8);
    EXPECT_TRUE(Shown(std::string("Screens/") + c.screen)) << c.button;
    Tap(std::string("Screens/") + c.screen + "/" + c.close);
    // The screen needs time to close before the check, and the next round taps the menu beneath
    // it.
    Seconds(0.7);
    EXPECT_FALSE(Shown(std::string("Screens/") + c.screen)) << c.screen << " closes with its close button";
  }
}

}  // namespace
}  // namespace woffin::ui_test
