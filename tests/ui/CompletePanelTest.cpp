// The level-complete screen: the win timeline with its default values, the reward rules, the
// multiplier draw and its advert, the coin flight with a pool too small, and the rate popup.

#include "platform/ui/CanvasGroup.h"
#include "tests/ui/ScreensFixture.h"
#include "ui/CompleteLevelPanel.h"
#include "ui/PopupRate.h"

namespace woffin::ui_test {
namespace {

// The tests reach the panel in two ways. Win() goes through the hub, so times run from the win and
// include its 3 s wait; activating the panel's object directly skips that wait, so times run from
// the opening. The helpers read the built scene by path, so a check sees the label or scale on
// screen, while player() gives the stored record, which can lag behind it.
class CompletePanelTest : public ScreensTest {
 protected:
  CompleteLevelPanel& panel() { return *screens.complete; }
  float Alpha() { return panel().gameObject().GetComponent<CanvasGroup>()->alpha(); }
  std::string Reward() { return TextAt("Screens/CompletePanel/Frame/Reward/Amount"); }
  // The button stays at scale 0 until it may be tapped and then grows to 1, so its scale tells
  // whether continuing is possible yet.
  float ContinueScale() { return Object("Screens/CompletePanel/Frame/Continue").transform().localScale().x; }
  // Counts the active direct children of the pool. Copies made when the pool is short are counted
  // too, and resting coins are left out.
  int FlyingCoinsShown() {
    int shown = 0;
    for (const auto& coin : Object("Screens/CompletePanel/Frame/Reward/CoinPool").children())
      if (coin->activeSelf()) ++shown;
    return shown;
  }
  void Win() { screens.hub->ChangeCompletePanelState(true); }
};

TEST_F(CompletePanelTest, WinTimelineWithDefaultValues) {
  // ChangPlayerCoin takes a difference, not a total: from 250 coins this passes -150. Whatever the
  // record held, the test starts at exactly 100.
  record.manager.ChangPlayerCoin(100 - player().coins);
  Win();
  Seconds(2.95);
  EXPECT_FALSE(Shown("Screens/CompletePanel")) << "nothing shows for the hub's 3 s";
  Seconds(0.1);
  ASSERT_TRUE(Shown("Screens/CompletePanel"));
  EXPECT_LT(Alpha(), 0.5f);
  EXPECT_EQ(Reward(), "+0");
  Seconds(0.5);  // t = 3.55: the count has begun
  // Together the two checks catch the label in the middle of its count, neither still at the start
  // nor already at the end.
  EXPECT_NE(Reward(), "+0");
  EXPECT_NE(Reward(), "+30");
  Seconds(0.75);  // t = 4.3
  EXPECT_EQ(Reward(), "+30");
  EXPECT_FLOAT_EQ(Alpha(), 1);
  EXPECT_EQ(TextAt("Screens/CompletePanel/Frame/Total/Coins"), "100");
  // The sum so far is 3.05 + 0.5 + 0.75 + 2.65 = 6.95 s. The panel opened at 3 s, so its 4 s are
  // up at 7 s, just after this check.
  Seconds(2.65);  // t = 6.95
  EXPECT_FLOAT_EQ(ContinueScale(), 0) << "tap-to-continue is not live before 4 s";
  Seconds(0.6);  // t = 7.55
  EXPECT_FLOAT_EQ(ContinueScale(), 1);

  Tap("Screens/CompletePanel/Frame/Continue");  // T: two frames of tap
  // One image stands for ten coins, so a reward of 30 flies three.
  EXPECT_EQ(FlyingCoinsShown(), 3);
  Seconds(0.9);
  EXPECT_EQ(TextAt("Screens/CompletePanel/Frame/Total/Coins"), "130") << "the total counts up during the flight";
  EXPECT_EQ(player().coins, 100) << "the coins are credited only when the panel ends";
  EXPECT_FALSE(screens.skinProgress->gameObject().activeSelf());
  Seconds(0.8);  // T + 1.7
  EXPECT_EQ(player().coins, 130);
  EXPECT_TRUE(screens.skinProgress->gameObject().activeSelf());
  Seconds(1.1);
  EXPECT_FALSE(Shown("Screens/CompletePanel")) << "faded out over 1 s, then hidden";
}

TEST_F(CompletePanelTest, SecondTapOnContinueIsIgnored) {
  record.manager.ChangPlayerCoin(-player().coins);
  Win();
  // Past the 7 s at which the button comes alive, with time for it to grow to full size.
  Seconds(8);
  Tap("Screens/CompletePanel/Frame/Continue");
  Tap("Screens/CompletePanel/Frame/Continue");
  Seconds(3);
  // A second tap that started another payment would leave 60 here.
  EXPECT_EQ(player().coins, 30);
}

// Both conditions are needed for 50: level 20 without the bonus flag and level 19 with it each
// stay at 30.
TEST_F(CompletePanelTest, RewardIsFiftyOnlyOnABonusLevelWhoseNumberIsAMultipleOfTen) {
  struct Case {
    int level;
    bool bonus;
    int reward;
  };
  for (const Case c : {Case{20, true, 50}, Case{20, false, 30}, Case{19, true, 30}, Case{19, false, 30}}) {
    record.manager.ChangeCurrentLevel(c.level);
    // The flag is static and outlives the panel, so each case sets it, and does so before the
    // opening that settles CoinCollect.
    LevelBonusUtility::onBonusLevel = c.bonus;
    panel().gameObject().SetActive(true);
    EXPECT_EQ(panel().CoinCollect, c.reward) << "level " << c.level << (c.bonus ? " bonus" : "");
    Seconds(1.5);
    EXPECT_EQ(Reward(), "+" + std::to_string(c.reward));
    panel().gameObject().SetActive(false);
    EXPECT_EQ(Reward(), "+0") << "closing resets the label";
    EXPECT_EQ(panel().CoinCollect, 30) << "closing resets the reward";
  }
}

// The draws sit on both sides of each edge: 0 to 20 gives 4, 21 to 50 gives 3, and 51 to 99 gives
// 2. Moving an edge by one breaks a case.
TEST_F(CompletePanelTest, MultiplierDrawFollowsItsBands) {
  struct Case {
    int draw;
    int multiplier;
  };
  for (const Case c : {Case{0, 4}, Case{20, 4}, Case{21, 3}, Case{50, 3}, Case{51, 2}, Case{99, 2}})
    EXPECT_EQ(CompleteLevelPanel::MultiplierOf(c.draw), c.multiplier) << "draw " << c.draw;
  panel().gameObject().SetActive(true);
  // The value drawn at the opening is not known beforehand, so the label is compared with the
  // member and not with a fixed text.
  EXPECT_EQ(TextAt("Screens/CompletePanel/Frame/Multiply/Multiplier"), "x" + std::to_string(panel().bonusMultiplier));
}

TEST_F(CompletePanelTest, MultiplyByFourFliesTwelveCoinsWithoutATapAndEndsThreeSecondsLater) {
  record.manager.ChangPlayerCoin(-player().coins);
  panel().gameObject().SetActive(true);
  // Set after the opening, in place of whatever was drawn, so that the reward is known: 30 x 4 =
  // 120, flown as twelve images.
  panel().bonusMultiplier = 4;
  Seconds(1.5);
  Tap("Screens/CompletePanel/Frame/Multiply");
  EXPECT_EQ(adverts.rewarded, std::vector<std::string>{"x2Coin"});
  // The tap only records a request for the advert; Grant plays the part of the advert watched to
  // its end, and the multiplying starts from there.
  adverts.Grant();
  EXPECT_FALSE(Shown("Screens/CompletePanel/Frame/Multiply"));
  Tap("Screens/CompletePanel/Frame/Multiply");  // hidden: no second request
  EXPECT_EQ(adverts.rewarded.size(), 1u);
  Seconds(1.3);
  EXPECT_EQ(Reward(), "+120");
  EXPECT_EQ(FlyingCoinsShown(), 0);
  Seconds(0.5);  // 0.5 s after the count the coins fly by themselves
  EXPECT_EQ(FlyingCoinsShown(), 12);
  Seconds(2.9);
  EXPECT_EQ(player().coins, 0);
  Seconds(0.3);  // 3.05 s after the flight began
  EXPECT_EQ(player().coins, 120);
}

// The win waiting for its "next" (kept by the level sequence at the win) owes what the panel has
// yet to pay: the multiplied reward once the advert is watched, nothing once the coins are paid,
// so that a kill before or after the payment pays the reward exactly once.
TEST_F(CompletePanelTest, ThePendingWinOwesTheRewardUntilThePanelPaysIt) {
  struct Case {
    bool multiply;
    // What pendingWin must still hold while the coins fly: the plain 30, or 30 x 3 = 90 once the
    // advert is granted.
    int owedDuringTheFlight;
  };
  for (const Case c : {Case{false, 30}, Case{true, 90}}) {
    SCOPED_TRACE(c.multiply ? "multiplied by 3" : "tap to continue");
    record.manager.ChangPlayerCoin(-player().coins);
    // The panel is opened directly here, so the pending win is put in the record by hand, with the
    // base reward of 30.
    record.manager.ChangePendingWin(player().currentLV, 30);
    panel().gameObject().SetActive(true);
    panel().bonusMultiplier = 3;
    // Multiply can be tapped early, but Continue comes alive only after 4 s and needs a moment
    // more to grow.
    Seconds(c.multiply ? 1.5 : 4.6);
    Tap(c.multiply ? "Screens/CompletePanel/Frame/Multiply" : "Screens/CompletePanel/Frame/Continue");
    adverts.Grant();
    Seconds(0.1);
    EXPECT_EQ(player().pendingWin, (PendingWin{player().currentLV, c.owedDuringTheFlight}));
    EXPECT_EQ(player().coins, 0);
    // Steps one frame at a time and stops on the first with coins in the record, so the next
    // checks see that very frame: the debt must be cleared together with the payment, not later.
    // The limit of 300 frames keeps a payment that never comes from hanging the test.
    for (int frame = 0; frame < 300 && player().coins == 0; ++frame) host.Step();
    EXPECT_EQ(player().coins, c.owedDuringTheFlight);
    EXPECT_EQ(player().pendingWin, (PendingWin{player().currentLV, 0})) << "paid: the level still waits for next";
    Seconds(1.1);  // the panel fades out and hides itself
    ASSERT_FALSE(Shown("Screens/CompletePanel"));
    // The payment opened the skin progress; it is closed so that the next case starts with the
    // panel alone.
    screens.skinProgress->gameObject().SetActive(false);
  }
}

// The bonus reward of 50 times 4 is 200 coins, so 20 images: the 12 of the pool and 8 copies.
// Closing in mid-flight must remove the copies and keep the pool's own coins.
TEST_F(CompletePanelTest, FlightShowsExactlyTheCoinsNeededWhenThePoolIsShortAndCopiesGoAway) {
  record.manager.ChangeCurrentLevel(20);
  LevelBonusUtility::onBonusLevel = true;
  panel().gameObject().SetActive(true);
  panel().bonusMultiplier = 4;
  Seconds(1.5);
  Tap("Screens/CompletePanel/Frame/Multiply");
  adverts.Grant();
  Seconds(1.9);
  EXPECT_EQ(FlyingCoinsShown(), 20) << "200 coins fly 20 images from a pool of 12";
  panel().gameObject().SetActive(false);
  // Gives the copies a frame to leave the pool before its children are counted.
  host.Step();
  EXPECT_EQ(Object("Screens/CompletePanel/Frame/Reward/CoinPool").children().size(), 12u);
  EXPECT_EQ(FlyingCoinsShown(), 0);
}

TEST_F(CompletePanelTest, NinetyCoinsFlyNineImagesAndEndTwoPointSixSecondsLater) {
  record.manager.ChangPlayerCoin(-player().coins);
  panel().gameObject().SetActive(true);
  panel().bonusMultiplier = 3;
  Seconds(1.5);
  Tap("Screens/CompletePanel/Frame/Multiply");
  adverts.Grant();
  // The count takes 1.25 s, the pause before the flight 0.5 s, and 0.05 s is margin. The waits
  // below then end about 2.5 s and 2.7 s into the flight, on either side of 2.6 s.
  Seconds(1.25 + 0.5 + 0.05);
  EXPECT_EQ(FlyingCoinsShown(), 9);
  Seconds(2.45);
  EXPECT_EQ(player().coins, 0);
  Seconds(0.2);
  EXPECT_EQ(player().coins, 90);
}

// The popup needs a positive multiple of 15 and a "Rate" other than 1. Zero passed levels must not
// open it although 0 divides by 15, and a stored 0 counts the same as no answer.
TEST_F(CompletePanelTest, RateRequestOpensOnEveryFifteenthPassedLevelUntilRated) {
  struct Case {
    int passed;
    int rate;  // -1: never stored
    bool opens;
  };
  for (const Case c : {Case{15, -1, true}, Case{30, 0, true}, Case{15, 1, false}, Case{0, -1, false},
                       Case{14, -1, false}, Case{16, 0, false}, Case{45, -1, true}}) {
    // Each case starts from its own "Rate" and a closed popup, never from the case before.
    player().levelCompleteCounts = c.passed;
    // Removes the key altogether, so that -1 tests a missing entry and not a stored number.
    record.saveFile.DeleteKey("Rate");
    if (c.rate >= 0) record.saveFile.SaveInt("Rate", c.rate);
    screens.rate->gameObject().SetActive(false);
    panel().gameObject().SetActive(true);
    EXPECT_EQ(screens.rate->gameObject().activeSelf(), c.opens) << c.passed << " passed, Rate " << c.rate;
    panel().gameObject().SetActive(false);
  }
}

TEST_F(CompletePanelTest, NextLevelSpawnFadesThePanelOutAndHidesIt) {
  panel().gameObject().SetActive(true);
  Seconds(0.5);
  screens.hub->ChangeCompletePanelState(false);
  Seconds(0.5);
  EXPECT_TRUE(Shown("Screens/CompletePanel"));
  // Halfway through the 1 s fade. The wide tolerance, 0.2 to 0.8, leaves room for the shape of the
  // ease.
  EXPECT_NEAR(Alpha(), 0.5f, 0.3f);
  Seconds(0.6);
  EXPECT_FALSE(Shown("Screens/CompletePanel"));
}

}  // namespace
}  // namespace woffin::ui_test
