/*
 * Carries adverts from SDK start to reward and revenue reports, mostly by reacting to SDK events.
 * Start launches both SDKs; once the mediation SDK reports ready, the handlers are attached and
 * the first interstitial and rewarded advert are loaded. A show call parks the caller's
 * continuation in a static field, and a later event runs it: display or display failure for an
 * interstitial, the reward for a rewarded advert. doneAdsInterval spaces interstitials out, and
 * isShowingAd tells OnAppStateChanged whether the player left from inside an advert. SetAccount
 * must come before Start, which already uses the key.
 */
#include "ads/AdsManager.h"

#include "localisation/LanguageManager.h"
#include "localisation/TextNumbers.h"
#include <algorithm>
#include <cmath>
#include <exception>
#include <utility>
#include <vector>

#include "ads/AdSurfaces.h"
#include "ads/AdsHelper.h"
#include "platform/log/Log.h"
#include "platform/random/Random.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/services/Services.h"
#include "platform/stores/Stores.h"
#include "platform/time/Time.h"
#include "player_data/PlayerDataManager.h"
#include "services/CrashReport.h"
#include "services/RemoteConfig.h"
#include "services/TrackingClass.h"

namespace woffin {

namespace {

// Without player data the count is 0, so any positive levelStartAds holds interstitials back until
// the data exists.
int LevelCompleteCounts() {
  return PlayerDataManager::HasInstance() ? PlayerDataManager::Instance()._playerData.levelCompleteCounts : 0;
}

bool RemoveAdsFlag() {
  return PlayerDataManager::HasInstance() && PlayerDataManager::Instance()._playerData.removeAdsParttime.isActive;
}

// 2, 4, 8, 16, 32, 64, 64 ... seconds after the n-th consecutive failure.
float RetryDelay(int attempt) { return static_cast<float>(std::pow(2.0, std::min(6, attempt))); }

void SendEvent(const std::string& name) { Services::analytics().LogEvent(name); }

}  // namespace

// ---- lifecycle

void AdsManager::Awake() {
  // A duplicate leaves before registered_ is set, so its Start, Update and OnDestroy do nothing
  // and it cannot clear the first manager's pointer or listeners.
  if (instance != nullptr && instance != this) {
    Destroy(&gameObject());
    return;
  }
  instance = this;
  registered_ = true;
  if (gameObject().parentObject() == nullptr) gameObject().engine().DontDestroyOnLoad(gameObject());
}

void AdsManager::Start() {
  if (!registered_) return;
  InitAdNetwork();
  AdSurfaces::current().LoadAppOpenAd();
  AdMediationSdk& mediation = AdSdks::mediation();
  // Added before InitializeSdk, so that an answer given during that call is not missed.
  mediation.initialized += Delegate<>::Bind(this, &AdsManager::OnMediationInitialized);
  mediation.SetSdkKey(account_.sdkKey);
  mediation.InitializeSdk();
  StartCoroutine(ShowOpenAdAtStart());
}

void AdsManager::Update() {
  // The limit is tested before the frame's time is added: at half a second a frame, a total of 4.0
  // still allows one more attempt, which brings it to 4.5 and ends them.
  if (!registered_ || initDone || timeInit > kInitRetrySeconds) return;
  timeInit += Time::deltaTime();
  InitAdNetwork();
}

void AdsManager::OnDestroy() {
  if (!registered_) return;
  // The listeners are bound to this object's address, so they have to be removed before it goes;
  // an SDK event would otherwise call into a destroyed manager.
  AdSdks::mediation().initialized -= Delegate<>::Bind(this, &AdsManager::OnMediationInitialized);
  UnsubscribeMediation();
  if (appStateSubscribed_) AdSdks::network().appStateChanged -= Delegate<AppState>::Bind(this, &AdsManager::OnAppStateChanged);
  if (instance == this) instance = nullptr;
}

// ---- starting the SDKs

void AdsManager::InitAdNetwork() {
  // The SDK may answer after this object is gone. The Ref then gives null and the answer is
  // dropped, where a captured this would dangle.
  Ref<AdsManager> self(this);
  GuardSdkCall("InitAdNetwork", [&] {
    AdSdks::network().Initialize([self] {
      AdsManager* manager = self.get();
      if (manager == nullptr) return;
      Log::Info("Ad network initialised");
      manager->initDone = true;
      const auto listener = Delegate<AppState>::Bind(manager, &AdsManager::OnAppStateChanged);
      AdNetworkSdk& network = AdSdks::network();
      // Update repeats the request until an answer comes, so several answers can arrive. Removing
      // the listener before adding it leaves one subscription, and so one reaction to each state
      // change.
      network.appStateChanged -= listener;
      network.appStateChanged += listener;
      manager->appStateSubscribed_ = true;
      AdSurfaces::current().LoadAndShowBannerRectangle();
    });
  });
}

void AdsManager::OnMediationInitialized() {
  Log::Info("Ad mediation SDK initialised");
  // Handlers go on before the first loads, so that the results of those loads are heard and a
  // failure gets its retry.
  SubscribeMediation();
  LoadInterstitial();
  LoadRewardedAd();
  AdSurfaces::current().LoadAndShowBannerCollapse();
}

// The flag keeps a second ready report from adding every handler twice, which would double the
// loads and the analytics events. Each pair added here needs its counterpart in
// UnsubscribeMediation, or the handler stays bound to a destroyed manager.
void AdsManager::SubscribeMediation() {
  if (mediationSubscribed_) return;
  mediationSubscribed_ = true;
  AdMediationSdk& sdk = AdSdks::mediation();
  AdUnitEvents& inter = sdk.interstitial;
  inter.loaded += Delegate<std::string, AdInfo>::Bind(this, &AdsManager::OnInterstitialLoadedEvent);
  inter.loadFailed += Delegate<std::string, AdError>::Bind(this, &AdsManager::OnInterstitialFailedEvent);
  inter.displayed += Delegate<std::string, AdInfo>::Bind(this, &AdsManager::OnIterstitailDisplayEvent);
  inter.displayFailed += Delegate<std::string, AdError, AdInfo>::Bind(this, &AdsManager::InterstitialFailedToDisplayEvent);
  inter.clicked += Delegate<std::string, AdInfo>::Bind(this, &AdsManager::OnIterstitailClickEvent);
  inter.hidden += Delegate<std::string, AdInfo>::Bind(this, &AdsManager::OnInterstitialDismissedEvent);
  // Both advert kinds share this handler; the unit identifier passed with the event tells them
  // apart.
  inter.revenuePaid += Delegate<std::string, std::optional<AdInfo>>::Bind(this, &AdsManager::OnAdRevenuePaidEvent);
  AdUnitEvents& reward = sdk.rewarded;
  reward.loaded += Delegate<std::string, AdInfo>::Bind(this, &AdsManager::OnRewardedAdLoadedEvent);
  reward.loadFailed += Delegate<std::string, AdError>::Bind(this, &AdsManager::OnRewardedAdFailedEvent);
  reward.displayFailed += Delegate<std::string, AdError, AdInfo>::Bind(this, &AdsManager::OnRewardedAdFailedToDisplayEvent);
  reward.displayed += Delegate<std::string, AdInfo>::Bind(this, &AdsManager::OnRewardedAdDisplayedEvent);
  reward.clicked += Delegate<std::string, AdInfo>::Bind(this, &AdsManager::OnRewardedAdClickedEvent);
  reward.hidden += Delegate<std::string, AdInfo>::Bind(this, &AdsManager::OnRewardedAdDismissedEvent);
  reward.rewardReceived += Delegate<std::string, AdReward, AdInfo>::Bind(this, &AdsManager::OnRewardedAdReceivedRewardEvent);
  reward.revenuePaid += Delegate<std::string, std::optional<AdInfo>>::Bind(this, &AdsManager::OnAdRevenuePaidEvent);
}

void AdsManager::UnsubscribeMediation() {
  // If the mediation SDK never reported ready, nothing was attached and there is nothing to
  // remove.
  if (!mediationSubscribed_) return;
  mediationSubscribed_ = false;
  AdMediationSdk& sdk = AdSdks::mediation();
  AdUnitEvents& inter = sdk.interstitial;
  inter.loaded -= Delegate<std::string, AdInfo>::Bind(this, &AdsManager::OnInterstitialLoadedEvent);
  inter.loadFailed -= Delegate<std::string, AdError>::Bind(this, &AdsManager::OnInterstitialFailedEvent);
  inter.displayed -= Delegate<std::string, AdInfo>::Bind(this, &AdsManager::OnIterstitailDisplayEvent);
  inter.displayFailed -= Delegate<std::string, AdError, AdInfo>::Bind(this, &AdsManager::InterstitialFailedToDisplayEvent);
  inter.clicked -= Delegate<std::string, AdInfo>::Bind(this, &AdsManager::OnIterstitailClickEvent);
  inter.hidden -= Delegate<std::string, AdInfo>::Bind(this, &AdsManager::OnInterstitialDismissedEvent);
  inter.revenuePaid -= Delegate<std::string, std::optional<AdInfo>>::Bind(this, &AdsManager::OnAdRevenuePaidEvent);
  AdUnitEvents& reward = sdk.rewarded;
  reward.loaded -= Delegate<std::string, AdInfo>::Bind(this, &AdsManager::OnRewardedAdLoadedEvent);
  reward.loadFailed -= Delegate<std::string, AdError>::Bind(this, &AdsManager::OnRewardedAdFailedEvent);
  reward.displayFailed -= Delegate<std::string, AdError, AdInfo>::Bind(this, &AdsManager::OnRewardedAdFailedToDisplayEvent);
  reward.displayed -= Delegate<std::string, AdInfo>::Bind(this, &AdsManager::OnRewardedAdDisplayedEvent);
  reward.clicked -= Delegate<std::string, AdInfo>::Bind(this, &AdsManager::OnRewardedAdClickedEvent);
  reward.hidden -= Delegate<std::string, AdInfo>::Bind(this, &AdsManager::OnRewardedAdDismissedEvent);
  reward.rewardReceived -= Delegate<std::string, AdReward, AdInfo>::Bind(this, &AdsManager::OnRewardedAdReceivedRewardEvent);
  reward.revenuePaid -= Delegate<std::string, std::optional<AdInfo>>::Bind(this, &AdsManager::OnAdRevenuePaidEvent);
}

Routine AdsManager::ShowOpenAdAtStart() {
  // Preloads only: the loading screen shows the app-open advert when it is there.
  IAdSurfaces& surfaces = AdSurfaces::current();
  // Counts passes, half a second each. The counter reaches 6 on the twelfth pass, which ends the
  // loop before loading, so there are at most 11 load requests over about 5.5 seconds.
  float counter = 0;
  for (;;) {
    if (surfaces.IsAppOpenAdAvailable()) break;
    counter += 0.5f;
    if (counter >= 6 || surfaces.IsAppOpenAdAvailable()) break;
    surfaces.LoadAppOpenAd();
    co_await WaitRealtime(0.5f);
  }
}

void AdsManager::LoadInterstitial() {
  GuardSdkCall("LoadInterstitial", [&] { AdSdks::mediation().LoadInterstitial(account_.interstitialUnitId); });
}

void AdsManager::LoadRewardedAd() {
  GuardSdkCall("LoadRewardedAd", [&] { AdSdks::mediation().LoadRewardedAd(account_.rewardedUnitId); });
}

// Makes one load request after one delay. If that fails too, the failure event starts the next
// retry, so attempts go on without a limit until a load succeeds.
Routine AdsManager::RetryLoadAfter(float seconds, bool interstitial) {
  co_await Wait(seconds);
  if (interstitial) LoadInterstitial();
  else LoadRewardedAd();
}

// ---- interstitials

void AdsManager::ShowAdUnit(std::function<void()> actionDone, const std::string& position, bool ignore_ads_interval) {
  try {
    // Any one of these lets the game go on at once, with no analytics event. With levelStartAds at
    // 3, a player with 2 completed levels is passed over and one with 3 goes on to the next test.
    if (AdsHelper::skipAdsIsActive() || LevelCompleteCounts() < RemoteConfig::levelStartAds ||
        RemoteConfig::enableAdsv2_4 <= 0) {
      if (actionDone) actionDone();
      return;
    }
    forceAdspoisition = position;
    // ignore_ads_interval lifts this test only; the ad-free period, the level threshold and the
    // remote switch above still apply.
    if (!ignore_ads_interval && !doneAdsInterval) {
      if (actionDone) actionDone();
      return;
    }
    AdMediationSdk& sdk = AdSdks::mediation();
    if (sdk.IsInterstitialReady(account_.interstitialUnitId)) {
      // All of this is set before ShowInterstitial, because the display or failure event needs the
      // continuation and the position and might arrive during that call. Clearing doneAdsInterval
      // here shuts the interval gate from the request on, not only from the start of the timer.
      doneAdsInterval = false;
      actionFullAds = std::move(actionDone);
      forceAdsPosition = position;
      isShowingAd = true;
      const unsigned long long show = ++interstitialShows_;
      StartCoroutine(WatchDisplayReport(show));
      sdk.ShowInterstitial(account_.interstitialUnitId);
      TrackingClass::AdsTracking(AdsType::force_ads, forceAdspoisition, "start", false);
      CPAFullAdsCheck();
    } else {
      // With no advert ready the caller goes on immediately. doneAdsInterval is left as it was and
      // no timer starts, so a miss does not delay the next attempt.
      if (actionDone) actionDone();
      SendEvent("InterstitialNotReady");
      TrackingClass::AdsTracking(AdsType::force_ads, forceAdspoisition, "fail_toload", false);
    }
  } catch (const std::exception& error) {
    ReportSdkException(error, "ShowAdUnit");
  }
}

void AdsManager::StartAdsInterval() { StartCoroutine(WaitEndAdsInterval()); }

Routine AdsManager::WaitEndAdsInterval() {
  // Cleared here as well as in ShowAdUnit, because a granted reward starts the interval without
  // passing through there. With timetoShowAds at 30, requests that respect the interval are turned
  // away for 30 seconds of real time.
  doneAdsInterval = false;
  co_await WaitRealtime(static_cast<float>(RemoteConfig::timetoShowAds));
  doneAdsInterval = true;
}

void AdsManager::RunPendingFullAdsAction() {
  // The display event, the display failure and the timeout all end up here. Whichever comes first
  // takes the continuation; the others find the field empty, so it does not run twice.
  if (!actionFullAds) return;
  // Cleared before it runs, so that a continuation that asks for another advert keeps its own.
  std::function<void()> action = std::move(actionFullAds);
  actionFullAds = nullptr;
  action();
  // The interval runs from the moment the advert appears or is given up, not from when the player
  // closes it.
  StartAdsInterval();
}

Routine AdsManager::WatchDisplayReport(unsigned long long showNumber) {
  co_await WaitRealtime(kDisplayReportTimeout);
  // An empty field means the show was already settled. The number covers a newer show: if show 1
  // was settled and show 2 is pending when the first watcher wakes, it compares 1 with 2 and
  // leaves the newer continuation alone.
  if (showNumber != interstitialShows_ || !actionFullAds) co_return;
  Log::Warning("Interstitial reported neither its display nor a failure: the game goes on");
  RunPendingFullAdsAction();
}

// Back to zero, so the next failure waits 2 seconds again instead of carrying on the doubling.
void AdsManager::OnInterstitialLoadedEvent(std::string, AdInfo) { interstitialRetryAttempt = 0; }

void AdsManager::OnInterstitialFailedEvent(std::string, AdError error) {
  // Counted before the delay is worked out: the first failure gives attempt 1 and 2 seconds, the
  // seventh gives min(6, 7) = 6 and 64 seconds.
  ++interstitialRetryAttempt;
  Log::Info("Interstitial failed to load with error code: " + error.message);
  StartCoroutine(RetryLoadAfter(RetryDelay(interstitialRetryAttempt), true));
}

void AdsManager::OnIterstitailDisplayEvent(std::string, AdInfo) {
  // The game moves on as soon as the advert covers the screen, so the next step is prepared behind
  // it rather than after it closes.
  RunPendingFullAdsAction();
  isShowingAd = true;
  SendEvent("InterstitialAdClosedEvent_" + forceAdsPosition);
  TrackingClass::AdsTracking(AdsType::force_ads, forceAdspoisition, "succeed", false);
  LoadInterstitial();
}

void AdsManager::InterstitialFailedToDisplayEvent(std::string, AdError error, AdInfo) {
  Log::Info("Interstitial failed to display with error code: " + error.message);
  // The caller is not told of the failure: its continuation runs just as it does after a display.
  RunPendingFullAdsAction();
  SendEvent("InterstitialAdShowFailedEvent");
  TrackingClass::AdsTracking(AdsType::force_ads, forceAdspoisition, "fail_todisplay", false);
  LoadInterstitial();
}

void AdsManager::OnIterstitailClickEvent(std::string, AdInfo) {
  SendEvent("InterstitialAdClickEvent");
  SendEvent("InterstitialAdClickEvent_" + forceAdsPosition);
}

void AdsManager::OnInterstitialDismissedEvent(std::string, AdInfo) {
  Log::Info("Interstitial dismissed");
  // From here on OnAppStateChanged treats a return to the foreground as an ordinary one, without
  // the double-advert switch and draw.
  isShowingAd = false;
  LoadInterstitial();
}

// ---- rewarded adverts

void AdsManager::ShowRewardVideo(std::function<void()> actionDone, const std::string& position,
                                 std::function<void()> actionFail) {
  try {
    // Recorded even when no advert is ready. Later load failures are tracked under the last
    // position asked for, or under "initialize" if there was none.
    rewardpoisition = position;
    AdMediationSdk& sdk = AdSdks::mediation();
    if (sdk.IsRewardedAdReady(account_.rewardedUnitId)) {
      isShowingAd = true;
      // Stored before the show call because the reward event looks for it. It replaces the
      // continuation of the previous rewarded advert, and from here on actionFail is no longer
      // used.
      actionRewarded = std::move(actionDone);
      rewardAdsPosition = position;
      sdk.ShowRewardedAd(account_.rewardedUnitId);
      TrackingClass::AdsTracking(AdsType::ads_reward, position, "start", false);
    } else {
      // Whatever the real connectivity: no advert is the player's "no internet".
      ShowMessage(LocalisedText(texts::kNoInternet));
      if (actionFail) actionFail();
      SendEvent("RewardedVideoAdNotReady");
      TrackingClass::AdsTracking(AdsType::ads_reward, position, "fail_toload", false);
    }
  } catch (const std::exception& error) {
    ReportSdkException(error, "ShowRewardVideo");
  }
}

Routine AdsManager::HandOverReward() {
  // Real time, so that a paused or slowed game clock does not hold the reward back.
  co_await WaitRealtime(kWaitRewarded);
  if (actionRewarded) {
    // A copy: the continuation may start another rewarded advert and replace the field.
    const std::function<void()> action = actionRewarded;
    action();
  }
}

void AdsManager::OnRewardedAdLoadedEvent(std::string, AdInfo) { rewardedRetryAttempt = 0; }

void AdsManager::OnRewardedAdFailedEvent(std::string, AdError) {
  ++rewardedRetryAttempt;
  // Rewarded adverts keep their own attempt count, so failing interstitials do not lengthen this
  // delay.
  StartCoroutine(RetryLoadAfter(RetryDelay(rewardedRetryAttempt), false));
  SendEvent("RewardedVideoAdShowFailedEvent");
  TrackingClass::AdsTracking(AdsType::ads_reward, rewardpoisition, "fail", false);
}

void AdsManager::OnRewardedAdFailedToDisplayEvent(std::string, AdError, AdInfo) { LoadRewardedAd(); }

void AdsManager::OnRewardedAdDisplayedEvent(std::string, AdInfo) {
  isShowingAd = true;
  Log::Info("Rewarded ad displayed");
}

void AdsManager::OnRewardedAdClickedEvent(std::string, AdInfo) { Log::Info("Rewarded ad clicked"); }

void AdsManager::OnRewardedAdDismissedEvent(std::string, AdInfo) {
  isShowingAd = false;
  Log::Info("Rewarded ad dismissed");
  LoadRewardedAd();
}

void AdsManager::OnRewardedAdReceivedRewardEvent(std::string, AdReward, AdInfo) {
  // The reward event triggers the hand-over, not the dismissal, so an advert closed without a
  // reward runs no continuation.
  if (actionRewarded) StartCoroutine(HandOverReward());
  // Keeps an interstitial that respects the interval from following right behind a rewarded
  // advert.
  StartAdsInterval();
  SendEvent("RewardedVideoAdRewardedEvent");
  SendEvent("RewardedVideoAdRewardedEvent_" + rewardAdsPosition);
  TrackingClass::AdsTracking(AdsType::ads_reward, rewardpoisition, "succeed", false);
  CPARewardAdsCheck();
}

// ---- revenue and milestones

void AdsManager::OnAdRevenuePaidEvent(std::string adUnitId, std::optional<AdInfo> adInfo) {
  // Without the info there is no amount, so neither the event nor the running total is touched.
  if (!adInfo) return;
  const double revenue = adInfo->revenue;
  // Covers the event only: if building or sending it throws, the revenue is still added to the
  // total below.
  try {
    const std::vector<AnalyticsParameter> parameters = {
        AnalyticsParameter::Text("ad_platform", account_.platformName),
        AnalyticsParameter::Text("ad_format", adInfo->adFormat),
        AnalyticsParameter::Text("currency", "USD"),
        AnalyticsParameter::Number("value", revenue),
        AnalyticsParameter::Text("ad_unit_name", adUnitId),
        AnalyticsParameter::Text("ad_unit_id", adInfo->adUnitIdentifier),
        AnalyticsParameter::Text("country", AdSdks::mediation().CountryCode()),
        AnalyticsParameter::Text("ad_source", adInfo->networkName),
        AnalyticsParameter::Text("placement", adInfo->placement),
        AnalyticsParameter::Text("network_placement", adInfo->networkPlacement),
        AnalyticsParameter::Text("revenue_precision", adInfo->revenuePrecision),
        AnalyticsParameter::Text("creative_identifier", adInfo->creativeIdentifier),
        AnalyticsParameter::Text("dsp_name", adInfo->dspName),
        AnalyticsParameter::Text("waterfall_info_name", adInfo->waterfallName),
    };
    Services::analytics().LogEvent("ad_impression", parameters);
  } catch (const std::exception& error) {
    ReportSdkException(error, "OnAdRevenuePaidEvent");
  }
  PreferencesStore& preferences = Stores::Preferences();
  // Summed in double precision, kept as a float.
  float cache = static_cast<float>(revenue + static_cast<double>(preferences.GetFloat(keys::TroasCache, 0)));
  // Small payments pile up until they make a cent. With 0.004 stored, a payment of 0.003 gives
  // 0.007, which is kept; a further 0.005 gives 0.012, which is sent as one event and leaves 0.
  if (static_cast<double>(cache) >= 0.01) {
    LogTroasAdRevenueEvent(static_cast<double>(cache));
    cache = 0;
  }
  preferences.SetFloat(keys::TroasCache, cache);
}

void AdsManager::LogTroasAdRevenueEvent(double revenue) {
  Services::analytics().LogEvent("Daily_Ads_Revenue", {AnalyticsParameter::Number("revenue", revenue),
                                                       AnalyticsParameter::Text("currency", "USD")});
}

void AdsManager::CPAFullAdsCheck() {
  PreferencesStore& preferences = Stores::Preferences();
  // The total lives in the preferences rather than in the manager, so it carries on from one run
  // of the game to the next.
  const int shown = preferences.GetInt(total_fullads, 0);
  preferences.SetInt(total_fullads, shown + 1);
  if (shown == 10) SendEvent("cpa_watch_10fullads");
}

void AdsManager::CPARewardAdsCheck() {
  PreferencesStore& preferences = Stores::Preferences();
  const int granted = preferences.GetInt(total_rewardads, 0);
  preferences.SetInt(total_rewardads, granted + 1);
  if (granted == 5) SendEvent("cpa_watch_5rewardads");
}

// ---- app state and toasts

void AdsManager::OnAppStateChanged(AppState state) {
  Log::Warning("State Changed");
  // This flag stops the app-open advert only. Interstitials are held back by the stored end time
  // that AdsHelper reads.
  if (RemoveAdsFlag()) return;
  if (isShowingAd) {
    // The player left from inside one of our adverts (to a store page, say).
    if (!RemoteConfig::enableShowDoubleAd) return;
    const int r = Random::Shared().Range(0, 100);
    // doubleShowAds works as a percentage: at 30, a draw of 29 goes on to the advert and a draw of
    // 30 returns. At 0 no draw passes.
    if (state != AppState::Foreground || r >= RemoteConfig::doubleShowAds) return;
  } else if (state != AppState::Foreground) {
    return;
  }
  AdSurfaces::current().ShowAppOpenAdIfAvailable();
}

void AdsManager::ShowMessage(const std::string& msg) { Services::nativeBridge().ShowToast(msg); }

}  // namespace woffin
