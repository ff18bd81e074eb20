// The free-coin offer on the menu's free-coin button: three rewarded steps of 50, 50 and 100
// coins, the day closed once the third is claimed, the countdown to local midnight stepping on
// the clock's whole seconds, and a clock set back that neither opens the offer early nor keeps
// it closed for longer than it was set back by.

#include "rewards/DailyCoinUtility.h"
#include "rewards/FreeCoinPanel.h"
#include "tests/rewards/RewardsFixture.h"

namespace woffin::rewards_test {
namespace {

constexpr const char* kPanel = "Screens/FreeCoins";
constexpr const char* kClaim = "Screens/FreeCoins/Frame/Claim";
constexpr const char* kCountdown = "Screens/FreeCoins/Frame/Countdown";

class FreeCoinTest : public RewardsTest {
 protected:
  void Open() {
    Tap("Screens/MainMenu/Buttons/FreeCoins");
    Seconds(0.6);
  }
  void Close() {
    Tap("Screens/FreeCoins/Frame/Close");
    Seconds(0.1);
  }
  // One claim: the button, the advert watched, the count-up over.
  void ClaimStep() {
    Tap(kClaim);
    adverts.Grant();
    Seconds(1.2);
  }
  std::string CardOf(int step) {
    return Object(std::string(kPanel) + "/Frame/Steps/Step" + std::to_string(step)).GetComponent<Image>()->sprite();
  }
  bool ClaimedMark(int step) { return Shown(std::string(kPanel) + "/Frame/Steps/Step" + std::to_string(step) + "/Claimed"); }
  std::string Countdown() { return TextAt(kCountdown); }
  bool MenuBadge() { return Shown("Screens/MainMenu/Buttons/FreeCoins/Badge"); }
};

TEST_F(FreeCoinTest, ThreeRewardedStepsPayFiftyFiftyAndAHundredThenCloseTheDay) {
  ASSERT_TRUE(MenuBadge()) << "never finished: the badge shows";
  Open();
  EXPECT_EQ(Countdown(), "Claimable");
  EXPECT_EQ(CardOf(1), "rewards/free_coins_card_next");
  EXPECT_EQ(CardOf(2), "rewards/free_coins_card_later");
  EXPECT_EQ(CardOf(3), "rewards/free_coins_card_later");
  const int start = player().coins;
  struct Step {
    int coinsAfter;
    bool buttonShown;
  };
  const Step steps[] = {{50, true}, {100, true}, {200, false}};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i + 1);
    Tap(kClaim);
    adverts.Grant();
    if (i == 2) {
      EXPECT_EQ(Countdown(), "14:00:00") << "finished at 10:00:00: fourteen hours to midnight";
    }
    Seconds(1.2);
    EXPECT_EQ(player().coins, start + steps[i].coinsAfter);
    EXPECT_EQ(TextAt("Screens/FreeCoins/Frame/Total/Coins"), std::to_string(start + steps[i].coinsAfter));
    EXPECT_EQ(Shown(kClaim), steps[i].buttonShown);
    EXPECT_EQ(store().LoadInt("currentFreeCoinStep", -1), i + 1);
    for (int v = 1; v <= i + 1; ++v) {
      EXPECT_EQ(CardOf(v), "rewards/free_coins_card_claimed");
      EXPECT_TRUE(ClaimedMark(v));
    }
  }
  EXPECT_EQ(adverts.rewarded, std::vector<std::string>(3, "daily_free_coin_btnclick"));
  EXPECT_EQ(store().LoadLong("lasttimeFinish", 0), DateTime::Now().ticks());
  EXPECT_EQ(Countdown(), "13:59:59") << "a second later";
  EXPECT_FALSE(MenuBadge()) << "the claim refreshed the menu's badge";

  // Closed for the day: another press asks for no advert.
  Close();
  Open();
  EXPECT_FALSE(Shown(kClaim));
  Tap(kClaim);
  EXPECT_EQ(adverts.rewarded.size(), 3u);
}

TEST_F(FreeCoinTest, AnUnwatchedAdvertPaysNothingAndAReopeningStartsTheSeriesAgain) {
  Open();
  const int start = player().coins;
  Tap(kClaim);
  adverts.pendingReward = nullptr;  // the advert closed without its reward
  Seconds(1.2);
  EXPECT_EQ(player().coins, start);
  EXPECT_EQ(store().LoadInt("currentFreeCoinStep", -1), 0);

  ClaimStep();
  ClaimStep();
  ASSERT_EQ(store().LoadInt("currentFreeCoinStep", -1), 2);
  Close();
  Open();
  EXPECT_EQ(store().LoadInt("currentFreeCoinStep", -1), 0) << "the day is not used until all three are claimed";
  EXPECT_EQ(CardOf(1), "rewards/free_coins_card_next");
  EXPECT_EQ(Countdown(), "Claimable");
  ClaimStep();
  EXPECT_EQ(player().coins, start + 150) << "the series starts again from the first step's 50";
}

