// The structured analytics events: names, parameter order, nulls, and the user properties pushed
// after each one.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/headless/HeadlessHost.h"
#include "platform/services/headless/HeadlessServices.h"
#include "services/TrackingClass.h"
#include "support/ServicesPlayerRecord.h"

namespace woffin {
namespace {

// Sends events through TrackingClass's static functions and compares what arrives at an in-memory
// analytics service, parameter by parameter. The fixture loads a scene and puts the player on
// level 7, because level, time in the scene and network state are looked up when an event is sent
// and not passed in by the caller. Expected parameters are built with the same AnalyticsParameter
// type as the sent ones, so names, values and nulls are covered by one equality check.
AnalyticsParameter T(const char* name, std::optional<std::string> value) {
  return AnalyticsParameter::Text(name, std::move(value));
}
// Turns into an empty optional when passed to T, which stands for a parameter that is sent with a
// null value and not one that is left out.
constexpr std::nullopt_t null = std::nullopt;

// Used for failure messages alone. Texts are put in quotes so that an empty text, or the word null
// as a text, can be told from a real null.
std::string Describe(const std::vector<AnalyticsParameter>& parameters) {
  std::string out;
  for (const auto& p : parameters) {
    out += p.name + "=";
    if (const auto* s = std::get_if<std::string>(&p.value)) out += "\"" + *s + "\" ";
    else if (const auto* d = std::get_if<double>(&p.value)) out += std::to_string(*d) + " ";
    else out += "null ";
  }
  return out;
}

class TrackingClassTest : public ::testing::Test {
 protected:
  // The reason is static and outlives the test. It is saved before the body can change it, and the
  // destructor puts it back even when an ASSERT ends the test early.
  TrackingClassTest() : savedReason_(TrackingClass::failreason) {
    host.engine().RegisterScene(1, [](Engine&) {});
    // The time_play property counts from the moment a scene was loaded, so one has to be loaded
    // before events are sent. An empty builder is enough.
    host.engine().LoadSceneImmediately(1);
    // Action and end events take their level from here, while a start event carries the level it
    // is given.
    record.manager._playerData.currentLV = 7;
  }
  ~TrackingClassTest() override { TrackingClass::failreason = savedReason_; }

  const HeadlessAnalytics::Event& OnlyEvent() const {
    // An EXPECT, because ASSERT needs a function returning void. The test goes on after a wrong
    // count, so at least one event must have been sent before back() is used.
    EXPECT_EQ(services.analytics.events().size(), 1u);
    return services.analytics.events().back();
  }

  HeadlessHost host;
  HeadlessServices services;
  ServicesPlayerRecord record;

