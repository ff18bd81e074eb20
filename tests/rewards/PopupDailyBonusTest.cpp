// The daily bonus popup in the game's screens: opened from the main menu, its claims (plain and
// doubled by a rewarded advert) with their coins, analytics and the menu's badge, the day cards,
// and the countdown on the clock's whole seconds, restarted by focus and pause.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "audio/AudioManager.h"
#include "platform/clock/Clock.h"
#include "platform/services/headless/HeadlessServices.h"
#include "player_data/PersistedKeys.h"
#include "rewards/DailyBonusUtility.h"
#include "rewards/PopupDailyBonus.h"
#include "tests/audio/AudioFixture.h"
#include "tests/rewards/CalendarReading.h"
#include "tests/ui/ScreensFixture.h"
#include "ui/MainMenu.h"

namespace woffin {
namespace {

using rewards_test::At;

constexpr const char* kPopup = "Screens/DailyBonus";

// Game time and clock time are separate here: `Seconds` steps frames, while the manual clock moves
// only when a test sets or advances it. A countdown on screen can therefore run down while the
// clock still reads the moment the popup was opened.
class PopupDailyBonusTest : public ui_test::ScreensTest {
 protected:
  void SetUp() override {
    // Set before the base `SetUp`, so whatever is read while the screens are built already sees
    // 18:00 on 10 March. Six hours to midnight is what later gives "06:00:00".
    clock.SetLocalNow(At(2027, 3, 10, 18));
    ScreensTest::SetUp();
    record.manager.ChangeLevelScore(ETypeLevel::Normal, 1, 1);  // the menu shows its buttons
    ReturnToMenu();
    Seconds(0.3);
  }

  PopupDailyBonus& popup() { return *screens.dailyBonus; }
  // The 0.6 s stepped here count as running time for the countdown. A count started on a whole
  // second has not ticked yet when this returns, but one started at half past a second has ticked
  // once.
  void Open() {
    Tap("Screens/MainMenu/Buttons/DailyBonus");
    Seconds(0.6);
  }
  // Writes the saved position directly, without a claim, so a test can start from any day, even
  // one outside the seven cards.
  void SetDay(int day) { record.saveFile.SaveInt(keys::currentDailyBonusDay, day); }
  void SetLastClaim(DateTime local) { record.saveFile.SaveDateTime(keys::lastReceiveDailyBonusTime, local); }
  // Tells whether the button accepts presses, not whether it is on screen.
  bool Usable(const char* button) {
    return Object(std::string(kPopup) + "/Frame/" + button).GetComponent<Button>()->interactable();
  }
  std::string Countdown() { return TextAt(std::string(kPopup) + "/Frame/Countdown/Time"); }
  bool Badge() { return Shown("Screens/MainMenu/Buttons/DailyBonus/Badge"); }
  // Each pack's look: 'c' claimed, '*' current, '.' to come.
  std::string Looks() {
    std::string looks;
    for (const auto& pack : popup().dailyBonusUIPack) {
      const bool claimed = pack->claimedObject->activeSelf();
      // Exactly one of the claimed and normal objects must be active on each card; both or neither
      // fails here, whichever test asked for the looks.
      EXPECT_NE(claimed, pack->normalObject->activeSelf());
      // Claimed is asked first, so a select image left active on a claimed card still reads as
      // 'c'.
      looks += claimed ? 'c' : pack->selectImage->activeSelf() ? '*' : '.';
    }
    return looks;
  }
  // Returns the amounts of all coin events sent since the test began, oldest first, checking the
  // fixed parameters of each on the way. The list is never cleared, so a test with several claims
  // compares sizes before and after.
  std::vector<std::string> CoinEvents() {
    std::vector<std::string> amounts;
    for (const auto& e : services.analytics.EventsNamed("coin_tracking")) {
      EXPECT_EQ(e.parameters.size(), 4u);
      EXPECT_EQ(e.parameters[0], AnalyticsParameter::Text("tracking_type", "input"));
      EXPECT_EQ(e.parameters[1], AnalyticsParameter::Text("tracking_name", "dailybonus"));
      EXPECT_EQ(e.parameters[2], AnalyticsParameter::Text("tracking_item", "free"));
      amounts.push_back(std::get<std::string>(e.parameters[3].value));
    }
    return amounts;
  }

