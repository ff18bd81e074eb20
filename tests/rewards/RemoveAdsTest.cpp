// The ad-free period offer on the menu's and the overlay's no-ads buttons: three rewarded adverts
// a day of ten minutes each, the count, the bar and its icons, the countdown of the period, the
// daily reset, and a clock set back that neither resets the count early nor lengthens the period.

#include "ads/AdsHelper.h"
#include "rewards/RemoveAdsPanel.h"
#include "tests/rewards/RewardsFixture.h"

namespace woffin::rewards_test {
namespace {

constexpr const char* kWatch = "Screens/RemoveAds/Frame/Body/Watch";

class RemoveAdsTest : public RewardsTest {
 protected:
  // The 0.8 s stay below one second, so a countdown started on a whole second still shows its
  // first value when this returns.
  void Open(const char* button = "Screens/MainMenu/NoAds") {
    Tap(button);
    Seconds(0.8);  // slid in and unfolded
  }
  void Close() {
    Tap("Screens/RemoveAds/Frame/Body/Close");
    Seconds(0.7);
  }
  // No game time passes between the press and the reward, so the end of the period is worked out
  // from the clock reading the test has set.
  void Watch() {
    Tap(kWatch);
    adverts.Grant();
  }
  std::string Left() { return TextAt("Screens/RemoveAds/Frame/Body/Left/Number"); }
  std::string Countdown() { return TextAt("Screens/RemoveAds/Frame/Body/Countdown"); }
  float Fill() { return Object("Screens/RemoveAds/Frame/Body/Bar/Fill").GetComponent<Image>()->fillAmount(); }
  int LitIcons() {
    int lit = 0;
    for (int i = 1; i <= 3; ++i)
      lit += Object("Screens/RemoveAds/Frame/Body/Bar/Step" + std::to_string(i)).GetComponent<Image>()->sprite() ==
             "rewards/no_ads_step_lit";
    return lit;
  }
  // The saved end of the ad-free period in ticks, or 0 when none is stored.
  std::int64_t End() { return store().LoadLong("remainingTimeRemoveAds", 0); }
};

TEST_F(RemoveAdsTest, EachAdvertLightsAStepAndAddsTenMinutesUpToThreeADay) {
  Open();
  EXPECT_TRUE(Shown("Screens/RemoveAds"));
  EXPECT_EQ(Left(), "3");
  EXPECT_EQ(Countdown(), "00:00:00");
  EXPECT_EQ(Object("Screens/RemoveAds/Frame").GetComponent<RectTransform>()->anchoredPosition(), Vector2(0, 375));
  struct Step {
    const char* left;
    float fill;
    int lit;
    const char* countdown;
  };
  // The bar runs from the first icon to the third, so n adverts fill (n - 1) / 2 of it: 0, then
  // 0.5, then 1. The first advert lights an icon but leaves the bar empty.
  const Step steps[] = {{"2", 0, 1, "00:10:00"}, {"1", 0.5f, 2, "00:20:00"}, {"0", 1, 3, "00:30:00"}};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i + 1);
    Watch();
    EXPECT_EQ(Left(), steps[i].left);
    EXPECT_FLOAT_EQ(Fill(), steps[i].fill);
    EXPECT_EQ(LitIcons(), steps[i].lit);
    EXPECT_EQ(Countdown(), steps[i].countdown);
    EXPECT_EQ(store().LoadInt("currentRemoveAdsStep", -1), i + 1);
  }
  EXPECT_EQ(End(), LocalAt(2027, 3, 10, 10, 30).ticks()) << "three in a row at 10:00 run to 10:30";
  EXPECT_EQ(adverts.rewarded, std::vector<std::string>(3, "watch_ads_removeads10minutes"));
  Watch();
  EXPECT_EQ(adverts.rewarded.size(), 3u) << "no fourth advert today";
  EXPECT_TRUE(AdsHelper::skipAdsIsActive());
  Close();
  EXPECT_FALSE(Shown("Screens/RemoveAds"));
}

TEST_F(RemoveAdsTest, AnAdvertAfterThePeriodEndedStartsFromNowOneWhileItRunsFromItsEnd) {
  struct Case {
    const char* name;
    int secondMinute;  // minute after 10:00 of the second advert
    DateTime end;
  };
  // Ten minutes are added to the later of now and the saved end. The first advert runs to 10:10; a
  // second at 10:20 gives 10:30, while one at 10:05 gives 10:20.
  const Case cases[] = {{"the second after the first ended", 20, LocalAt(2027, 3, 10, 10, 30)},
                        {"the second while the first runs", 5, LocalAt(2027, 3, 10, 10, 20)}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Both keys go, so each case starts with three adverts and no period running; otherwise the
    // second case would begin with two steps already used.
    store().DeleteKey("remainingTimeRemoveAds");
    store().DeleteKey("currentRemoveAdsStep");
    SetLocal(LocalAt(2027, 3, 10, 10));
    Open();
    Watch();
    SetLocal(LocalAt(2027, 3, 10, 10, c.secondMinute));
    Watch();
    EXPECT_EQ(End(), c.end.ticks());
    Close();
  }
}