TEST_F(FreeCoinTest, TheCoinsArriveFromTheCountUpsStartEvenWithThePanelClosed) {
  Open();
  const int start = player().coins;
  Tap(kClaim);
  adverts.Grant();
  Close();
  Seconds(0.2);
  EXPECT_EQ(player().coins, start) << "the count-up starts 0.35 s after the reward";
  Seconds(0.1);
  EXPECT_EQ(player().coins, start + 50);
}

TEST_F(FreeCoinTest, TheCountdownRunsToLocalMidnightOnTheClocksWholeSeconds) {
  struct Case {
    const char* name;
    DateTime finish;
    std::string first;
    double afterSeconds;  // game time stepped after the finish
    std::string then;
  };
  const Case cases[] = {
      {"at 10:00:00", LocalAt(2027, 3, 10, 10), "14:00:00", 1.05, "13:59:59"},
      {"at 23:59:30", LocalAt(2027, 3, 10, 23, 59, 30), "00:00:30", 30.05, "Claimable"},
      {"0.6 s into a second: 0.4 s to the next", LocalAt(2027, 3, 10, 10, 0, 0, 6'000'000), "14:00:00", 0.45,
       "13:59:59"},
      {"0.6 s into a second, before it turns", LocalAt(2027, 3, 10, 10, 0, 0, 6'000'000), "14:00:00", 0.3,
       "14:00:00"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    store().DeleteKey("lasttimeFinish");
    SetLocal(c.finish);
    Open();
    for (int i = 0; i < 3; ++i) ClaimStep();
    // The claims took game time but not clock time: restart the countdown as of the finish, and
    // read it before any game time passes.
    Close();
    Tap("Screens/MainMenu/Buttons/FreeCoins");
    EXPECT_EQ(Countdown(), c.first);
    Seconds(c.afterSeconds);
    EXPECT_EQ(Countdown(), c.then);
    Close();
  }
}

TEST_F(FreeCoinTest, TheOfferOpensOnALaterLocalDateAndAClockSetBackNeverOpensItEarly) {
  struct Case {
    const char* name;
    std::int64_t lastFinish;  // ticks; 0 never
    DateTime now;
    bool available;
  };
  const Case cases[] = {
      {"never finished", 0, LocalAt(2027, 3, 10, 10), true},
      {"finished earlier today", LocalAt(2027, 3, 10, 8).ticks(), LocalAt(2027, 3, 10, 23, 59, 59), false},
      {"finished late yesterday", LocalAt(2027, 3, 9, 23, 59).ticks(), LocalAt(2027, 3, 10, 0, 0, 1), true},
      {"31 December, now 1 January", LocalAt(2026, 12, 31, 12).ticks(), LocalAt(2027, 1, 1, 9), true},
      {"clock set back an hour", LocalAt(2027, 3, 10, 10).ticks(), LocalAt(2027, 3, 10, 9), false},
      {"clock set back a day", LocalAt(2027, 3, 10, 10).ticks(), LocalAt(2027, 3, 9, 10), false},
      {"clock set back over new year", LocalAt(2027, 1, 2, 10).ticks(), LocalAt(2026, 12, 31, 10), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    store().SaveLong("lasttimeFinish", c.lastFinish);
    SetLocal(c.now);
    EXPECT_EQ(DailyCoinUtility::Available(), c.available);
  }
}

TEST_F(FreeCoinTest, AClockSetBackKeepsTheOfferClosedForNoLongerThanItWasSetBackBy) {
  Open();
  for (int i = 0; i < 3; ++i) ClaimStep();
  Close();
  // Finished on 10 March at 10:00; the player sets the clock back to 9 March, 12:00 (22 h).
  SetLocal(LocalAt(2027, 3, 9, 12));
  Open();
  EXPECT_FALSE(Shown(kClaim)) << "no extra series";
  EXPECT_EQ(Countdown(), "36:00:00") << "to the midnight after the finish: 14 h plus the 22 h set back";
  Close();
  SetLocal(LocalAt(2027, 3, 10, 23, 59, 59));
  EXPECT_FALSE(DailyCoinUtility::Available());
  SetLocal(LocalAt(2027, 3, 11, 0));
  EXPECT_TRUE(DailyCoinUtility::Available()) << "open 22 h after the unmoved clock would have opened it";
}

}  // namespace
}  // namespace woffin::rewards_test
