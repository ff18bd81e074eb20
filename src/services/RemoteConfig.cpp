/*
 * Carries the remote values into static fields through a chain of callbacks, each step started
 * from the completion of the one before. Only the first step touches the component; the rest are
 * static and keep their state in the fields and the service. The fields are written together in
 * GetData after activation, so a chain that stops early leaves them as they were. The log lines
 * print the fields themselves through DescribeValues, which shows what the game is using.
 */
#include "services/RemoteConfig.h"

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/log/Log.h"
#include "platform/scene/Ref.h"
#include "platform/clock/Iso8601.h"
#include "platform/services/Services.h"

namespace woffin {

namespace {

// Integers are served as 64-bit values; the fields keep their low 32 bits. No field counts
// below zero, so a value that does not fit, or a negative one, is used as it comes but logged.
int Narrowed(std::string_view key, std::int64_t value) {
  // The cast keeps the low 32 bits: 4294967298, which is 2 to the power 32 plus 2, becomes 2.
  const int narrowed = static_cast<int>(static_cast<std::int32_t>(value));
  const std::string served = "remote config: \"" + std::string(key) + "\" = " + std::to_string(value);
  // The comparison is made in 64 bits, so lost high bits show as a difference. A value of -1 fits
  // and gets only the second warning.
  if (narrowed != value)
    Log::Warning(served + " does not fit 32 bits; its low 32 bits, " + std::to_string(narrowed) + ", are used");
  else if (value < 0)
    Log::Warning(served + " is negative");
  return narrowed;
}

}  // namespace

void RemoteConfig::Start() {
  // The reference is tested when the callback runs, because the component may be gone by then. The
  // status is stored only if it still exists, but the next step runs either way.
  Services::remoteConfig().CheckAndFixDependenciesAsync([self = Ref<RemoteConfig>(this)](DependencyStatus status) {
    if (RemoteConfig* reader = self.get()) reader->dependencyStatus = status;
    OnDependenciesChecked(status);
  });
}

void RemoteConfig::OnDependenciesChecked(DependencyStatus status) {
  if (status != DependencyStatus::Available) {
    Log::Error("Could not resolve all remote config dependencies: " + std::string(ToString(status)));
    Log::Info("Remote config defaults stay in force: " + DescribeValues());
    return;
  }
  // The defaults are taken from the fields, so the service starts from the same values as the
  // game. The explicit 64-bit type marks the integers, and the two flags stay bool. The keys must
  // be spelled as in GetData.
  RemoteConfigDefaults defaults{
      {"levelStartAds", std::int64_t{levelStartAds}},
      {"enableAdsv2_4", std::int64_t{enableAdsv2_4}},
      {"timetoShowAds", std::int64_t{timetoShowAds}},
      {"enableNoInternet", enableNoInternet},
      {"doubleShowAds", std::int64_t{doubleShowAds}},
      {"enableShowDoubleAd", enableShowDoubleAd},
      {"numberLVShowCollapse", std::int64_t{numberLVShowCollapse}},
  };
  // The fetch starts inside the callback so that the defaults are registered before any fetched
  // values arrive.
  Services::remoteConfig().SetDefaultsAsync(std::move(defaults), [] {
    Log::Info("RemoteConfig configured and ready!");
    FetchDataAsync();
  });
}

void RemoteConfig::FetchDataAsync() {
  Services::remoteConfig().FetchAsync(std::chrono::seconds(0), OnFetchComplete);
}

// The outcome is only logged. What happens next depends on the last fetch status that the service
// reports.
void RemoteConfig::OnFetchComplete(TaskOutcome outcome) {
  if (outcome == TaskOutcome::Canceled) Log::Info("Fetch canceled.");
  else if (outcome == TaskOutcome::Faulted) Log::Info("Fetch encountered an error.");
  else Log::Info("Fetch completed successfully!");

  RemoteConfigService& service = Services::remoteConfig();
  const RemoteConfigInfo info = service.info();
  switch (info.lastFetchStatus) {
    case LastFetchStatus::Success:
      // GetData waits for the activation, since fetched values do not take effect before it. The
      // return below skips the closing log line, which would wrongly say that the defaults are in
      // force.
      service.ActivateAsync([](bool /*changed*/) {
        // The info is read again here because the callback runs after the function that took the
        // first copy has returned.
        const RemoteConfigInfo activated = Services::remoteConfig().info();
        Log::Info("Remote data loaded and ready (last fetch time " + ToIso8601(activated.fetchTime, IsoFraction::Milliseconds) + ").");
        GetData();
      });
      return;
    case LastFetchStatus::Failure:
      if (info.lastFetchFailureReason == FetchFailureReason::Throttled)
        Log::Info("Fetch throttled until " + ToIso8601(info.throttledEndTime, IsoFraction::Milliseconds));
      else if (info.lastFetchFailureReason == FetchFailureReason::Error)
        Log::Info("Fetch failed for unknown reason");
      break;
    case LastFetchStatus::Pending:
      Log::Info("Latest Fetch call still pending.");
      break;
  }
  Log::Info("Remote config defaults stay in force: " + DescribeValues());
}

void RemoteConfig::GetData() {
  const RemoteConfigService& service = Services::remoteConfig();
  // Integers go through Narrowed with their key, so a warning can name the value concerned; the
  // flags are read directly.
  auto integer = [&service](std::string_view key) { return Narrowed(key, service.GetLong(key)); };
  levelStartAds = integer("levelStartAds");
  enableAdsv2_4 = integer("enableAdsv2_4");
  timetoShowAds = integer("timetoShowAds");
  enableNoInternet = service.GetBool("enableNoInternet");
  enableShowDoubleAd = service.GetBool("enableShowDoubleAd");
  doubleShowAds = integer("doubleShowAds");
  numberLVShowCollapse = integer("numberLVShowCollapse");
  Log::Info("Remote config values in force: " + DescribeValues());
}

void RemoteConfig::ShowKeys() {
  const RemoteConfigService& service = Services::remoteConfig();
  for (const std::string& key : service.Keys()) Log::Info(key);
  Log::Info("GetKeysByPrefix \"config_level_s\":");
  for (const std::string& key : service.KeysByPrefix("config_level_s")) Log::Info(key);
}

std::string RemoteConfig::DescribeValues() {
  auto flag = [](bool b) { return b ? std::string("true") : std::string("false"); };
  return "levelStartAds=" + std::to_string(levelStartAds) + ", enableAdsv2_4=" + std::to_string(enableAdsv2_4) +
         ", timetoShowAds=" + std::to_string(timetoShowAds) + ", enableNoInternet=" + flag(enableNoInternet) +
         ", doubleShowAds=" + std::to_string(doubleShowAds) + ", enableShowDoubleAd=" + flag(enableShowDoubleAd) +
         ", numberLVShowCollapse=" + std::to_string(numberLVShowCollapse);
}

// Static fields outlive every component, so values from an earlier run in the same process stay
// until this is called. The numbers repeat the initialisers in the class and must be changed
// together with them.
void RemoteConfig::RestoreDefaults() {
  levelStartAds = 2;
  enableAdsv2_4 = 1;
  timetoShowAds = 40;
  enableNoInternet = true;
  doubleShowAds = 30;
  enableShowDoubleAd = false;
  numberLVShowCollapse = 3;
}

}  // namespace woffin