// What decides is the date on which the period ended, not the date of the adverts: the count
// returns only when the panel is opened on a later date than that. A period that runs past
// midnight therefore holds the count closed through the new day as well.
TEST_F(RemoveAdsTest, TheCountResetsOnTheFirstOpeningOnADayAfterThePeriodsEnd) {
  struct Case {
    const char* name;
    DateTime end;
    DateTime reopen;
    const char* left;
  };
  const Case cases[] = {
      {"ended 23:55, reopened 00:10 the next day", LocalAt(2027, 3, 10, 23, 55), LocalAt(2027, 3, 11, 0, 10), "3"},
      {"ended 00:05 the next day, reopened 00:10", LocalAt(2027, 3, 11, 0, 5), LocalAt(2027, 3, 11, 0, 10), "0"},
      {"ended 00:05, reopened the following day", LocalAt(2027, 3, 11, 0, 5), LocalAt(2027, 3, 12, 0, 1), "3"},
      {"ended today, reopened later today", LocalAt(2027, 3, 10, 10, 30), LocalAt(2027, 3, 10, 22), "0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // All three steps used, written directly with an end of the case's choosing, so a "3" can only
    // come from a reset on opening.
    store().SaveInt("currentRemoveAdsStep", 3);
    store().SaveLong("remainingTimeRemoveAds", c.end.ticks());
    SetLocal(c.reopen);
    Open();
    EXPECT_EQ(Left(), c.left);
    Close();
  }
}

TEST_F(RemoveAdsTest, TheCountdownStepsOnTheClocksWholeSecondsAndStopsAtZero) {
  // An end 2.4 s away: 00:00:02 now, 00:00:01 once the 0.4 s below the second have gone.
  store().SaveLong("remainingTimeRemoveAds", LocalAt(2027, 3, 10, 10, 0, 2, 4'000'000).ticks());
  // Tapped directly instead of through `Open`, whose 0.8 s would already have passed the first
  // step at 0.4 s.
  Tap("Screens/MainMenu/NoAds");
  EXPECT_EQ(Countdown(), "00:00:02");
  Seconds(0.3);
  EXPECT_EQ(Countdown(), "00:00:02");
  Seconds(0.15);
  EXPECT_EQ(Countdown(), "00:00:01");
  // Now 1.45 s after opening, just past the second step at 1.4 s.
  Seconds(1.0);
  EXPECT_EQ(Countdown(), "00:00:00");
  Seconds(3.0);
  EXPECT_EQ(Countdown(), "00:00:00") << "stopped at zero";
}

TEST_F(RemoveAdsTest, AClockSetBackNeitherResetsTheCountNorLengthensThePeriod) {
  Open();
  for (int i = 0; i < 3; ++i) Watch();
  Close();
  ASSERT_EQ(End(), LocalAt(2027, 3, 10, 10, 30).ticks());
  struct Case {
    const char* name;
    DateTime now;
    bool adFree;
    const char* countdown;
  };
  // An end is believed only up to thirty minutes ahead, the most that three adverts can add. With
  // the end at 10:30, a clock at 10:10 is 20 minutes away and still ad-free, but 9:55 is 35
  // minutes away and is not. The new-year case needs whole dates compared: by day of the year
  // alone, 31 December would look later than 10 March and reset the count.
  const Case cases[] = {
      {"at 10:15, fifteen minutes left", LocalAt(2027, 3, 10, 10, 15), true, "00:15:00"},
      {"set back five minutes from there: twenty left", LocalAt(2027, 3, 10, 10, 10), true, "00:20:00"},
      {"set back to 9:55: an end over thirty minutes away counts as over", LocalAt(2027, 3, 10, 9, 55), false,
       "00:00:00"},
      {"set back a day", LocalAt(2027, 3, 9, 10), false, "00:00:00"},
      {"set back over new year", LocalAt(2026, 12, 31, 10), false, "00:00:00"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetLocal(c.now);
    Open();
    // The count and the period are judged separately: an end too far ahead stops the ad-free time,
    // yet its date still keeps the adverts used up.
    EXPECT_EQ(Left(), "0") << "no extra adverts";
    EXPECT_EQ(AdsHelper::skipAdsIsActive(), c.adFree);
    EXPECT_EQ(Countdown(), c.countdown);
    Close();
  }
  // Back at 9 March: the count opens once the clock passes 10 March, the day the period ended.
  SetLocal(LocalAt(2027, 3, 10, 23, 59));
  // One minute before midnight it is still the date on which the period ended, so the count stays
  // at 0; the opening at 00:00 on 11 March is the first to reset it.
  Open();
  EXPECT_EQ(Left(), "0");
  Close();
  SetLocal(LocalAt(2027, 3, 11, 0, 0));
  Open();
  EXPECT_EQ(Left(), "3");
}

}  // namespace
}  // namespace woffin::rewards_test