  ManualClock clock;
  // Must stay below `clock`: members are built in declaration order and destroyed in reverse, so
  // the clock exists before it is put in place and outlives this scope.
  ScopedClock clockInPlace{clock};
  HeadlessServices services;
};

TEST_F(PopupDailyBonusTest, FirstStartClaimsTwentyThenWaitsForMidnight) {
  EXPECT_TRUE(Badge()) << "never claimed";
  Open();
  ASSERT_TRUE(Shown(kPopup));
  EXPECT_FALSE(Shown(std::string(kPopup) + "/Frame/Countdown"));
  EXPECT_TRUE(Usable("Claim"));
  EXPECT_TRUE(Usable("ClaimX2"));
  EXPECT_EQ(Looks(), "*......");
  const int coins = player().coins;
  EXPECT_EQ(TextAt(std::string(kPopup) + "/Frame/Total/Coins"), std::to_string(coins));

  Tap(std::string(kPopup) + "/Frame/Claim");
  // Checked before any frame is stepped: the balance changes with the press, while the total on
  // screen needs the 0.8 s below to count up to it.
  EXPECT_EQ(player().coins, coins + 20) << "paid when the count starts";
  Seconds(0.8);
  EXPECT_EQ(TextAt(std::string(kPopup) + "/Frame/Total/Coins"), std::to_string(coins + 20));
  EXPECT_EQ(CoinEvents(), std::vector<std::string>{"20"});
  EXPECT_EQ(DailyBonusUtility::GetCurrentDay(), 1);
  EXPECT_EQ(record.saveFile.LoadDateTime(keys::lastReceiveDailyBonusTime), At(2027, 3, 10, 18));
  EXPECT_EQ(Looks(), "c*.....");
  EXPECT_TRUE(Shown(std::string(kPopup) + "/Frame/Countdown"));
  // The claim was made at exactly 18:00:00 and only 0.8 s of game time have passed, less than the
  // first whole second, so the full six hours still show.
  EXPECT_EQ(Countdown(), "06:00:00");
  EXPECT_FALSE(Usable("Claim"));
  EXPECT_FALSE(Usable("ClaimX2"));
  EXPECT_FALSE(Badge()) << "notimenu_change refreshed the menu";

  // A second press, even on a button made usable again, pays nothing: the rule is asked again.
  popup().claim->SetInteractable(true);
  Tap(std::string(kPopup) + "/Frame/Claim");
  EXPECT_EQ(player().coins, coins + 20);
  EXPECT_EQ(CoinEvents().size(), 1u);
}

TEST_F(PopupDailyBonusTest, EachPositionPaysItsRewardPlainOrDoubledAndTheSeventhWraps) {
  struct Case {
    int day;
    bool doubled;
    int paid;
    const char* looksAfter;
  };
  // The card marked afterwards is (day + 1) mod 7: 3 gives 4, so four cards are claimed; 6 gives
  // 0, so the row starts again with none claimed. Doubling changes the payment only, 200 to 400 on
  // day 3, and not the position reached.
  const std::vector<Case> cases = {{0, false, 20, "c*....."}, {3, false, 200, "cccc*.."}, {3, true, 400, "cccc*.."},
                                   {5, true, 200, "cccccc*"}, {6, false, 200, "*......"}, {6, true, 400, "*......"},
                                   {9, false, 0, "ccc*..."}};  // (9 + 1) mod 7
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.day) + (c.doubled ? " doubled" : " plain"));
    SetDay(c.day);
    // Moves the last claim a day back, because the previous case has just used up today's bonus.
    // It must come before `Open` for the popup to offer the claim.
    SetLastClaim(clock.Now().AddDays(-1));
    Open();
    const int coins = player().coins;
    const std::size_t events = CoinEvents().size();
    // The local `adverts` hides the fixture's member of the same name, hence `this->adverts` in
    // the rest of the loop.
    const std::size_t adverts = this->adverts.rewarded.size();
    Tap(std::string(kPopup) + (c.doubled ? "/Frame/ClaimX2" : "/Frame/Claim"));
    if (c.doubled) {
      ASSERT_EQ(this->adverts.rewarded.size(), adverts + 1);
      EXPECT_EQ(this->adverts.rewarded.back(), "popup_daily_bonus_x2");
      EXPECT_EQ(player().coins, coins) << "nothing before the advert pays";
      this->adverts.Grant();
    }
    EXPECT_EQ(player().coins, coins + c.paid);
    const std::vector<std::string> sent = CoinEvents();
    if (c.paid > 0) {
      ASSERT_EQ(sent.size(), events + 1);
      EXPECT_EQ(sent.back(), std::to_string(c.paid));
    } else {
      EXPECT_EQ(sent.size(), events) << "a position outside the table sends nothing";
    }
    EXPECT_EQ(Looks(), c.looksAfter);
    // Holds for day 9 too: a claim that pays 0 still uses up the day.
    EXPECT_FALSE(DailyBonusUtility::Available());
    Tap(std::string(kPopup) + "/Frame/Close");
    // Longer than the 0.25 s fade-out, so the popup is gone before the next case taps the menu's
    // button.
    Seconds(0.3);
    ASSERT_FALSE(Shown(kPopup));
  }
}