 private:
  std::string savedReason_;
};

TEST_F(TrackingClassTest, EveryEventHasItsParametersInOrderWithTheUnusedLevelNull) {
  struct Case {
    const char* name;
    std::function<void()> send;
    const char* event;
    std::vector<AnalyticsParameter> parameters;
  };
  // The bonus flag decides which of the two level parameters holds the number; the other one is
  // null. LevelStartTracking(18, true) gives a null current level and a bonus level of "18". The
  // action and end rows show "7" from the player record instead.
  const Case cases[] = {
      {"start", [] { TrackingClass::LevelStartTracking(12, false); }, "level_tracking",
       {T("tracking_type", "start"), T("tracking_lv_current", "12"), T("tracking_lv_bonus", null)}},
      {"start of a bonus level", [] { TrackingClass::LevelStartTracking(18, true); }, "level_tracking",
       {T("tracking_type", "start"), T("tracking_lv_current", null), T("tracking_lv_bonus", "18")}},
      {"action on the current level", [] { TrackingClass::LevelActionTracking("hint_btn", false); }, "level_tracking",
       {T("tracking_type", "action"), T("tracking_button", "hint_btn"), T("tracking_lv_current", "7"),
        T("tracking_lv_bonus", null)}},
      {"action on a bonus level", [] { TrackingClass::LevelActionTracking("skip_btn", true); }, "level_tracking",
       {T("tracking_type", "action"), T("tracking_button", "skip_btn"), T("tracking_lv_current", null),
        T("tracking_lv_bonus", "7")}},
      {"win", [] { TrackingClass::LevelEndTracking("win_game", true, false); }, "level_tracking",
       {T("tracking_type", "end"), T("tracking_status", "win"), T("tracking_reason", "win_game"),
        T("tracking_lv_current", "7"), T("tracking_lv_bonus", null)}},
      {"loss on a bonus level", [] { TrackingClass::LevelEndTracking("hit_rock", false, true); }, "level_tracking",
       {T("tracking_type", "end"), T("tracking_status", "lose"), T("tracking_reason", "hit_rock"),
        T("tracking_lv_current", null), T("tracking_lv_bonus", "7")}},
      {"advert step", [] { TrackingClass::AdsTracking(AdsType::ads_reward, "hint", "succeed", false); }, "ad_tracking",
       {T("tracking_type", "ads_reward"), T("tracking_name", "hint"), T("tracking_result", "succeed"),
        T("tracking_internet", "yes"), T("tracking_remove_ads", "no")}},
      {"interstitial with remove-ads", [] { TrackingClass::AdsTracking(AdsType::force_ads, "next_click", "fail_toload", true); },
       "ad_tracking",
       {T("tracking_type", "force_ads"), T("tracking_name", "next_click"), T("tracking_result", "fail_toload"),
        T("tracking_internet", "yes"), T("tracking_remove_ads", "yes")}},
      {"coins", [] { TrackingClass::CoinTracking("input", "dailybonus", "free", "100"); }, "coin_tracking",
       {T("tracking_type", "input"), T("tracking_name", "dailybonus"), T("tracking_item", "free"),
        T("tracking_value", "100")}},
  };
  for (const Case& c : cases) {
    // Events pile up in the service, so each row starts from an empty list.
    services.analytics.Clear();
    c.send();
    // Has to stop the test on a wrong count, because front() needs at least one event.
    ASSERT_EQ(services.analytics.events().size(), 1u) << c.name;
    const auto& event = services.analytics.events().front();
    EXPECT_EQ(event.name, c.event) << c.name;
    EXPECT_EQ(event.parameters, c.parameters) << c.name << "\n  sent:     " << Describe(event.parameters)
                                              << "\n  expected: " << Describe(c.parameters);
  }
}

TEST_F(TrackingClassTest, TheInternetParameterFollowsTheDevicesReachability) {
  services.appInfo.reachability = NetworkReachability::NotReachable;
  TrackingClass::AdsTracking(AdsType::force_ads, "next_click", "start", false);
  // The state is looked up at each sending, so the change shows in the very next event. A carrier
  // connection counts as internet just as another one would.
  services.appInfo.reachability = NetworkReachability::ReachableViaCarrierDataNetwork;
  TrackingClass::AdsTracking(AdsType::force_ads, "next_click", "start", false);
  ASSERT_EQ(services.analytics.events().size(), 2u);
  // Index 3 follows type, name and result.
  EXPECT_EQ(services.analytics.events()[0].parameters[3], T("tracking_internet", "no"));
  EXPECT_EQ(services.analytics.events()[1].parameters[3], T("tracking_internet", "yes"));
}

TEST_F(TrackingClassTest, AFailReasonIsCarriedOverToALossThatSetsNone) {
  TrackingClass::failreason = "hit_car";
  TrackingClass::LevelEndTracking(TrackingClass::failreason, false, false);
  // The second loss comes from a cause that writes no reason of its own.
  TrackingClass::LevelEndTracking(TrackingClass::failreason, false, false);
  const auto ends = services.analytics.EventsNamed("level_tracking");
  ASSERT_EQ(ends.size(), 2u);
  // Index 2 follows type and status.
  EXPECT_EQ(ends[0].parameters[2], T("tracking_reason", "hit_car"));
  EXPECT_EQ(ends[1].parameters[2], T("tracking_reason", "hit_car"));
  EXPECT_EQ(TrackingClass::failreason, "hit_car") << "never reset by sending";
}

TEST_F(TrackingClassTest, ALossBeforeAnyReasonSendsAnEmptyReasonNotANull) {
  // The static may still hold a reason from elsewhere, so it is emptied to recreate the state
  // before a first loss.
  TrackingClass::failreason.clear();
  TrackingClass::LevelEndTracking(TrackingClass::failreason, false, false);
  EXPECT_EQ(OnlyEvent().parameters[2], T("tracking_reason", ""));
}

TEST_F(TrackingClassTest, EachEventPushesTheLevelAndTheTimeSinceTheSceneLoaded) {
  // Six frames of 0.25 s give 1.5 s. A quarter is exact in binary, so the sums carry no rounding
  // error into the compared text.
  host.StepFrames(6, 0.25f);  // 1.5 s into the scene
  TrackingClass::LevelStartTracking(3, false);
  // Changed between the two events to show that the level is read anew for each one.
  record.manager._playerData.currentLV = 8;
  host.StepFrames(1, 0.25f);
  TrackingClass::CoinTracking("input", "dailybonus", "free", "50");
  const auto& properties = services.analytics.userProperties();
  // Two events push two properties each, level first and then time. Entries 0 and 1 belong to the
  // start event, 2 and 3 to the coin event.
  ASSERT_EQ(properties.size(), 4u);
  EXPECT_EQ(properties[0].name, "level_max");
  // The event was sent with level 3, yet the property holds 7 from the player record.
  EXPECT_EQ(properties[0].value, "7") << "the player's level, not the one sent";
  EXPECT_EQ(properties[1].name, "time_play");
  EXPECT_EQ(properties[1].value, "1.5");
  EXPECT_EQ(properties[2].value, "8");
  // One more frame of 0.25 s on top of 1.5 s; sending an event does not restart the time.
  EXPECT_EQ(properties[3].value, "1.75");
}

}  // namespace
}  // namespace woffin
