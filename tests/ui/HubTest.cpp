// The UI hub through the real buttons of the screens: hints, skips, restarts, the return to the
// menu with its popup rotation, and the wiring of its buttons across enable cycles.

#include "tests/ui/ScreensFixture.h"
#include "ui/CompleteLevelPanel.h"
#include "ui/InGameOverlay.h"
#include "ui/LoseLevelPanel.h"
#include "ui/MainMenu.h"
#include "ui/UiStateControl.h"

namespace woffin::ui_test {
namespace {

using HubTest = ScreensTest;

// The fixture has already opened the game, so the single spawn counted here is the one made at the
// start. Later tests count from it.
TEST_F(HubTest, GameOpensOnTheCurrentLevelWithTheOverlayAndWithoutTheMenu) {
  EXPECT_EQ(levels.spawns, 1);
  EXPECT_TRUE(Shown("Screens/Overlay"));
  EXPECT_FALSE(Shown("Screens/MainMenu"));
  EXPECT_TRUE(screens.backKey->isPlaying);
}

TEST_F(HubTest, HintWithOneLeftUsesItAndSwitchesToTheAdvertMark) {
  record.manager.ChangePlayerHint(1 - player().hintCount);
  // The count was changed in the record, not by a tap, so the hub is asked to bring the button in
  // line with it before the badge is read.
  screens.hub->ChangeButtonHint();
  host.Step();
  EXPECT_TRUE(Shown("Screens/Overlay/Band/Hint/Badge"));
  EXPECT_EQ(TextAt("Screens/Overlay/Band/Hint/Badge/Count"), "1");

  Tap("Screens/Overlay/Band/Hint");

  EXPECT_EQ(levels.guides, 1);
  EXPECT_EQ(player().hintCount, 0);
  EXPECT_TRUE(Shown("Screens/Overlay/Band/Hint/AdMark"));
  EXPECT_FALSE(Shown("Screens/Overlay/Band/Hint/Badge"));
  EXPECT_TRUE(adverts.rewarded.empty());
}

// The paid guide does not pass through the hint count: it is 0 before the advert, while it is
// awaited and after it is granted.
TEST_F(HubTest, HintWithNoneLeftAsksForARewardedAdvertAndShowsTheGuideOnlyWhenPaid) {
  record.manager.ChangePlayerHint(-player().hintCount);
  Tap("Screens/Overlay/Band/Hint");
  EXPECT_EQ(adverts.rewarded, std::vector<std::string>{"hint_btn"});
  EXPECT_EQ(levels.guides, 0);
  EXPECT_EQ(player().hintCount, 0);
  EXPECT_TRUE(Shown("Screens/Overlay/Band/Hint/AdMark"));

  adverts.Grant();
  EXPECT_EQ(levels.guides, 1);
  EXPECT_EQ(player().hintCount, 0);
}

// The tap itself moves the record from the last level to 1, before any advert is paid; NextClicked
// waits for the grant. So an advert left unwatched still leaves the record on level 1.
TEST_F(HubTest, SkipOnTheLastLevelWrapsToTheFirstBeforeTheAdvertAndMovesOnOnlyWhenPaid) {
  record.manager.ChangeCurrentLevel(levels.levelCount);
  int next = 0;
  // The counter's address serves as the key that identifies this listener.
  screens.hub->NextClicked += Delegate<>::Keyed(&next, [&next] { ++next; });

  Tap("Screens/Overlay/Band/Skip");
  EXPECT_EQ(player().currentLV, 1);
  EXPECT_EQ(levels.tutorialsOff, 1);
  EXPECT_EQ(adverts.rewarded, std::vector<std::string>{"skip_btn"});
  EXPECT_EQ(next, 0);

  adverts.Grant();
  EXPECT_EQ(next, 1);
}

// No advert is granted here, so this covers the tap alone: only the last level is wrapped by it,
// and 5 stays 5.
TEST_F(HubTest, SkipBeforeTheLastLevelKeepsTheLevelNumber) {
  record.manager.ChangeCurrentLevel(5);
  Tap("Screens/Overlay/Band/Skip");
  EXPECT_EQ(player().currentLV, 5);
}

// Unlike the rewarded adverts, the interstitial needs no Grant in this test: the restart has been
// raised by the time the tap returns.
TEST_F(HubTest, RestartPassesTheInterstitialThenRaisesRestartOnce) {
  int restarts = 0;
  screens.hub->RestartClicked += Delegate<>::Keyed(&restarts, [&restarts] { ++restarts; });
  Tap("Screens/Overlay/Band/Restart");
  EXPECT_EQ(adverts.interstitials, std::vector<std::string>{"btn_replay"});
  EXPECT_EQ(restarts, 1);
}

// Both end panels are opened first, so that one tap has to clear the whole stack and not just the
// panel that holds the button.
TEST_F(HubTest, ReturnToTheMenuHidesTheLevelScreensAndShowsTheBannerHalfASecondLater) {
  screens.complete->gameObject().SetActive(true);
  screens.fail->Open();
  int backs = 0;
  screens.hub->BackwardClicked += Delegate<>::Keyed(&backs, [&backs] { ++backs; });

  // Only the difference matters below, since the rectangle may have been asked for before the tap.
  const int shownBefore = surfaces.rectangleShows;
  Tap("Screens/FailPanel/Frame/Menu");  // the fail panel is on top of the complete panel

  EXPECT_EQ(adverts.interstitials, std::vector<std::string>{"button_backtomenu"});
  EXPECT_FALSE(Shown("Screens/CompletePanel"));
  EXPECT_FALSE(Shown("Screens/FailPanel"));
  EXPECT_FALSE(Shown("Screens/Overlay"));
  EXPECT_TRUE(Shown("Screens/MainMenu"));
  EXPECT_FALSE(screens.backKey->isPlaying);
  EXPECT_EQ(levels.destroys, 1);
  EXPECT_EQ(backs, 1);
  // The menu carries the rectangle: it asks for it as it opens, and the hub again 0.5 s later.
  const int atOnce = surfaces.rectangleShows;
  EXPECT_EQ(atOnce, shownBefore + 1);
  // The waits of 0.45 s and then 0.1 s close in on the hub's 0.5 s from both sides.
  Seconds(0.45);
  EXPECT_EQ(surfaces.rectangleShows, atOnce);
  Seconds(0.1);
  EXPECT_EQ(surfaces.rectangleShows, atOnce + 1);
}

// Each round goes to the menu, notes and closes the popup found there, and plays again. The third
// round must bring back the first popup, which shows that the rotation wraps.
TEST_F(HubTest, ThreeReturnsToTheMenuShowTheTwoRotatingPopupsInTurn) {
  std::vector<std::string> shown;
  for (int i = 0; i < 3; ++i) {
    Tap("Screens/Overlay/Band/Menu");
    Seconds(0.6);  // the popup's zoom-in
    // Both names are tried each round, so two popups open together, or none, would change the
    // list.
    for (const char* popup : {"DailyBonus", "LuckySpin"})
      if (Shown(std::string("Screens/") + popup)) {
        shown.push_back(popup);
        Tap(std::string("Screens/") + popup + "/Frame/Close");
      }
    Tap("Screens/MainMenu/Play");
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"DailyBonus", "LuckySpin", "DailyBonus"}));
  // One spawn at the start and one for each of the three taps on Play.
  EXPECT_EQ(levels.spawns, 4);
}

