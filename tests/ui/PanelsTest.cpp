// The bonus-level offer, the level-failed panel, the end-of-game panel and the leaderboard.

#include "tests/ui/ScreensFixture.h"
#include "ui/BonusLevelPanel.h"
#include "ui/FinalGameUI.h"
#include "ui/LeaderboardPanel.h"
#include "ui/LoseLevelPanel.h"

namespace woffin::ui_test {
namespace {

using PanelsTest = ScreensTest;

// The flag is checked right after the reward, while the panel is still up. The second tap then
// tries to decline an offer already paid for: it must neither clear the flag nor run the close
// callback a second time.
TEST_F(PanelsTest, BonusOfferPaidByAdvertSetsTheFlagAndClosesOnce) {
  int closes = 0;
  screens.hub->OfferBonusLevel([&closes] { ++closes; });
  Seconds(0.8);
  Tap("Screens/BonusPanel/Frame/Play");
  EXPECT_EQ(adverts.rewarded, std::vector<std::string>{"bonus_level_play"});
  adverts.Grant();
  EXPECT_TRUE(LevelBonusUtility::onBonusLevel);
  Tap("Screens/BonusPanel/Frame/NoThanks");  // during the 0.25 s wait: the panel is already closing
  // Long enough for the 0.25 s wait and the closing animation to end, so that a second close would
  // have been counted by now.
  Seconds(1.2);
  EXPECT_EQ(closes, 1);
  EXPECT_FALSE(Shown("Screens/BonusPanel"));
  EXPECT_TRUE(LevelBonusUtility::onBonusLevel);
}

TEST_F(PanelsTest, DecliningTheBonusOfferPlaysANormalLevel) {
  int closes = 0;
  screens.hub->OfferBonusLevel([&closes] { ++closes; });
  Seconds(0.8);
  Tap("Screens/BonusPanel/Frame/NoThanks");
  // Only the two frames of the tap have passed, so the panel is still active; the callback and the
  // hiding are checked after the fade.
  EXPECT_TRUE(Shown("Screens/BonusPanel")) << "it fades out first";
  Seconds(0.8);
  EXPECT_EQ(closes, 1);
  EXPECT_FALSE(Shown("Screens/BonusPanel"));
  EXPECT_FALSE(LevelBonusUtility::onBonusLevel);
}

TEST_F(PanelsTest, FailPanelRetrySkipAndMenuFollowTheirPaths) {
  int restarts = 0, nexts = 0;
  screens.hub->RestartClicked += Delegate<>::Keyed(&restarts, [&restarts] { ++restarts; });
  screens.hub->NextClicked += Delegate<>::Keyed(&nexts, [&nexts] { ++nexts; });
  screens.hub->OpenLoseLevelPanel();
  Seconds(0.3);
  // Retry raises the restart event and leaves the panel open here, which is why the Skip tap can
  // follow on the same panel.
  Tap("Screens/FailPanel/Frame/Retry");
  EXPECT_EQ(restarts, 1);

  Tap("Screens/FailPanel/Frame/Skip");
  adverts.Grant();
  EXPECT_EQ(nexts, 1);
  EXPECT_FALSE(Shown("Screens/FailPanel")) << "moving on closes it";

  // Moving on has closed the panel, so it is opened afresh for its third button.
  screens.hub->OpenLoseLevelPanel();
  Tap("Screens/FailPanel/Frame/Menu");
  EXPECT_TRUE(Shown("Screens/MainMenu"));
  EXPECT_FALSE(Shown("Screens/FailPanel"));
}

TEST_F(PanelsTest, FinalPanelRecordsTheLevelAndShrinksAwayOnClose) {
  record.manager.ChangeCurrentLevel(12);
  screens.hub->ShowFinalPanel();
  // The result is recorded when the panel is shown, not when it is closed: level 12 gets the value
  // 1, the mark of a passed level, and the current level becomes 13.
  EXPECT_EQ(player().currentLV, 13);
  EXPECT_EQ(record.manager._levelData.dataLVNormal->Find(12), 1);
  Seconds(0.6);
  EXPECT_FLOAT_EQ(screens.final->transform().localScale().x, 1);
  Tap("Screens/FinalPanel/Frame/Close");
  Seconds(0.4);
  EXPECT_FALSE(Shown("Screens/FinalPanel"));
  // The restart button of the overlay serves as a probe: its placement turns up last in the list
  // only if the tap got through to it.
  Tap("Screens/Overlay/Band/Restart");  // nothing is left catching presses
  EXPECT_EQ(adverts.interstitials.back(), "btn_replay");
}

TEST_F(PanelsTest, LeaderboardClearsItselfWhenItOpensAndCloses) {
  screens.leaderboard->Open();
  {
    // A row is put in by hand inside a build scope, as the fixture does for the screens, so that
    // closing has something to clear.
    BuildScope scope(host.engine());
    GameObject::Create("Row", screens.leaderboard->rows.get());
  }
  screens.leaderboard->Close();
  // The children are looked at one frame later, so a removal put off until the end of the frame
  // counts too.
  host.Step();
  EXPECT_TRUE(screens.leaderboard->rows->children().empty());
  EXPECT_FALSE(Shown("Screens/Leaderboard"));
}

}  // namespace
}  // namespace woffin::ui_test
