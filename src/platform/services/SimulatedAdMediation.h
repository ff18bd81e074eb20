#pragma once
// A mediation SDK that serves made-up adverts on the engine's clock, for runs without an
// advertising account: loads answer after a short real-time delay (or fail as "no fill"), a shown
// advert is displayed, pays a small revenue, grants its reward (rewarded units) and is hidden.
// Every callback is raised from the engine's frame loop, never inside the call that caused it.
//
// A shown advert puts up its card (TestAdvertCard.h), which takes every tap and the back key
// until the advert ends. When it ends is the presentation's: the headless one after a fixed
// time; the desktop back end adds a countdown and a close button to the card.

#include <deque>
#include <functional>
#include <memory>
#include <vector>
#include <string>

#include "platform/random/Random.h"
#include "platform/scene/Engine.h"
#include "platform/scene/EngineTie.h"
#include "platform/scene/Ref.h"
#include "platform/services/AdSdks.h"

namespace woffin {

// Readiness of the simulated adverts: every load fills, none does, or fills arrive late.
enum class AdFill { Fill, NoFill, Slow };

// The fill named on the command line ("fill", "no-fill", "slow"), or nothing.
bool ParseAdFill(const std::string& text, AdFill& out);

class SimulatedAdMediation : public AdMediationSdk, public FrameSystem {
 public:
  // Real-time delay of a load's answer.
  static constexpr double kLoadSeconds = 0.2;
  static constexpr double kSlowLoadSeconds = 8.0;
  // How long the headless presentation of an advert lasts, real time.
  static constexpr double kShowSeconds = 1.0;

  explicit SimulatedAdMediation(AdFill fill, std::uint64_t seed = 7);
  ~SimulatedAdMediation() override;

  // Steps on this engine's frames until either is destroyed, or until detached.
  void Attach(Engine& engine);
  void Detach();
  bool attached() const { return engine_.engine() != nullptr; }

  void SetFill(AdFill fill) { fill_ = fill; }
  AdFill fill() const { return fill_; }

  void SetSdkKey(const std::string& key) override { sdkKey_ = key; }
  void InitializeSdk() override;
  std::string CountryCode() const override { return initialized_ ? "ZZ" : ""; }
  void LoadInterstitial(const std::string& unitId) override { Load(false, unitId); }
  bool IsInterstitialReady(const std::string&) const override { return interstitialReady_; }
  void ShowInterstitial(const std::string& unitId) override { Show(false, unitId); }
  void LoadRewardedAd(const std::string& unitId) override { Load(true, unitId); }
  bool IsRewardedAdReady(const std::string&) const override { return rewardedReady_; }
  void ShowRewardedAd(const std::string& unitId) override { Show(true, unitId); }

  void Step(float dt, float unscaledDt) override;

  const std::string& sdkKey() const { return sdkKey_; }
  int shownInterstitials() const { return shownInterstitials_; }
  int shownRewarded() const { return shownRewarded_; }

 protected:
  // One shown advert; the presentation calls Finish when the player is done with it.
  struct Showing {
    bool rewarded = false;
    std::string unitId;
    AdInfo info;
  };
  // Starts presenting `showing` (already displayed and paid). The default puts up the card and
  // ends the advert after kShowSeconds, granting a rewarded advert's reward.
  virtual void Present(const Showing& showing);
  // Puts up the card of `showing` in the attached engine; it goes when the advert finishes.
  GameObject& ShowCard(const Showing& showing);
  // Ends the advert now being shown: its reward first when `grant`, then hidden; its card goes.
  void Finish(bool grant);
  // Runs `task` from the frame loop `seconds` of real time from now.
  void After(double seconds, std::function<void()> task);
  double now() const { return clock_; }
  Random& random() { return random_; }

 private:
  void Load(bool rewarded, const std::string& unitId);
  void Show(bool rewarded, const std::string& unitId);
  AdInfo MakeInfo(bool rewarded, const std::string& unitId);