// Guards the pairing of adding listeners on enable and removing them on disable. If disabling
// removed nothing, four cycles would leave five listeners and one tap on Restart would count 5
// instead of 1.
TEST_F(HubTest, EachWiredButtonCarriesOneListenerOfTheHubAfterEnableCycles) {
  struct Case {
    const char* button;
    // Reads a running value; only its change across a tap counts, so cases may share a counter, as
    // Restart and Retry do.
    std::function<int()> effect;
  };
  int restarts = 0;
  screens.hub->RestartClicked += Delegate<>::Keyed(&restarts, [&restarts] { ++restarts; });
  // With no hints left, a tap on Hint asks for an advert, which gives this case something to
  // count.
  record.manager.ChangePlayerHint(-player().hintCount);
  const std::vector<Case> cases{
      {"Screens/Overlay/Band/Restart", [&] { return restarts; }},
      {"Screens/FailPanel/Frame/Retry", [&] { return restarts; }},
      {"Screens/Overlay/Band/Skip", [&] { return static_cast<int>(adverts.rewarded.size()); }},
      {"Screens/Overlay/Band/Hint", [&] { return static_cast<int>(adverts.rewarded.size()); }},
      {"Screens/Overlay/Band/NoAds", [&] { return screens.removeAds->gameObject().activeSelf() ? 1 : 0; }},
  };
  GameObject& hub = screens.hub->gameObject();
  for (int cycle = 0; cycle < 4; ++cycle) {
    hub.SetActive(false);
    hub.SetActive(true);
  }
  auto tapEach = [&](bool hubEnabled) {
    for (const Case& c : cases) {
      // The fail panel covers the overlay: it is open only for its own button.
      if (std::string(c.button).find("FailPanel") != std::string::npos) screens.fail->Open();
      else screens.fail->Close();
      // Closed before each tap, so that the NoAds case starts from 0 and an open popup does not
      // cover the next button.
      screens.removeAds->gameObject().SetActive(false);
      const int before = c.effect();
      Tap(c.button);
      EXPECT_EQ(c.effect() - before, hubEnabled ? 1 : 0) << c.button << (hubEnabled ? "" : " with the hub disabled");
    }
  };
  tapEach(true);
  // With the hub off, the same taps must change nothing, which shows that its listeners are gone
  // and not merely single.
  hub.SetActive(false);
  tapEach(false);
}

TEST_F(HubTest, VersionTextsShowTheApplicationVersion) {
  // Searching backwards from position 0 can match only at the start, so this checks the prefix and
  // leaves the version itself open.
  EXPECT_EQ(TextAt("Screens/MainMenu/Version").rfind("Version: ", 0), 0u);
}

}  // namespace
}  // namespace woffin::ui_test
