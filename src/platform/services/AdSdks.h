#pragma once
// The two advertising SDKs the game reaches: the ad mediation SDK (interstitial and rewarded
// adverts) and the ad network SDK (its initialisation, the app-state notifier, the banner views,
// the app-open advert and the user-messaging service that asks for advertising consent). Until a
// back end installs its own, each is a silent stand-in that never has an advert ready and never
// answers.
//
// Callbacks are events raised on the main thread: an implementation that works elsewhere hands
// them back through the engine's main-thread queue (PostToMainThread). Handlers may show or load
// again from inside a callback.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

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

// ---- the ad network SDK's adverts

// An advert request; `extras` are passed to the network as they are (("collapsible", "bottom")).
struct AdRequest {
  std::vector<std::pair<std::string, std::string>> extras;
};

// What a paid event reports: the value in millionths of the currency.
struct AdValue {
  std::int64_t valueMicros = 0;
  std::string currencyCode;
};

// The full-width adaptive banner for portrait screens, or the 300 x 250 medium rectangle.
enum class BannerSize { AdaptiveFullWidth, MediumRectangle };
enum class AdPosition { Bottom };

// One banner view of the network, drawn over the game where its position puts it. It stays
// hidden until shown; a view shown before its advert has loaded appears once it has.
class BannerView {
 public:
  virtual ~BannerView() = default;
  Event<std::string> loaded;  // the response description
  Event<AdError> loadFailed;
  Event<AdValue> paid;
  Event<> impressionRecorded;
  Event<> clicked;
  Event<> fullScreenContentOpened;
  Event<> fullScreenContentClosed;

  virtual void LoadAd(const AdRequest& request) = 0;
  virtual void Show() = 0;
  virtual void Hide() = 0;
  // Takes the view off the screen for good; nothing is raised after it.
  virtual void Destroy() = 0;
  // Whether the view is on the screen now (shown and holding a loaded advert).
  virtual bool IsOnScreen() const = 0;
};

// One loaded app-open advert; shown once.
class AppOpenAd {
 public:
  virtual ~AppOpenAd() = default;
  Event<> opened;
  Event<> closed;
  Event<AdError> failedToPresent;
  Event<> impressionRecorded;
  Event<AdValue> paid;
  virtual void Show() = 0;
};

// ---- the user-messaging (consent) service

// The service's consent status values.
enum class ConsentStatus { Unknown = 0, NotRequired = 1, Required = 2, Obtained = 3 };

struct ConsentRequestParameters {
  bool tagForUnderAgeOfConsent = false;
  // Debug settings: 1 places the device in the European Economic Area.
  int debugGeography = 0;
  std::vector<std::string> testDeviceHashedIds;
};

class ConsentForm {
 public:
  virtual ~ConsentForm() = default;
  // Puts the form up; `done` runs once the player has answered it (with an error when it could
  // not be shown).
  virtual void Show(std::function<void(std::optional<AdError>)> done) = 0;
};

class AdNetworkSdk {
 public:
  virtual ~AdNetworkSdk() = default;
  // The app-state notifier: raised when the application goes to the background or comes back.
  Event<AppState> appStateChanged;
  // Starts the SDK; `completion` runs on the main thread once it has started (possibly again on
  // a later call).
  virtual void Initialize(std::function<void()> completion) = 0;

  // The request configuration: devices that receive test adverts.
  virtual void SetTestDeviceIds(const std::vector<std::string>& ids) = 0;
  virtual std::unique_ptr<BannerView> CreateBannerView(const std::string& unitId, BannerSize size,
                                                       AdPosition position) = 0;
  // Loads an app-open advert for portrait screens; `done` gets the advert, or nothing and the error.
  using AppOpenLoaded = std::function<void(std::unique_ptr<AppOpenAd>, std::optional<AdError>)>;
  virtual void LoadAppOpenAd(const std::string& unitId, const AdRequest& request, AppOpenLoaded done) = 0;

  // The user-messaging service. `done` runs once the consent information is up to date.
  virtual void RequestConsentInfoUpdate(const ConsentRequestParameters& parameters,
                                        std::function<void(std::optional<AdError>)> done) = 0;
  virtual bool IsConsentFormAvailable() const = 0;
  virtual ConsentStatus GetConsentStatus() const = 0;
  using ConsentFormLoaded = std::function<void(std::unique_ptr<ConsentForm>, std::optional<AdError>)>;
  virtual void LoadConsentForm(ConsentFormLoaded done) = 0;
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