TEST_F(PopupDailyBonusTest, TheDoubledClaimWithoutItsRewardOrAfterTheClaimPaysNothing) {
  Open();
  Tap(std::string(kPopup) + "/Frame/ClaimX2");
  ASSERT_EQ(adverts.rewarded.size(), 1u);
  const int coins = player().coins;
  adverts.pendingReward = nullptr;  // the advert closed early: no reward
  Seconds(1);
  EXPECT_EQ(player().coins, coins);
  // The position is still 0, so asking for the advert alone does not use the day; only its reward
  // does.
  EXPECT_EQ(DailyBonusUtility::GetCurrentDay(), 0);
  EXPECT_TRUE(Usable("Claim")) << "the plain claim stays possible";
  Tap(std::string(kPopup) + "/Frame/Claim");
  // Called directly rather than tapped, so the refusal has to come from the handler's own check
  // and not from the disabled button.
  popup().X2BonusPressed();
  EXPECT_EQ(adverts.rewarded.size(), 1u) << "no advert is asked for once the day is claimed";
}

TEST_F(PopupDailyBonusTest, TheCountdownFallsOnWholeSecondsAndClosesThePopupAtMidnight) {
  SetLastClaim(At(2027, 3, 10, 9));
  // The fraction is in ticks of 100 ns, so 5'000'000 is half a second. The first tick falls at
  // 18:00:01, with 05:59:59 left, and the following ones at 1.5 s and 2.5 s after opening.
  clock.SetLocalNow(At(2027, 3, 10, 18, 0, 0, 5'000'000));
  Open();  // opened at 18:00:00.5 (the clock stands still: frames do not move it)
  EXPECT_FALSE(Usable("Claim"));
  // Open() stepped 0.6 s; the first tick comes 0.5 s after opening, the next a second later.
  EXPECT_EQ(Countdown(), "05:59:59");
  Seconds(0.8);  // 1.4 s after opening
  EXPECT_EQ(Countdown(), "05:59:59");
  Seconds(0.2);  // 1.6 s
  EXPECT_EQ(Countdown(), "05:59:58");
  Seconds(1);
  EXPECT_EQ(Countdown(), "05:59:57");

  Tap(std::string(kPopup) + "/Frame/Close");
  Seconds(0.3);
  clock.SetLocalNow(At(2027, 3, 10, 23, 59, 57));
  Open();
  EXPECT_EQ(Countdown(), "00:00:03") << "three whole seconds left, no fraction to wait first";
  // Ticks at 1 s and 2 s have passed by now, taking 3 down to 1.
  Seconds(2);  // 2.6 s after opening
  EXPECT_EQ(Countdown(), "00:00:01");
  Seconds(0.7);  // the count ran out at 3 s; the popup fades out over 0.25 s
  EXPECT_FALSE(Shown(kPopup)) << "closed itself when the count ran out";
  // Moved by hand, since the count that ran out did not advance the clock. On 11 March the claim
  // of 10 March lies on an earlier date, so the bonus is due again.
  clock.SetLocalNow(At(2027, 3, 11));
  Open();
  EXPECT_TRUE(Usable("Claim"));
  EXPECT_FALSE(Shown(std::string(kPopup) + "/Frame/Countdown"));
}

