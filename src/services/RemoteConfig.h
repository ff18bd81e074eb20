#pragma once
// Reads the advert-pacing and behaviour switches from the remote configuration service once per
// run and copies them into static fields that the rest of the game reads directly. Until the
// fetched values are activated, and for the whole run when anything fails, the fields hold the
// built-in defaults below.
//
// Start-up: check the service's dependencies -> register the defaults -> fetch (always from the
// server) -> activate -> GetData. Every step continues on the main thread; every failure only
// writes a log line, with no retry. The steps after the dependency check need no component, so
// a reader whose scene is unloaded while the service works still delivers the values.

#include <string>

#include "platform/scene/Component.h"
#include "platform/services/RemoteConfigService.h"

namespace woffin {

class RemoteConfig : public Component {
 public:
  // Completed levels needed before any interstitial is shown.
  static inline int levelStartAds = 2;
  // Interstitials and the app-open advert show only when this is above 0.
  static inline int enableAdsv2_4 = 1;
  // Length of the interstitial interval, in seconds.
  static inline int timetoShowAds = 40;
  // Allows the no-internet popup after the skin-progress panel.
  static inline bool enableNoInternet = true;
  // Chance, in percent, of the app-open advert on return from another full-screen advert.
  static inline int doubleShowAds = 30;
  // Enables the rule above.
  static inline bool enableShowDoubleAd = false;
  // Completed levels needed before the bottom banner is collapsible; 0 means always.
  static inline int numberLVShowCollapse = 3;

  DependencyStatus dependencyStatus = DependencyStatus::UnavailableOther;

  void Start() override;

  // Fetches with a cache expiry of zero and continues with the fetch-complete step.
  static void FetchDataAsync();
  // Copies the seven values from the service into the static fields.
  static void GetData();
  // Diagnostic: logs every key the service knows, then those starting with "config_level_s".
  static void ShowKeys();

  // The seven values as one line of text ("levelStartAds=2, enableAdsv2_4=1, ...").
  static std::string DescribeValues();
  // Puts the built-in defaults back (a new run in tests).
  static void RestoreDefaults();

 private:
  static void OnDependenciesChecked(DependencyStatus status);
  static void OnFetchComplete(TaskOutcome outcome);
};

}  // namespace woffin
