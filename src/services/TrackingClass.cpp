/*
 * Turns game moments into analytics events. Each sender builds a list of text parameters, logs one
 * event and then refreshes the user properties, so the properties are pushed after the event they
 * follow. The level number comes from the caller for a level start, but from the player's record
 * for button and end events. Nothing is kept here between calls.
 */
#include "services/TrackingClass.h"

#include <charconv>
#include <optional>
#include <vector>

#include "platform/scene/Engine.h"
#include "platform/services/Services.h"
#include "platform/time/Time.h"
#include "services/TrackingLevel.h"

namespace woffin {

namespace {

using Parameters = std::vector<AnalyticsParameter>;

// The level goes into exactly one of the two level parameters; the other is sent as null.
void AppendLevel(Parameters& parameters, int level, bool bonusLv) {
  // Level 7 as a bonus level sends a null tracking_lv_current and "7" as tracking_lv_bonus; as a
  // normal level it is the other way round. Both names are present in either case.
  const std::string text = std::to_string(level);
  parameters.push_back(AnalyticsParameter::Text("tracking_lv_current", bonusLv ? std::nullopt : std::optional(text)));
  parameters.push_back(AnalyticsParameter::Text("tracking_lv_bonus", bonusLv ? std::optional(text) : std::nullopt));
}

std::string YesNo(bool value) { return value ? "yes" : "no"; }

// A float in its shortest text that reads back to the same value ("12.5", "3").
std::string FloatText(float value) {
  // The shortest form of a float fits well within 32 characters. The text is cut at the returned
  // end pointer because to_chars writes no terminating zero.
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

}  // namespace

std::string_view ToString(AdsType type) {
  switch (type) {
    case AdsType::force_ads: return "force_ads";
    case AdsType::ads_reward: return "ads_reward";
    case AdsType::banner: return "banner";
  }
  // Reached only by a value outside the three kinds, such as one cast from an integer; it is
  // reported as a forced advert.
  return "force_ads";
}

// The event carries the level passed in, while the level_max property pushed afterwards comes from
// the player's record, so the two can differ.
void TrackingClass::LevelStartTracking(int level, bool bonusLv) {
  Parameters parameters{AnalyticsParameter::Text("tracking_type", "start")};
  AppendLevel(parameters, level, bonusLv);
  Services::analytics().LogEvent("level_tracking", parameters);
  UpdateAndPushUserProperties();
}

void TrackingClass::LevelActionTracking(const std::string& btn, bool bonusLv) {
  Parameters parameters{AnalyticsParameter::Text("tracking_type", "action"),
                        AnalyticsParameter::Text("tracking_button", btn)};
  // The number is the record's current level even in a bonus level; bonusLv only decides which
  // parameter carries it.
  AppendLevel(parameters, TrackingCurrentLevel(), bonusLv);
  Services::analytics().LogEvent("level_tracking", parameters);
  UpdateAndPushUserProperties();
}

void TrackingClass::LevelEndTracking(const std::string& reason, bool isWin, bool bonusLv) {
  // The reason is sent for wins as well as losses, exactly as the caller passes it.
  Parameters parameters{AnalyticsParameter::Text("tracking_type", "end"),
                        AnalyticsParameter::Text("tracking_status", isWin ? "win" : "lose"),
                        AnalyticsParameter::Text("tracking_reason", reason)};
  AppendLevel(parameters, TrackingCurrentLevel(), bonusLv);
  Services::analytics().LogEvent("level_tracking", parameters);
  UpdateAndPushUserProperties();
}

void TrackingClass::AdsTracking(AdsType type, const std::string& name, const std::string& result, bool removeads) {
  // Reachability is read at the moment of the event, and every state other than NotReachable
  // counts as "yes".
  const bool online = Services::appInfo().internetReachability() != NetworkReachability::NotReachable;
  Services::analytics().LogEvent("ad_tracking", {AnalyticsParameter::Text("tracking_type", std::string(ToString(type))),
                                                 AnalyticsParameter::Text("tracking_name", name),
                                                 AnalyticsParameter::Text("tracking_result", result),
                                                 AnalyticsParameter::Text("tracking_internet", YesNo(online)),
                                                 AnalyticsParameter::Text("tracking_remove_ads", YesNo(removeads))});
  UpdateAndPushUserProperties();
}

// The position is sent under tracking_name, and the value is already text, so its formatting is up
// to the caller.
void TrackingClass::CoinTracking(const std::string& type, const std::string& position, const std::string& item,
                                 const std::string& value) {
  Services::analytics().LogEvent("coin_tracking", {AnalyticsParameter::Text("tracking_type", type),
                                                   AnalyticsParameter::Text("tracking_name", position),
                                                   AnalyticsParameter::Text("tracking_item", item),
                                                   AnalyticsParameter::Text("tracking_value", value)});
  UpdateAndPushUserProperties();
}

void TrackingClass::UpdateAndPushUserProperties() {
  AnalyticsService& analytics = Services::analytics();
  analytics.SetUserProperty("level_max", std::to_string(TrackingCurrentLevel()));
  // The time counts from the last scene load, not from the start of the game. Without a running
  // engine there is no clock to ask, and "0" is sent.
  const float sinceLoad = Engine::HasCurrent() ? static_cast<float>(Time::timeSinceLevelLoad()) : 0.0f;
  analytics.SetUserProperty("time_play", FloatText(sinceLoad));
}

}  // namespace woffin
