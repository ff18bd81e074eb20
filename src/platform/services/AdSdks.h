#pragma once
// The two advertising SDKs the game reaches: the ad mediation SDK (interstitial and rewarded
// adverts) and the ad network SDK (its initialisation and the app-state notifier; banners and
// the app-open advert come through it later). Until a back end installs its own, each is a silent
// stand-in that never has an advert ready and never answers.
//
// Callbacks are events raised on the main thread: an implementation that works elsewhere hands
// them back through the engine's main-thread queue (PostToMainThread). Handlers may show or load
// again from inside a callback.

#include <functional>
#include <optional>
#include <string>

#include "platform/events/Event.h"

namespace woffin {

// What the mediation SDK tells about one advert with its callbacks.
struct AdInfo {
  double revenue = 0;
  std::string adFormat;
  std::string adUnitIdentifier;
  std::string networkName;
  std::string placement;
  std::string networkPlacement;
  std::string revenuePrecision;
  std::string creativeIdentifier;
  std::string dspName;
  std::string waterfallName;
};

struct AdError {
  int code = 0;
  std::string message;
};

struct AdReward {
  std::string label;
  int amount = 0;
};

// The events of one advert unit kind. Every event carries the unit identifier it is about.
struct AdUnitEvents {
  Event<std::string, AdInfo> loaded;
  Event<std::string, AdError> loadFailed;
  Event<std::string, AdInfo> displayed;
  Event<std::string, AdError, AdInfo> displayFailed;
  Event<std::string, AdInfo> clicked;
  Event<std::string, AdInfo> hidden;
  // The advert information may be missing.
  Event<std::string, std::optional<AdInfo>> revenuePaid;
  // Rewarded units only.
  Event<std::string, AdReward, AdInfo> rewardReceived;
};

class AdMediationSdk {
 public:
  virtual ~AdMediationSdk() = default;

  // Raised once the SDK has started (after InitializeSdk).
  Event<> initialized;
  AdUnitEvents interstitial;
  AdUnitEvents rewarded;

  virtual void SetSdkKey(const std::string& key) = 0;
  virtual void InitializeSdk() = 0;
  // The country code of the SDK's configuration (empty before it has one).
  virtual std::string CountryCode() const = 0;

  virtual void LoadInterstitial(const std::string& unitId) = 0;
  virtual bool IsInterstitialReady(const std::string& unitId) const = 0;
  virtual void ShowInterstitial(const std::string& unitId) = 0;
  virtual void LoadRewardedAd(const std::string& unitId) = 0;
  virtual bool IsRewardedAdReady(const std::string& unitId) const = 0;
  virtual void ShowRewardedAd(const std::string& unitId) = 0;
};

enum class AppState { Foreground, Background };

class AdNetworkSdk {
 public:
  virtual ~AdNetworkSdk() = default;
  // The app-state notifier: raised when the application goes to the background or comes back.
  Event<AppState> appStateChanged;
  // Starts the SDK; `completion` runs on the main thread once it has started (possibly again on
  // a later call).
  virtual void Initialize(std::function<void()> completion) = 0;
};

// Where game code finds the two SDKs; installed ones are not owned.
class AdSdks {
 public:
  static AdMediationSdk& mediation();
  static AdNetworkSdk& network();
  // Installs the non-null ones; null leaves that SDK as it is.
  static void Install(AdMediationSdk* mediation, AdNetworkSdk* network);
  // Puts the stand-ins back.
  static void Reset();
};

// Installs a pair of SDKs for as long as it lives, then puts the previous ones back.
class ScopedAdSdks {
 public:
  ScopedAdSdks(AdMediationSdk* mediation, AdNetworkSdk* network);
  ~ScopedAdSdks();
  ScopedAdSdks(const ScopedAdSdks&) = delete;
  ScopedAdSdks& operator=(const ScopedAdSdks&) = delete;

 private:
  AdMediationSdk* previousMediation_;
  AdNetworkSdk* previousNetwork_;
};

}  // namespace woffin