TEST_F(PopupDailyBonusTest, FocusAndPauseStartTheCountdownAfreshFromTheClock) {
  SetLastClaim(At(2027, 3, 10, 9));
  Open();
  EXPECT_EQ(Countdown(), "06:00:00");
  struct Case {
    const char* name;
    // Points to one of the engine's two setters, so a single loop covers focus and pause in both
    // directions.
    void (Engine::*set)(bool);
    bool value;
    double hoursLater;
    const char* shown;
  };
  // The hours add up from 18:00: 19:00 leaves 5 h, 20:00 leaves 4 h, 20:30 leaves 3.5 h and 22:30
  // leaves 1.5 h. The cases depend on this order.
  const std::vector<Case> cases = {{"focus lost", &Engine::SetApplicationFocus, false, 1, "05:00:00"},
                                   {"focus gained", &Engine::SetApplicationFocus, true, 1, "04:00:00"},
                                   {"paused", &Engine::SetApplicationPause, true, 0.5, "03:30:00"},
                                   {"resumed", &Engine::SetApplicationPause, false, 2, "01:30:00"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    clock.Advance(TimeSpan::FromHours(c.hoursLater));
    Seconds(0.1);
    EXPECT_NE(Countdown(), c.shown) << "the running count does not read the clock";
    (host.engine().*c.set)(c.value);
    // One frame is enough for the restarted count to show, and too short for a tick to change the
    // reading.
    host.Step();
    EXPECT_EQ(Countdown(), c.shown);
  }
}

TEST_F(PopupDailyBonusTest, AClaimPlaysTheCoinSoundAsItsCountStarts) {
  RecordingAudioOutput output;
  SetAudioOutput(&output);
  AudioCatalogue catalogue;
  catalogue.config = {{AudioClipId::takeCoinByAds, "coin_ads"}, {AudioClipId::buttonClick, "button_click"}};
  GameObject* audio = nullptr;
  {
    BuildScope scope(host.engine());
    audio = &GameObject::Create("Audio");
  }
  CreateAudioManager(catalogue, audio);
  Seconds(0.5);
  Open();
  // Drops whatever was heard up to and during the opening, so the comparison below sees the claim
  // alone.
  output.commands.clear();
  Tap(std::string(kPopup) + "/Frame/Claim");
  Seconds(1);
  // The exact list also shows that the claim button does not add the ordinary click sound,
  // although the catalogue has one.
  EXPECT_EQ(output.commands, std::vector<std::string>{"one-shot coin_ads"});
  output.commands.clear();
  Tap(std::string(kPopup) + "/Frame/Claim");  // claimed: nothing to pay, nothing heard
  EXPECT_TRUE(output.commands.empty());
  // `output` is a local variable, so it is detached before it goes out of scope and leaves a
  // dangling pointer behind.
  SetAudioOutput(nullptr);
}

// With the clock set back before the last claim's date, the bonus comes back at the midnight
// after that date: the countdown shows that whole wait, not the hours to tonight's midnight.
TEST_F(PopupDailyBonusTest, AClockSetBackCountsDownToTheMidnightAfterTheClaim) {
  SetLastClaim(At(2027, 3, 11, 10));
  clock.SetLocalNow(At(2027, 3, 10, 10));
  EXPECT_FALSE(DailyBonusUtility::Available());
  Open();
  EXPECT_FALSE(Usable("Claim"));
  // From 10:00 on 10 March to the midnight that ends 11 March is 14 h plus 24 h. Tonight's
  // midnight would have given "14:00:00".
  EXPECT_EQ(Countdown(), "38:00:00");
}

}  // namespace
}  // namespace woffin