  struct Pending {
    double due;
    std::function<void()> task;
  };
  AdFill fill_;
  Random random_;
  EngineTie engine_;
  std::string sdkKey_;
  bool initialized_ = false;
  bool interstitialReady_ = false;
  bool rewardedReady_ = false;
  bool loadingInterstitial_ = false;
  bool loadingRewarded_ = false;
  int shownInterstitials_ = 0;
  int shownRewarded_ = 0;
  double clock_ = 0;
  std::deque<Pending> pending_;
  Showing showing_;
  bool isShowing_ = false;
  Ref<GameObject> card_;
};

// The ad network SDK of the simulated runs: it starts at once (answering every caller on the next
// frame, and each later caller on the frame after its call), and
// its app-state notifier reports the pauses of the engine it is attached to, as the device's
// would: a pause (the window lost focus or was minimised, a script's "focus lost") is the
// background, a resume the foreground.
//
// Its banners are the light "Test banner" cards of TestAdvertCard.h at the bottom of the screen,
// loaded on the next frame (or failing as "no fill"). Its app-open advert is the test advert's
// card, marked "app open", with a close button; it also closes by itself after
// SimulatedAdMediation::kShowSeconds of real time, in the window as headless, so that a run
// recorded in the window replays headless to the same frames. Its consent form is the test consent form,
// asked on the development device (SetDevelopmentDevice); the answer is remembered for the next
// run through `consentAnswered` and SetConsentStatus (the desktop keeps it in the data folder).
class SimulatedAdNetwork final : public AdNetworkSdk {
 public:
  SimulatedAdNetwork() = default;
  ~SimulatedAdNetwork() override;
  SimulatedAdNetwork(const SimulatedAdNetwork&) = delete;
  SimulatedAdNetwork& operator=(const SimulatedAdNetwork&) = delete;

  void Initialize(std::function<void()> completion) override;
  int initializeCalls() const { return initializeCalls_; }

  // Hears this engine's pauses until either is destroyed, or until detached.
  void Attach(Engine& engine);
  void Detach();

  // Whether banners and app-open adverts fill (Slow fills as Fill).
  void SetFill(AdFill fill) { fill_ = fill; }
  // Whether this is the development device registered for test adverts: only there do the
  // consent request's debug settings place it in the European Economic Area, where consent is
  // required; elsewhere none is.
  void SetDevelopmentDevice(bool development) { developmentDevice_ = development; }
  // The status remembered from an earlier answer.
  void SetConsentStatus(ConsentStatus status) { consentStatus_ = status; }
  // Told each answer of the consent form: the new status and whether the player consented.
  std::function<void(ConsentStatus, bool)> consentAnswered;

  void SetTestDeviceIds(const std::vector<std::string>& ids) override { testDeviceIds_ = ids; }
  std::unique_ptr<BannerView> CreateBannerView(const std::string& unitId, BannerSize size,
                                               AdPosition position) override;
  void LoadAppOpenAd(const std::string& unitId, const AdRequest& request, AppOpenLoaded done) override;
  void RequestConsentInfoUpdate(const ConsentRequestParameters& parameters,
                                std::function<void(std::optional<AdError>)> done) override;
  bool IsConsentFormAvailable() const override { return consentInfoKnown_; }
  ConsentStatus GetConsentStatus() const override { return consentStatus_; }
  void LoadConsentForm(ConsentFormLoaded done) override;

 private:
  void Answer(bool consented);

  EngineTie engine_;
  int initializeCalls_ = 0;
  bool started_ = false;
  std::vector<std::function<void()>> waiting_;
  AdFill fill_ = AdFill::Fill;
  bool developmentDevice_ = false;
  std::vector<std::string> testDeviceIds_;
  ConsentStatus consentStatus_ = ConsentStatus::Unknown;
  bool consentInfoKnown_ = false;
  // Answers of forms still on the screen read it; it goes with the network.
  std::shared_ptr<SimulatedAdNetwork*> self_ = std::make_shared<SimulatedAdNetwork*>(this);
};

}  // namespace woffin
