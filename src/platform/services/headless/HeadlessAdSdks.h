#pragma once
// Scripted advertising SDKs for tests: readiness is set by the test, every call is recorded, and
// nothing answers by itself. The test raises the callbacks it wants, in any order and at any
// time, through the SDK's public events (for example `sdk.interstitial.displayed(unit, info)`),
// or with the helpers below.

#include <functional>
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
};

}  // namespace woffin
