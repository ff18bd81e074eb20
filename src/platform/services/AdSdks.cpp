#include "platform/services/AdSdks.h"

namespace woffin {

namespace {

// Never has an advert, never answers.
class SilentMediation final : public AdMediationSdk {
 public:
  void SetSdkKey(const std::string&) override {}
  void InitializeSdk() override {}
  std::string CountryCode() const override { return {}; }
  void LoadInterstitial(const std::string&) override {}
  bool IsInterstitialReady(const std::string&) const override { return false; }
  void ShowInterstitial(const std::string&) override {}
  void LoadRewardedAd(const std::string&) override {}
  bool IsRewardedAdReady(const std::string&) const override { return false; }
  void ShowRewardedAd(const std::string&) override {}
};

// A banner view that never loads and so never shows.
class SilentBannerView final : public BannerView {
 public:
  void LoadAd(const AdRequest&) override {}
  void Show() override {}
  void Hide() override {}
  void Destroy() override {}
  bool IsOnScreen() const override { return false; }
};

class SilentNetwork final : public AdNetworkSdk {
 public:
  void Initialize(std::function<void()>) override {}
  void SetTestDeviceIds(const std::vector<std::string>&) override {}
  std::unique_ptr<BannerView> CreateBannerView(const std::string&, BannerSize, AdPosition) override {
    // A real object rather than null, so callers can subscribe to its events and call it as usual.
    return std::make_unique<SilentBannerView>();
  }
  void LoadAppOpenAd(const std::string&, const AdRequest&, AppOpenLoaded) override {}
  void RequestConsentInfoUpdate(const ConsentRequestParameters&, std::function<void(std::optional<AdError>)>) override {}
  bool IsConsentFormAvailable() const override { return false; }
  ConsentStatus GetConsentStatus() const override { return ConsentStatus::Unknown; }
  void LoadConsentForm(ConsentFormLoaded) override {}
};

// Built on first use and the same object ever after, so event subscriptions made on it outlast an
// Install and Reset.
SilentMediation& silentMediation() {
  static SilentMediation sdk;
  return sdk;
}
SilentNetwork& silentNetwork() {
  static SilentNetwork sdk;
  return sdk;
}

AdMediationSdk* gMediation = nullptr;
AdNetworkSdk* gNetwork = nullptr;

}  // namespace

AdMediationSdk& AdSdks::mediation() { return gMediation ? *gMediation : silentMediation(); }
AdNetworkSdk& AdSdks::network() { return gNetwork ? *gNetwork : silentNetwork(); }

void AdSdks::Install(AdMediationSdk* mediation, AdNetworkSdk* network) {
  if (mediation) gMediation = mediation;
  if (network) gNetwork = network;
}

void AdSdks::Reset() {
  gMediation = nullptr;
  gNetwork = nullptr;
}

ScopedAdSdks::ScopedAdSdks(AdMediationSdk* mediation, AdNetworkSdk* network)
    : previousMediation_(gMediation), previousNetwork_(gNetwork) {
  AdSdks::Install(mediation, network);
}

ScopedAdSdks::~ScopedAdSdks() {
  gMediation = previousMediation_;
  gNetwork = previousNetwork_;
}

}  // namespace woffin
