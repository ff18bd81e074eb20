#pragma once
// The one process-wide owner of full-screen adverts. It starts the two advertising SDKs, keeps
// one interstitial and one rewarded advert loaded, decides whether an interstitial may be shown
// (level threshold, remote switches, the interval timer, the ad-free period), shows rewarded
// adverts and hands their reward to the caller, answers the app's return to the foreground with
// the app-open advert, and reports every advert step and paid impression to analytics.
//
// Screens never talk to the SDKs: they call ShowAdUnit (interstitial) or ShowRewardVideo
// (rewarded) with a continuation and the position string that names the button or moment.
//
// The first manager created registers itself as `instance` and survives scene loads; a later one
// destroys its own object. The account values (SDK key, unit identifiers, platform name) are set
// with SetAccount before the object wakes.

#include <functional>
#include <optional>
#include <string>

#include "ads/AdsAccount.h"
#include "platform/routines/Routine.h"
#include "platform/scene/Component.h"
#include "platform/services/AdSdks.h"
#include "player_data/PersistedKeys.h"

namespace woffin {

class AdsManager : public Component {
 public:
  // Length of the reward hand-over, in real time.
  static constexpr float kWaitRewarded = 0.3f;
  // A rewarded advert closed without its reward pays nothing, and the player is told so, once
  // this much real time after the closing has brought no reward (it may come just after it).
  static constexpr float kRewardAfterClosing = 1.0f;
  // How long the ad network SDK is asked again, once per frame, to initialise.
  static constexpr float kInitRetrySeconds = 4.0f;
  // An interstitial asked to show that reports neither its display nor a display failure within
  // this much real time is treated as failed to display: the pending continuation runs and the
  // interval timer starts, so the player is never left waiting behind an advert that never came.
  static constexpr float kDisplayReportTimeout = 10.0f;

  // ---- process-wide state
  static inline AdsManager* instance = nullptr;
  // Continuation of the interstitial now being shown.
  static inline std::function<void()> actionFullAds;
  // Continuation of the rewarded advert last shown (never cleared).
  static inline std::function<void()> actionRewarded;
  // Position of the last interstitial request that passed the first gate (for ad_tracking).
  static inline std::string forceAdspoisition = "endgame_btnNext";
  // Position of the interstitial actually shown (for the per-position event names).
  static inline std::string forceAdsPosition;
  // Position of the last rewarded request (for ad_tracking).
  static inline std::string rewardpoisition = "initialize";
  // Position of the rewarded advert actually shown (for the per-position event names).
  static inline std::string rewardAdsPosition;

  // ---- instance state
  bool doneAdsInterval = true;
  int interstitialRetryAttempt = 0;
  int rewardedRetryAttempt = 0;
  bool isShowingAd = false;
  float timeInit = 0;
  bool initDone = false;
  std::string total_fullads = keys::total_fullads;
  std::string total_rewardads = keys::total_rewardads;

  void SetAccount(AdsAccount account) { account_ = std::move(account); }
  const AdsAccount& account() const { return account_; }

  // Shows an interstitial if every gate allows it; `actionDone` runs exactly once in every normal
  // path: at once, or when the advert is displayed or fails to display.
  void ShowAdUnit(std::function<void()> actionDone, const std::string& position, bool ignore_ads_interval);
  // Shows a rewarded advert; `actionDone` runs only when the reward is granted (0.3 s of real time
  // after it); `actionFail` runs when no advert is ready.
  void ShowRewardVideo(std::function<void()> actionDone, const std::string& position,
                       std::function<void()> actionFail = nullptr);
  // A short system toast through the native bridge.
  void ShowMessage(const std::string& msg);
  // Subscribed to the ad network SDK's app-state notifier; may show the app-open advert.
  void OnAppStateChanged(AppState state);
  // Count shown interstitials / granted rewards and send the milestone events.
  void CPAFullAdsCheck();
  void CPARewardAdsCheck();
  void InitAdNetwork();
  void LoadInterstitial();
  void LoadRewardedAd();

  // ---- lifecycle
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  Routine ShowOpenAdAtStart();
  Routine WaitEndAdsInterval();
  Routine RetryLoadAfter(float seconds, bool interstitial);
  Routine HandOverReward();
  Routine WatchDisplayReport(unsigned long long showNumber);
  Routine TellIfNoReward(unsigned long long showNumber);
  void StartAdsInterval();
  void RunPendingFullAdsAction();

  void OnMediationInitialized();
  void OnInterstitialLoadedEvent(std::string adUnitId, AdInfo adInfo);
  void OnInterstitialFailedEvent(std::string adUnitId, AdError error);
  void OnIterstitailDisplayEvent(std::string adUnitId, AdInfo adInfo);
  void InterstitialFailedToDisplayEvent(std::string adUnitId, AdError error, AdInfo adInfo);
  void OnIterstitailClickEvent(std::string adUnitId, AdInfo adInfo);
  void OnInterstitialDismissedEvent(std::string adUnitId, AdInfo adInfo);
  void OnRewardedAdLoadedEvent(std::string adUnitId, AdInfo adInfo);
  void OnRewardedAdFailedEvent(std::string adUnitId, AdError error);
  void OnRewardedAdFailedToDisplayEvent(std::string adUnitId, AdError error, AdInfo adInfo);
  void OnRewardedAdDisplayedEvent(std::string adUnitId, AdInfo adInfo);
  void OnRewardedAdClickedEvent(std::string adUnitId, AdInfo adInfo);
  void OnRewardedAdDismissedEvent(std::string adUnitId, AdInfo adInfo);
  void OnRewardedAdReceivedRewardEvent(std::string adUnitId, AdReward reward, AdInfo adInfo);
  void OnAdRevenuePaidEvent(std::string adUnitId, std::optional<AdInfo> adInfo);
  void LogTroasAdRevenueEvent(double revenue);
  void SubscribeMediation();
  void UnsubscribeMediation();

  AdsAccount account_;
  bool registered_ = false;
  bool mediationSubscribed_ = false;
  bool appStateSubscribed_ = false;
  // Counts interstitial show requests, so that a late display report is matched to its request.
  unsigned long long interstitialShows_ = 0;
  // Rewarded adverts shown, and the last of them whose reward was granted.
  unsigned long long rewardedShows_ = 0;
  unsigned long long rewardedShowGranted_ = 0;
};

}  // namespace woffin
