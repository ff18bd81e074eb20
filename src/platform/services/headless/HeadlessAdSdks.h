#pragma once
// Scripted advertising SDKs for tests: readiness is set by the test, every call is recorded, and
// nothing answers by itself. The test raises the callbacks it wants, in any order and at any
// time, through the SDK's public events (for example `sdk.interstitial.displayed(unit, info)`),
// or with the helpers below.

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/services/AdSdks.h"

namespace woffin {

class HeadlessAdMediation final : public AdMediationSdk {
 public:
  struct Call {
    std::string what;  // "SetSdkKey", "InitializeSdk", "LoadInterstitial", "ShowInterstitial"...
    std::string argument;
    friend bool operator==(const Call&, const Call&) = default;
  };

  bool interstitialReady = false;
  bool rewardedReady = false;
  std::string countryCode = "VN";
  // Makes the next call of this name throw (once), to exercise the callers' guards.
  std::string throwOn;

  void SetSdkKey(const std::string& key) override { Record("SetSdkKey", key); }
  void InitializeSdk() override { Record("InitializeSdk", {}); }
  std::string CountryCode() const override { return countryCode; }
  void LoadInterstitial(const std::string& unitId) override { Record("LoadInterstitial", unitId); }
  bool IsInterstitialReady(const std::string&) const override { return interstitialReady; }
  void ShowInterstitial(const std::string& unitId) override { Record("ShowInterstitial", unitId); }
  void LoadRewardedAd(const std::string& unitId) override { Record("LoadRewardedAd", unitId); }
  bool IsRewardedAdReady(const std::string&) const override { return rewardedReady; }
  void ShowRewardedAd(const std::string& unitId) override { Record("ShowRewardedAd", unitId); }

  const std::vector<Call>& calls() const { return calls_; }
  int Count(const std::string& what) const {
    int n = 0;
    for (const Call& c : calls_) n += c.what == what ? 1 : 0;
    return n;
  }
  void ClearCalls() { calls_.clear(); }

  // An advert information with this revenue (the other fields filled with recognisable text).
  static AdInfo Info(double revenue = 0, const std::string& unitId = "unit") {
    AdInfo info;
    info.revenue = revenue;
    info.adFormat = "INTER";
    info.adUnitIdentifier = unitId;
    info.networkName = "network";
    info.placement = "placement";
    info.networkPlacement = "network_placement";
    info.revenuePrecision = "exact";
    info.creativeIdentifier = "creative";
    info.dspName = "dsp";
    info.waterfallName = "waterfall";
    return info;
  }

 private:
  void Record(const char* what, const std::string& argument) {
    calls_.push_back({what, argument});
    if (!throwOn.empty() && throwOn == what) {
      throwOn.clear();
      throw std::runtime_error(std::string(what) + " failed");
    }
  }
  std::vector<Call> calls_;
};

// What a test sees of one banner view the headless network made.
struct HeadlessBannerState {
  std::string unitId;
  BannerSize size = BannerSize::AdaptiveFullWidth;
  std::vector<AdRequest> requests;
  bool shown = false;
  bool loaded = false;
  bool destroyed = false;
  bool onScreen() const { return shown && loaded && !destroyed; }
};

// A banner view that answers each load at once: loaded when its network fills, else failed.
class HeadlessBannerView final : public BannerView {
 public:
  HeadlessBannerView(std::shared_ptr<HeadlessBannerState> state, const bool& fills)
      : state_(std::move(state)), fills_(fills) {}
  void LoadAd(const AdRequest& request) override {
    state_->requests.push_back(request);
    if (fills_) {
      state_->loaded = true;
      loaded("headless banner");
    } else {
      loadFailed(AdError{3, "No fill"});
    }
  }
  void Show() override { state_->shown = true; }
  void Hide() override { state_->shown = false; }
  void Destroy() override { state_->destroyed = true; }
  bool IsOnScreen() const override { return state_->onScreen(); }

 private:
  std::shared_ptr<HeadlessBannerState> state_;
  const bool& fills_;
};

// An app-open advert whose shows are counted; the test raises its events.
class HeadlessAppOpenAd final : public AppOpenAd {
 public:
  explicit HeadlessAppOpenAd(int& shows) : shows_(shows) {}
  void Show() override { ++shows_; }

