/*
 * Holds one app-open advert at a time and moves it through load, show and replacement. A load
 * stores the advert with its time; a show subscribes to its events and presents it; closing or
 * failing to present sets it aside and requests the next. `loading_` keeps requests from
 * overlapping, and `isShowingAd` follows the opened and closed events.
 */
#include "ads/AppOpenAdManager.h"

#include "platform/log/Log.h"
#include "platform/services/Services.h"
#include "services/CrashReport.h"
#include "services/RemoteConfig.h"

namespace woffin {

namespace {
std::unique_ptr<AppOpenAdManager>& Slot() {
  static std::unique_ptr<AppOpenAdManager> manager;
  return manager;
}
}  // namespace

AppOpenAdManager::AppOpenAdManager() : loadTime(DateTime::UtcNow()) {}

AppOpenAdManager& AppOpenAdManager::Instance() {
  std::unique_ptr<AppOpenAdManager>& slot = Slot();
  if (!slot) slot.reset(new AppOpenAdManager());
  return *slot;
}

void AppOpenAdManager::ResetInstance() { Slot().reset(); }

bool AppOpenAdManager::IsAdAvailable() const {
  // The comparison is strict: an advert loaded at 10:00 is available at 13:59 and no longer at
  // 14:00.
  return ad != nullptr && DateTime::UtcNow().ticks() - loadTime.ticks() < TimeSpan::FromHours(kValidHours).ticks();
}

void AppOpenAdManager::LoadAd(std::function<void()> onAdLoaded) {
  Log::Info("Load open ad");
  // A call turned away here drops its onAdLoaded without running it, even when an advert is
  // already available.
  if (IsAdAvailable() || loading_) return;
  bool asked = false;
  // Set before the request goes out: if the answer came inside the call, setting it afterwards
  // would leave it true and block later loads.
  loading_ = true;
  GuardSdkCall("Load open Ad", [&] {
    AdNetworkSdk& network = AdSdks::network();
    network.SetTestDeviceIds({testDeviceId});
    // The manager lives for the process; a test that drops it drops its answers with it.
    AppOpenAdManager* self = this;
    network.LoadAppOpenAd(AD_UNIT_ID, AdRequest{}, [self, onAdLoaded = std::move(onAdLoaded)](
                                                       std::unique_ptr<AppOpenAd> loaded, std::optional<AdError> error) {
      if (Slot().get() != self) return;
      self->loading_ = false;
      if (error || !loaded) {
        Log::Info("Failed to load the ad. (reason: " + (error ? error->message : std::string("no advert")) + ")");
        return;
      }
      self->ad = std::move(loaded);
      Log::Info("App open ad loaded");
      self->loadTime = DateTime::UtcNow();
      // Runs last, when the advert and its load time are in place, so a callback that calls
      // ShowAdIfAvailable finds the advert available.
      if (onAdLoaded) onAdLoaded();
    });
    asked = true;
  });
  // A load that threw never answers: the next request may try again.
  if (!asked) loading_ = false;
}

void AppOpenAdManager::ShowAdIfAvailable() {
  dropped_.reset();
  if (!IsAdAvailable() || isShowingAd || RemoteConfig::enableAdsv2_4 <= 0) return;
  GuardSdkCall("show open ad", [&] {
    // Subscribed before Show so that events raised while the advert is being presented are not
    // missed.
    Subscribe(*ad);
    ad->Show();
  });
}

void AppOpenAdManager::Subscribe(AppOpenAd& shown) {
  const void* key = this;
  shown.opened += Delegate<>::Keyed(key, [this] {
    Log::Info("Displayed app open ad");
    isShowingAd = true;
  });
  shown.closed += Delegate<>::Keyed(key, [this] {
    Log::Info("Closed app open ad");
    // Must come before LoadAd: while `ad` is still held and fresh, IsAdAvailable is true and
    // LoadAd would return without a request.
    DropAd();
    isShowingAd = false;
    LoadAd(nullptr);
  });
  shown.failedToPresent += Delegate<AdError>::Keyed(key, [this](AdError error) {
    Log::Info("Failed to present the ad (reason: " + error.message + ")");
    DropAd();
    LoadAd(nullptr);
  });
  shown.impressionRecorded += Delegate<>::Keyed(key, [this] {
    Log::Info("Recorded ad impression");
    GuardSdkCall("HandleAdDidRecordImpression open ad", [&] {
      Services::analytics().LogEvent("ad_impression", {AnalyticsParameter::Text("ad_platform", networkName),
                                                       AnalyticsParameter::Text("ad_format", "app_open"),
                                                       AnalyticsParameter::Text("currency", "USD")});
    });
  });
  shown.paid += Delegate<AdValue>::Keyed(key, [](AdValue value) {
    Log::Info("Received paid event. (currency: " + value.currencyCode + ", value: " + std::to_string(value.valueMicros));
  });
}

// Moving leaves `ad` null, so it no longer counts as available, while the object stays alive for
// the event handler that is still running inside it.
void AppOpenAdManager::DropAd() { dropped_ = std::move(ad); }

}  // namespace woffin
