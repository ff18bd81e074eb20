// Rewarded adverts and their hand-over, paid impressions, and the return to the foreground.

#include <cmath>

#include "ads/AdsFixture.h"

namespace woffin::testing {
namespace {

// Raises the advert SDK's callbacks by hand and checks what AdsManager does with them: the game's
// callbacks, the analytics events and the stored revenue. ShowRewardVideo takes the continuation
// and the position, the test then sends the reward, closing or failure through sdk() in an order
// of its choice, and delayed work runs while frames are stepped. Analytics events pile up within a
// test, so a test either clears them or counts on the total. The later tests answer for the ad
// network and count how often the app-open surface is asked to load or show.
TEST_F(AdsTest, NoRewardedAdvertReadyShowsTheToastAndRunsTheFailureCallbackOnly) {
  int done = 0, failed = 0;
  ads->ShowRewardVideo([&] { ++done; }, "skip_btn", [&] { ++failed; });
  // No frame has been stepped yet: the failure callback, the toast and the events all happen
  // inside the call.
  EXPECT_EQ(done, 0);
  EXPECT_EQ(failed, 1);
  ASSERT_EQ(world.services.nativeBridge.calls().size(), 1u);
  EXPECT_EQ(world.services.nativeBridge.calls()[0].text, "No internet connection!");
  EXPECT_EQ(world.services.analytics.EventsNamed("RewardedVideoAdNotReady").size(), 1u);
  EXPECT_EQ(AdTracking(), std::vector<std::string>{"ads_reward skip_btn fail_toload"});
  EXPECT_EQ(AdsManager::rewardpoisition, "skip_btn");
  // The notice is in the player's language.
  LanguageManager::Instance->ChangeLanguage(ELanguage::German);
  // The failure callback may be left out; the toast is still shown.
  ads->ShowRewardVideo([] {}, "skip_btn");
  ASSERT_EQ(world.services.nativeBridge.calls().size(), 2u);
  EXPECT_EQ(world.services.nativeBridge.calls()[1].text, "Keine Internetverbindung!");
}

// The reward and the closing come in either order; the continuation runs 0.3 s of real time after
// the reward, and never when the advert is closed without one.
TEST_F(AdsTest, TheRewardIsHandedOverAFewTenthsOfASecondAfterItIsGrantedInEitherOrder) {
  enum class Order { RewardThenClose, CloseThenReward, CloseOnly };
  for (Order order : {Order::RewardThenClose, Order::CloseThenReward, Order::CloseOnly}) {
    SCOPED_TRACE(static_cast<int>(order));
    world.mediation.rewardedReady = true;
    int done = 0;
    ads->ShowRewardVideo([&] { ++done; }, "x2Coin");
    EXPECT_TRUE(ads->isShowingAd);
    sdk().rewarded.displayed("reward-unit", HeadlessAdMediation::Info());
    // The reward is sent here for RewardThenClose, after the closing for CloseThenReward, and not
    // at all for CloseOnly.
    if (order != Order::CloseThenReward && order != Order::CloseOnly)
      sdk().rewarded.rewardReceived("reward-unit", AdReward{}, HeadlessAdMediation::Info());
    sdk().rewarded.hidden("reward-unit", HeadlessAdMediation::Info());
    // Closing alone clears the flag, even when the reward is still to come.
    EXPECT_FALSE(ads->isShowingAd);
    if (order == Order::CloseThenReward) sdk().rewarded.rewardReceived("reward-unit", AdReward{}, HeadlessAdMediation::Info());
    // The two checks stand on either side of the 0.3 s delay: at 0.25 s nothing has run, at 0.35 s
    // the continuation has, provided a reward was granted.
    StepSeconds(0.25);
    EXPECT_EQ(done, 0);
    StepSeconds(0.1);
    EXPECT_EQ(done, order == Order::CloseOnly ? 0 : 1);
    StepSeconds(40.1);  // let the interval of the reward run out before the next round
  }
}

TEST_F(AdsTest, AGrantedRewardIsReportedUnderItsPositions) {
  world.mediation.rewardedReady = true;
  ads->ShowRewardVideo([] {}, "spin_byAds");
  sdk().rewarded.rewardReceived("reward-unit", AdReward{}, HeadlessAdMediation::Info());
  // The showing itself is tracked first; the reward then sends a plain event, the same event with
  // the position added to its name, and the tracking of the success.
  EXPECT_EQ(EventNames(), (std::vector<std::string>{"ad_tracking", "RewardedVideoAdRewardedEvent",
                                                    "RewardedVideoAdRewardedEvent_spin_byAds", "ad_tracking"}));
  EXPECT_EQ(AdTracking(), (std::vector<std::string>{"ads_reward spin_byAds start", "ads_reward spin_byAds succeed"}));
}

TEST_F(AdsTest, ARewardedLoadFailureRetriesAndIsReported) {
  ads->ShowRewardVideo([] {}, "hint_btn");  // not ready: the last request's position is kept
  // The refused request has sent events of its own, which would otherwise stand before those of
  // the load failure.
  world.services.analytics.Clear();
  sdk().rewarded.loadFailed("reward-unit", AdError{204, "no fill"});
  // A failed load is reported under this show-failed name, and tracked with the position of the
  // last request.
  EXPECT_EQ(EventNames(), (std::vector<std::string>{"RewardedVideoAdShowFailedEvent", "ad_tracking"}));
  EXPECT_EQ(AdTracking(), std::vector<std::string>{"ads_reward hint_btn fail"});
  // The retry comes after a delay; by 2.1 s exactly one new load has been asked for.
  StepSeconds(2.1);
  EXPECT_EQ(world.mediation.Count("LoadRewardedAd"), 1);
}

TEST_F(AdsTest, ARewardedAdvertThatFailsToDisplayLoadsAgainAndStaysShowing) {
  world.mediation.rewardedReady = true;
  ads->ShowRewardVideo([] {}, "unlock_skin");
  sdk().rewarded.displayFailed("reward-unit", AdError{-1, "x"}, HeadlessAdMediation::Info());
  // No frame has been stepped, so the new load is asked for inside the failure callback, without
  // the delay that follows a failed load.
  EXPECT_EQ(world.mediation.Count("LoadRewardedAd"), 1);
  EXPECT_TRUE(ads->isShowingAd);
}

TEST_F(AdsTest, TheSixthRewardSendsItsMilestoneOnce) {
  world.mediation.rewardedReady = true;
  for (int granted = 1; granted <= 7; ++granted) {
    SCOPED_TRACE("reward " + std::to_string(granted));
    ads->ShowRewardVideo([] {}, "unlock_skin");
    sdk().rewarded.rewardReceived("reward-unit", AdReward{}, HeadlessAdMediation::Info());
    // Whatever number the event's name holds, rewards 1 to 5 send nothing and the sixth sends it.
    // The seventh leaves the total at 1, so the milestone is not repeated.
    EXPECT_EQ(world.services.analytics.EventsNamed("cpa_watch_5rewardads").size(), granted >= 6 ? 1u : 0u);
  }
}

TEST_F(AdsTest, APaidImpressionIsReportedWithItsFourteenParametersInOrder) {
  // The two unit ids differ so that a mix-up would show: ad_unit_name takes the one passed to the
  // callback, ad_unit_id the one inside the advert's information.
  sdk().interstitial.revenuePaid("inter-unit", HeadlessAdMediation::Info(0.002, "info-unit"));
  const auto impressions = world.services.analytics.EventsNamed("ad_impression");
  ASSERT_EQ(impressions.size(), 1u);
  // The lists are compared element by element, so order and type count as well as the values: the
  // revenue is a number, the rest are text.
  const std::vector<AnalyticsParameter> expected = {
      AnalyticsParameter::Text("ad_platform", "Test Platform"),
      AnalyticsParameter::Text("ad_format", "INTER"),
      AnalyticsParameter::Text("currency", "USD"),
      AnalyticsParameter::Number("value", 0.002),
      AnalyticsParameter::Text("ad_unit_name", "inter-unit"),
      AnalyticsParameter::Text("ad_unit_id", "info-unit"),
      AnalyticsParameter::Text("country", "VN"),
      AnalyticsParameter::Text("ad_source", "network"),
      AnalyticsParameter::Text("placement", "placement"),
      AnalyticsParameter::Text("network_placement", "network_placement"),
      AnalyticsParameter::Text("revenue_precision", "exact"),
      AnalyticsParameter::Text("creative_identifier", "creative"),
      AnalyticsParameter::Text("dsp_name", "dsp"),
      AnalyticsParameter::Text("waterfall_info_name", "waterfall"),
  };
  EXPECT_EQ(impressions[0].parameters, expected);
}

TEST_F(AdsTest, RevenueAccumulatesUntilItReachesOneCentThenIsSentAndStartsAgain) {
  // The sum goes 0.004, 0.008, 0.012. Only the third payment reaches 0.01, so one event is sent,
  // and it carries the whole 0.012 rather than the threshold.
  for (int i = 0; i < 3; ++i) sdk().rewarded.revenuePaid("reward-unit", HeadlessAdMediation::Info(0.004));
  const auto daily = world.services.analytics.EventsNamed("Daily_Ads_Revenue");
  ASSERT_EQ(daily.size(), 1u);
  ASSERT_EQ(daily[0].parameters.size(), 2u);
  EXPECT_EQ(daily[0].parameters[0].name, "revenue");
  // Compared with a tolerance because the running sum is kept as a float, which cannot hold these
  // amounts exactly.
  EXPECT_NEAR(std::get<double>(daily[0].parameters[0].value), 0.012, 1e-6);
  EXPECT_EQ(daily[0].parameters[1], AnalyticsParameter::Text("currency", "USD"));
  // The default of -1 tells a stored 0 from a missing key: after sending, the sum is written back
  // as 0 and nothing is carried over.
  EXPECT_FLOAT_EQ(world.preferences.GetFloat("TroasCache", -1), 0);
  sdk().rewarded.revenuePaid("reward-unit", HeadlessAdMediation::Info(0.004));
  EXPECT_NEAR(world.preferences.GetFloat("TroasCache"), 0.004, 1e-6);
}

TEST_F(AdsTest, AnImpressionWithoutItsInformationIsIgnored) {
  sdk().interstitial.revenuePaid("inter-unit", std::nullopt);
  EXPECT_TRUE(world.services.analytics.events().empty());
  // Not even a 0 is stored; the impression is dropped before the sum is touched.
  EXPECT_FALSE(world.preferences.HasKey("TroasCache"));
}

// The return to the foreground shows the app-open advert, except with the older ad-free flag,
// and from inside one of our adverts only when the double-ad rule says so.
TEST_F(AdsTest, TheAppStateRuleDecidesWhenTheAppOpenAdvertIsAsked) {
  world.network.Complete();  // the app-state notifier is subscribed once the network answers
  struct Case {
    const char* name;
    bool removeAds;
    bool showing;
    bool doubleAd;
    int doublePercent;
    AppState state;
    bool shown;
  };
  // A percentage of 100 or 0 makes the random draw certain, so the rows that depend on it cannot
  // vary between runs. The rows with 30 do not come from an advert, and the draw plays no part in
  // them.
  const Case cases[] = {
      {"foreground", false, false, false, 30, AppState::Foreground, true},
      {"background", false, false, false, 30, AppState::Background, false},
      {"older ad-free flag", true, false, false, 30, AppState::Foreground, false},
      {"from an advert, rule off", false, true, false, 100, AppState::Foreground, false},
      {"from an advert, rule on, drawn", false, true, true, 100, AppState::Foreground, true},
      {"from an advert, rule on, not drawn", false, true, true, 0, AppState::Foreground, false},
      {"from an advert, rule on, background", false, true, true, 100, AppState::Background, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    world.surfaces.appOpenShows = 0;
    world.record().removeAdsParttime.isActive = c.removeAds;
    ads->isShowingAd = c.showing;
    RemoteConfig::enableShowDoubleAd = c.doubleAd;
    RemoteConfig::doubleShowAds = c.doublePercent;
    world.network.appStateChanged(c.state);
    EXPECT_EQ(world.surfaces.appOpenShows, c.shown ? 1 : 0);
  }
}

TEST_F(AdsTest, TheNetworkAnsweringTwiceSubscribesTheAppStateRuleOnce) {
  world.network.Complete();
  world.network.Complete();
  // With two subscriptions this one change of state would ask for the advert twice.
  world.network.appStateChanged(AppState::Foreground);
  EXPECT_EQ(world.surfaces.appOpenShows, 1);
  EXPECT_TRUE(ads->initDone);
}

TEST_F(AdsTest, StartAsksTheNetworkEveryFrameForAboutFourSecondsUntilItAnswers) {
  // The start may have asked already, so the count is taken relative to this value.
  const int before = world.network.initializeCalls;
  StepSeconds(2);
  // More than 100 calls in two seconds is over 50 a second, which only asking on nearly every
  // frame can reach.
  EXPECT_GT(world.network.initializeCalls, before + 100);
  StepSeconds(3);
  // Five seconds have passed without an answer, so the asking has given up; another second must
  // add no call.
  const int after = world.network.initializeCalls;
  StepSeconds(1);
  EXPECT_EQ(world.network.initializeCalls, after);
}

TEST_F(AdsTest, TheAppOpenAdvertIsPreloadedElevenTimesAtMostAtStart) {
  // One load at start, then the preload routine's tries every 0.5 s of real time.
  StepSeconds(10);
  // Eleven tries at 0.5 s take about 5.5 s, so ten seconds leave ample room for a twelfth to show
  // up if the routine did not stop.
  EXPECT_EQ(world.surfaces.appOpenLoads, 1 + 11);
}

}  // namespace
}  // namespace woffin::testing