 private:
  int& shows_;
};

class HeadlessConsentForm final : public ConsentForm {
 public:
  explicit HeadlessConsentForm(std::function<void(std::function<void(std::optional<AdError>)>)> shown)
      : shown_(std::move(shown)) {}
  void Show(std::function<void(std::optional<AdError>)> done) override { shown_(std::move(done)); }

 private:
  std::function<void(std::function<void(std::optional<AdError>)>)> shown_;
};

class HeadlessAdNetwork final : public AdNetworkSdk {
 public:
  void Initialize(std::function<void()> completion) override {
    ++initializeCalls;
    pendingCompletion = std::move(completion);
  }
  // Answers the last initialisation request, as the SDK would.
  void Complete() {
    if (pendingCompletion) pendingCompletion();
  }
  int initializeCalls = 0;
  std::function<void()> pendingCompletion;

  // ---- banners: every view made, in order; their loads answer at once.
  bool bannersFill = true;
  std::vector<std::shared_ptr<HeadlessBannerState>> banners;
  std::vector<std::string> testDeviceIds;
  void SetTestDeviceIds(const std::vector<std::string>& ids) override { testDeviceIds = ids; }
  std::unique_ptr<BannerView> CreateBannerView(const std::string& unitId, BannerSize size, AdPosition) override {
    auto state = std::make_shared<HeadlessBannerState>();
    state->unitId = unitId;
    state->size = size;
    banners.push_back(state);
    return std::make_unique<HeadlessBannerView>(state, bannersFill);
  }
  // The views of `size` now on the screen.
  int OnScreen(BannerSize size) const {
    int n = 0;
    for (const auto& b : banners) n += b->size == size && b->onScreen() ? 1 : 0;
    return n;
  }

  // ---- app-open: loads wait for the test.
  int appOpenLoads = 0;
  int appOpenShows = 0;
  AppOpenLoaded pendingAppOpen;
  void LoadAppOpenAd(const std::string&, const AdRequest&, AppOpenLoaded done) override {
    ++appOpenLoads;
    pendingAppOpen = std::move(done);
  }
  // Answers the pending load with an advert (returned, owned by whoever loaded it) or an error.
  HeadlessAppOpenAd* FillAppOpen() {
    auto ad = std::make_unique<HeadlessAppOpenAd>(appOpenShows);
    HeadlessAppOpenAd* raw = ad.get();
    AppOpenLoaded done = std::move(pendingAppOpen);
    pendingAppOpen = nullptr;
    if (done) done(std::move(ad), std::nullopt);
    return raw;
  }
  void FailAppOpen(const std::string& message) {
    AppOpenLoaded done = std::move(pendingAppOpen);
    pendingAppOpen = nullptr;
    if (done) done(nullptr, AdError{3, message});
  }

  // ---- consent: answers at once with the status the test sets; a shown form waits for
  // AnswerConsentForm.
  ConsentStatus consentStatus = ConsentStatus::Unknown;
  bool consentFormAvailable = true;
  int consentUpdates = 0;
  int consentFormLoads = 0;
  int consentFormShows = 0;
  std::vector<ConsentRequestParameters> consentRequests;
  std::function<void(std::optional<AdError>)> pendingFormAnswer;
  void RequestConsentInfoUpdate(const ConsentRequestParameters& parameters,
                                std::function<void(std::optional<AdError>)> done) override {
    ++consentUpdates;
    consentRequests.push_back(parameters);
    done(std::nullopt);
  }
  bool IsConsentFormAvailable() const override { return consentFormAvailable; }
  ConsentStatus GetConsentStatus() const override { return consentStatus; }
  void LoadConsentForm(ConsentFormLoaded done) override {
    ++consentFormLoads;
    done(std::make_unique<HeadlessConsentForm>([this](std::function<void(std::optional<AdError>)> answer) {
           ++consentFormShows;
           pendingFormAnswer = std::move(answer);
         }),
         std::nullopt);
  }
  // The player answers the form on screen: the status becomes `status`.
  void AnswerConsentForm(ConsentStatus status) {
    consentStatus = status;
    auto answer = std::move(pendingFormAnswer);
    pendingFormAnswer = nullptr;
    if (answer) answer(std::nullopt);
  }
};

}  // namespace woffin
