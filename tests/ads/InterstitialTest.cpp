// Interstitials: the gates in their order, the interval timers, the display that never reports
// back, the callbacks and the milestones.

#include "ads/AdsFixture.h"

namespace woffin::testing {
namespace {

// Each refusing row closes a single gate, so the refusal can come only from that one. A refused
// request must still run its continuation, or the game would wait for an advert that never
// appears. No time is stepped between the rows, so no timer opens or closes a gate by itself.
TEST_F(AdsTest, EveryGateThatRefusesRunsTheContinuationAtOnce) {
  struct Case {
    const char* name;
    std::function<void(AdsTest&)> arrange;
    bool shown;
    std::vector<std::string> tracking;
    std::vector<std::string> events;
  };
  const Case cases[] = {
      {"all gates open, an advert ready", [](AdsTest& t) { t.world.mediation.interstitialReady = true; }, true,
       {"force_ads next_click start"}, {"ad_tracking"}},
      {"the ad-free period running",
       [](AdsTest& t) {
         t.world.mediation.interstitialReady = true;
         // The saved value is an end time in ticks, not a duration; 600 s from now keeps the
         // period running during the request.
         t.world.saveFile.SaveLong(AdsHelper::kRemainingTimeRemoveAds, DateTime::Now().ticks() + 600 * TicksPerSecond);
       },
       false, {}, {}},
      {"below the level threshold",
       [](AdsTest& t) {
         t.world.mediation.interstitialReady = true;
         // The fixture has passed 5 levels, so a start level of 6 is not reached yet.
         RemoteConfig::levelStartAds = 6;
       },
       false, {}, {}},
      {"interstitials switched off",
       [](AdsTest& t) {
         t.world.mediation.interstitialReady = true;
         RemoteConfig::enableAdsv2_4 = 0;
       },
       false, {}, {}},
      {"the interval running",
       [](AdsTest& t) {
         t.world.mediation.interstitialReady = true;
         t.ads->doneAdsInterval = false;
       },
       false, {}, {}},
      {"no advert ready", [](AdsTest&) {}, false, {"force_ads next_click fail_toload"},
       {"InterstitialNotReady", "ad_tracking"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // One manager serves all rows, so everything a row may have changed is put back first; a gate
    // closed by one row would otherwise also refuse the next.
    world.mediation.interstitialReady = false;
    world.mediation.ClearCalls();
    world.services.analytics.Clear();
    world.saveFile.DeleteKey(AdsHelper::kRemainingTimeRemoveAds);
    RemoteConfig::RestoreDefaults();
    ads->doneAdsInterval = true;
    // Static, so it outlives a single row and has to be cleared by hand.
    AdsManager::actionFullAds = nullptr;
    c.arrange(*this);
    const auto runs = RequestInterstitial();
    EXPECT_EQ(Shows(), c.shown ? 1 : 0);
    EXPECT_EQ(*runs, c.shown ? 0 : 1);  // a shown advert's continuation waits for its display
    EXPECT_EQ(AdTracking(), c.tracking);
    std::vector<std::string> names = EventNames();
    // Milestone events are left out of the comparison. Searching backwards from position 0 matches
    // only at the start of the name, so a name with "cpa_" further on is kept.
    std::erase_if(names, [](const std::string& n) { return n.rfind("cpa_", 0) == 0; });
    EXPECT_EQ(names, c.events);
  }
}

TEST_F(AdsTest, TheContinuationRunsOnceWhenTheInterstitialIsDisplayedAndTheNextLoadIsAskedFor) {
  world.mediation.interstitialReady = true;
  const auto runs = RequestInterstitial("btn_replay");
  // The request itself raises the flag, before the SDK has reported anything.
  EXPECT_TRUE(ads->isShowingAd);
  Displayed();
  EXPECT_EQ(*runs, 1);
  Displayed();  // a second report runs nothing more
  EXPECT_EQ(*runs, 1);
  // Counted from the fixture's ClearCalls, so the loads asked for at start-up are not included.
  EXPECT_EQ(world.mediation.Count("LoadInterstitial"), 2);
  // Only the continuation is guarded against a repeated report: the event and the "succeed"
  // tracking go out for both.
  EXPECT_EQ(world.services.analytics.EventsNamed("InterstitialAdClosedEvent_btn_replay").size(), 2u);
  EXPECT_EQ(AdTracking(), (std::vector<std::string>{"force_ads btn_replay start", "force_ads btn_replay succeed",
                                                    "force_ads btn_replay succeed"}));
  sdk().interstitial.hidden("inter-unit", HeadlessAdMediation::Info());
  EXPECT_FALSE(ads->isShowingAd);
}

// For the pacing, a failed display counts like a successful one: the gate closes although the
// player saw no advert, and opens again about 40 s later.
TEST_F(AdsTest, ADisplayFailureRunsTheContinuationAndStartsTheInterval) {
  world.mediation.interstitialReady = true;
  const auto runs = RequestInterstitial();
  sdk().interstitial.displayFailed("inter-unit", AdError{-1, "boom"}, HeadlessAdMediation::Info());
  EXPECT_EQ(*runs, 1);
  EXPECT_FALSE(ads->doneAdsInterval);
  EXPECT_EQ(world.services.analytics.EventsNamed("InterstitialAdShowFailedEvent").size(), 1u);
  EXPECT_EQ(AdTracking().back(), "force_ads next_click fail_todisplay");
  EXPECT_EQ(world.mediation.Count("LoadInterstitial"), 1);
  StepSeconds(40.1);
  EXPECT_TRUE(ads->doneAdsInterval);
}

// Fresh install: the gate starts open, the first eligible request shows at once and the next
// one only 40 s after that interstitial was displayed (real time).
TEST_F(AdsTest, AfterAnInterstitialIsDisplayedTheNextOneWaitsFortySeconds) {
  world.mediation.interstitialReady = true;
  EXPECT_TRUE(ads->doneAdsInterval);
  RequestInterstitial();
  Displayed();
  // 39.8 s falls just short of the interval, and the further 0.3 s brings the total to 40.1 s, so
  // the two requests bracket the limit.
  StepSeconds(39.8);
  // This refused request must not restart the interval, or the one 0.3 s later would be refused as
  // well.
  RequestInterstitial();
  EXPECT_EQ(Shows(), 1);
  StepSeconds(0.3);
  RequestInterstitial();
  EXPECT_EQ(Shows(), 2);
}

TEST_F(AdsTest, TheIntervalRunsInRealTimeWhateverTheGamesTimeScale) {
  world.mediation.interstitialReady = true;
  RequestInterstitial();
  Displayed();
  // At scale 0 game time stands still while real time goes on, so an interval measured in game
  // time would never end here.
  host().engine().time().timeScale = 0;  // the game paused behind a panel
  StepSeconds(40.1);
  EXPECT_TRUE(ads->doneAdsInterval);
}

// No interstitial has been shown before, so the first refusal can come only from the interval that
// the reward started. The two requests fall 39.8 s and 40.1 s after the reward.
TEST_F(AdsTest, ARewardClosesTheInterstitialGateForFortySeconds) {
  world.mediation.interstitialReady = true;
  world.mediation.rewardedReady = true;
  ads->ShowRewardVideo([] {}, "hint_btn");
  sdk().rewarded.rewardReceived("reward-unit", AdReward{}, HeadlessAdMediation::Info());
  StepSeconds(39.8);
  RequestInterstitial();
  EXPECT_EQ(Shows(), 0);
  StepSeconds(0.3);
  RequestInterstitial();
  EXPECT_EQ(Shows(), 1);
}

// Interstitial displayed at t, reward at t + 30: the first timer to end opens the gate.
TEST_F(AdsTest, OfTwoIntervalTimersTheFirstToEndOpensTheGate) {
  world.mediation.interstitialReady = true;
  world.mediation.rewardedReady = true;
  RequestInterstitial();
  Displayed();
  StepSeconds(30);
  ads->ShowRewardVideo([] {}, "x2Coin");
  sdk().rewarded.rewardReceived("reward-unit", AdReward{}, HeadlessAdMediation::Info());
  // 39.8 s after the display but only 9.8 s after the reward. The next step reaches 40.1 s and the
  // display's timer opens the gate, though the reward's own timer would run until 70 s.
  StepSeconds(9.8);
  EXPECT_FALSE(ads->doneAdsInterval);
  StepSeconds(0.3);
  EXPECT_TRUE(ads->doneAdsInterval);
  RequestInterstitial();
  EXPECT_EQ(Shows(), 2);
}

// An interstitial that reports neither its display nor a failure: after the bound the game goes
// on, as after a display failure, and a late report runs nothing twice.
TEST_F(AdsTest, AnInterstitialThatNeverReportsBackReleasesTheContinuationAfterTheBound) {
  world.mediation.interstitialReady = true;
  const auto runs = RequestInterstitial();
  // Stops 0.2 s before the bound; the next step of 0.3 s ends 0.1 s after it.
  StepSeconds(AdsManager::kDisplayReportTimeout - 0.2);
  EXPECT_EQ(*runs, 0);
  StepSeconds(0.3);
  EXPECT_EQ(*runs, 1);
  // The timeout closes the gate too, so a silent advert cannot be followed at once by another.
  EXPECT_FALSE(ads->doneAdsInterval);
  Displayed();
  EXPECT_EQ(*runs, 1);
  StepSeconds(40.1);
  EXPECT_TRUE(ads->doneAdsInterval);
}

TEST_F(AdsTest, TheBoundOfAnEarlierRequestDoesNotCutALaterOneShort) {
  world.mediation.interstitialReady = true;
  RequestInterstitial();
  Displayed();
  // The interval has to be over before the second request; a refused one would run its
  // continuation at once and the count of 0 below could not hold.
  StepSeconds(40.1);
  StepSeconds(AdsManager::kDisplayReportTimeout - 5);
  const auto second = RequestInterstitial();
  StepSeconds(5.5);  // the first request's bound would have ended here
  EXPECT_EQ(*second, 0);
  // With the 5.5 s already waited, this is well past the second request's own bound, so its
  // continuation must have run by now.
  StepSeconds(AdsManager::kDisplayReportTimeout);
  EXPECT_EQ(*second, 1);
}

TEST_F(AdsTest, LoadFailuresRetryAfterGrowingDelaysOfGameTimeAndALoadResetsTheCount) {
  // The wait doubles with each failure in a row up to 64 s; the seventh failure waits 64 s again,
  // not 128 s.
  const double expectedDelays[] = {2, 4, 8, 16, 32, 64, 64};
  for (double delay : expectedDelays) {
    SCOPED_TRACE("delay " + std::to_string(delay));
    world.mediation.ClearCalls();
    sdk().interstitial.loadFailed("inter-unit", AdError{204, "no fill"});
    // Each delay is checked from both sides: no load 0.1 s before it ends, exactly one 0.1 s
    // after.
    StepSeconds(delay - 0.1);
    EXPECT_EQ(world.mediation.Count("LoadInterstitial"), 0);
    StepSeconds(0.2);
    EXPECT_EQ(world.mediation.Count("LoadInterstitial"), 1);
  }
  sdk().interstitial.loaded("inter-unit", HeadlessAdMediation::Info());
  EXPECT_EQ(ads->interstitialRetryAttempt, 0);
  world.mediation.ClearCalls();
  sdk().interstitial.loadFailed("inter-unit", AdError{204, "no fill"});
  // Just past the first delay of 2 s. Had the count not been reset, this failure would wait 64 s
  // and no load would be seen.
  StepSeconds(2.1);
  EXPECT_EQ(world.mediation.Count("LoadInterstitial"), 1);
}

TEST_F(AdsTest, ClicksAreReportedUnderTheShownPosition) {
  world.mediation.interstitialReady = true;
  RequestInterstitial("setting_button_click");
  // Drops the events of the request, so that the list below holds only those of the click. The
  // click report does not carry the request's position string, so the manager must have kept it.
  world.services.analytics.Clear();
  sdk().interstitial.clicked("inter-unit", HeadlessAdMediation::Info());
  EXPECT_EQ(EventNames(), (std::vector<std::string>{"InterstitialAdClickEvent", "InterstitialAdClickEvent_setting_button_click"}));
}

// No display is reported in this loop, yet the saved total reaches 12, so adverts are counted when
// they are shown, without waiting for the SDK's report.
TEST_F(AdsTest, TheEleventhInterstitialSendsItsMilestoneOnce) {
  world.mediation.interstitialReady = true;
  for (int shown = 1; shown <= 12; ++shown) {
    SCOPED_TRACE("interstitial " + std::to_string(shown));
    // Opens the gate by hand so that no round depends on the interval.
    ads->doneAdsInterval = true;
    RequestInterstitial();
    // The events are not cleared between rounds: the eleventh takes the count past 10 and sends
    // the event, and the twelfth must leave it at one.
    EXPECT_EQ(world.services.analytics.EventsNamed("cpa_watch_10fullads").size(), shown >= 11 ? 1u : 0u);
  }
  EXPECT_EQ(world.preferences.GetInt("total_fullads"), 12);
}

TEST_F(AdsTest, AFailingLoadRequestIsReportedToTheCrashReporterAndTheGameGoesOn) {
  world.mediation.throwOn = "LoadInterstitial";
  // The exception must be caught inside this call; one that escaped would fail the test here.
  ads->LoadInterstitial();
  const auto& reports = world.services.crashReporter.reports();
  // One failure makes two reports, in this order. The assertion stops the test before a missing
  // entry could be indexed.
  ASSERT_EQ(reports.size(), 2u);
  EXPECT_EQ(reports[0].text, "LoadInterstitial failed");
  EXPECT_EQ(reports[1].text, "Exeption occurred in LoadInterstitial");
}

TEST_F(AdsTest, ASecondManagerDestroysItsOwnObject) {
  AdsManager* first = AdsManager::instance;
  // A Ref tests false once its object is destroyed, so it can still be asked after the step, when
  // a plain pointer would dangle.
  woffin::Ref<GameObject> second;
  {
    BuildScope scope(host().engine());
    GameObject& go = GameObject::Create("AdsManager (2)");
    go.AddComponent<AdsManager>();
    second = &go;
  }
  host().Step();
  EXPECT_FALSE(second);
  // The newcomer must neither replace the running manager nor clear `instance` as it goes.
  EXPECT_EQ(AdsManager::instance, first);
}

}  // namespace
}  // namespace woffin::testing
