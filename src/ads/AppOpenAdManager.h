#pragma once
// The app-open advert of the ad network: loaded at start, kept for 4 hours, shown by the loading
// screen when its bar is full and by the ad manager when the app returns to the foreground.
// A plain object, made on the first use of Instance() (its `loadTime` is then the creation time);
// it lives for the whole process.
//
// It shows nothing while interstitials are switched off remotely (`RemoteConfig.enableAdsv2_4` at
// 0 or below), while one of its adverts is on the screen, or while the ad-free period earned on
// the offer runs.

#include <functional>
#include <memory>
#include <string>

#include "platform/clock/DateTime.h"
#include "platform/services/AdSdks.h"

namespace woffin {

class AppOpenAdManager {
 public:
  // How long a loaded advert may be shown.
  static constexpr double kValidHours = 4;

  static AppOpenAdManager& Instance();
  // Drops the process-wide object, advert and all (tests start each case from a fresh one).
  static void ResetInstance();

  // Account values: the app-open unit, the development device registered for test adverts, the
  // ad network's name sent as `ad_platform`.
  std::string AD_UNIT_ID;
  std::string testDeviceId;
  std::string networkName;

  std::unique_ptr<AppOpenAd> ad;
  bool isShowingAd = false;
  // UTC time of the last successful load.
  DateTime loadTime;

  // An advert is held and fewer than 4 hours have passed since it was loaded.
  bool IsAdAvailable() const;
  // Loads an advert unless one is available or a load is on its way; `onAdLoaded` runs after a
  // successful load.
  void LoadAd(std::function<void()> onAdLoaded);
  void ShowAdIfAvailable();

 private:
  AppOpenAdManager();
  void Subscribe(AppOpenAd& shown);
  void DropAd();

  bool loading_ = false;
  // The advert dropped from inside one of its own events, released at the next load or show.
  std::unique_ptr<AppOpenAd> dropped_;
};

}  // namespace woffin
