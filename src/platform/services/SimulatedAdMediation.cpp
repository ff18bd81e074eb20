/*
 * Simulates two advertising SDKs without any network traffic. The mediation half keeps its own
 * clock: loads and shows queue tasks through After, and Step advances the clock and runs those
 * that are due, taking an advert from Show through Present to Finish. The network half has no
 * clock; it answers through PostToMainThread and hands out banners, app-open adverts and consent
 * forms. Since posted tasks and button handlers can outlive the object that made them, they check
 * a weak pointer or a shared flag before using it.
 */
#include "platform/services/SimulatedAdMediation.h"

#include <iterator>
#include <memory>
#include <utility>

#include "platform/scene/GameObject.h"
#include "platform/services/RemoteConfigService.h"
#include "platform/services/TestAdvertCard.h"
#include "platform/time/Time.h"

namespace woffin {

// The match is exact and case-sensitive. On false `out` is left untouched, so a default the caller
// put there survives.
bool ParseAdFill(const std::string& text, AdFill& out) {
  if (text == "fill") out = AdFill::Fill;
  else if (text == "no-fill") out = AdFill::NoFill;
  else if (text == "slow") out = AdFill::Slow;
  else return false;
  return true;
}

SimulatedAdMediation::SimulatedAdMediation(AdFill fill, std::uint64_t seed) : fill_(fill), random_(seed) {}

SimulatedAdMediation::~SimulatedAdMediation() { Detach(); }

void SimulatedAdMediation::Attach(Engine& engine) {
  // Drops any earlier registration first, so moving to another engine does not leave two engines
  // advancing the same clock.
  Detach();
  engine_.Tie(engine);
  engine.AddSystem(FramePhase::Tweens, this);
}

// The clock and the queued tasks are kept. They stand still while detached and carry on once Step
// is called again.
void SimulatedAdMediation::Detach() {
  if (Engine* engine = engine_.engine()) engine->RemoveSystem(this);
  engine_.Cut();
}

void SimulatedAdMediation::InitializeSdk() {
  After(0, [this] {
    // Set before the event, so a listener that asks for CountryCode already gets "ZZ".
    initialized_ = true;
    initialized();
  });
}

void SimulatedAdMediation::After(double seconds, std::function<void()> task) {
  // Kept in due order; equal due times keep their posting order.
  Pending entry{clock_ + seconds, std::move(task)};
  // Searches from the back and stops at the first entry that is not later. At clock 5.0 with tasks
  // due at 5.2 and 6.0, a new 0.2 second task goes between them, after the equal 5.2.
  auto it = pending_.end();
  while (it != pending_.begin() && std::prev(it)->due > entry.due) --it;
  pending_.insert(it, std::move(entry));
}

void SimulatedAdMediation::Step(float /*dt*/, float unscaledDt) {
  // Unscaled time, so a slowed or stopped game clock does not hold adverts up.
  clock_ += unscaledDt;
  // Tasks added while running wait for their own due time (at the earliest the next frame).
  std::deque<Pending> due;
  // Due tasks are moved out before any runs, because a task may call After and insert into
  // pending_. A long frame can release several at once; they still run in due order.
  while (!pending_.empty() && pending_.front().due <= clock_) {
    due.push_back(std::move(pending_.front()));
    pending_.pop_front();
  }
  for (Pending& p : due) p.task();
}

// Readiness is kept per format, not per unit id. A call made while that format is loading or ready
// is dropped without an event.
void SimulatedAdMediation::Load(bool rewarded, const std::string& unitId) {
  bool& loading = rewarded ? loadingRewarded_ : loadingInterstitial_;
  bool& ready = rewarded ? rewardedReady_ : interstitialReady_;
  if (loading || ready) return;
  loading = true;
  AdUnitEvents& events = rewarded ? this->rewarded : interstitial;
  // The delay is fixed now, but the outcome is read when the answer comes. A load begun under Slow
  // and switched to NoFill meanwhile fails after 8 seconds.
  const double delay = fill_ == AdFill::Slow ? kSlowLoadSeconds : kLoadSeconds;
  // `events`, `loading` and `ready` are references to members, so capturing them by reference
  // names those members, not locals that end with this call.
  After(delay, [this, rewarded, unitId, &events, &loading, &ready] {
    // Cleared before either event, so a listener may call Load again from inside loadFailed;
    // likewise `ready` is set before loaded, so it may show the advert at once.
    loading = false;
    if (fill_ == AdFill::NoFill) {
      events.loadFailed(unitId, AdError{204, "No Fill"});
      return;
    }
    ready = true;
    events.loaded(unitId, MakeInfo(rewarded, unitId));
  });
}

AdInfo SimulatedAdMediation::MakeInfo(bool rewarded, const std::string& unitId) {
  AdInfo info;
  // Small made-up revenue: 0.0005 to 0.005 dollars an impression.
  info.revenue = 0.0005 + 0.0045 * static_cast<double>(random_.Value());
  info.adFormat = rewarded ? "REWARDED" : "INTER";
  info.adUnitIdentifier = unitId;
  info.networkName = "Test Network";
  info.placement = "";
  info.networkPlacement = "test";
  info.revenuePrecision = "estimated";
  info.creativeIdentifier = "test-creative";
  info.dspName = "";
  info.waterfallName = "Default Waterfall";
  return info;
}

void SimulatedAdMediation::Show(bool rewarded, const std::string& unitId) {
  bool& ready = rewarded ? rewardedReady_ : interstitialReady_;
  AdUnitEvents& events = rewarded ? this->rewarded : interstitial;
  // One advert shows at a time across both formats. One refused because another is up keeps its
  // ready flag and can be shown later.
  if (!ready || isShowing_) {
    const AdInfo info = MakeInfo(rewarded, unitId);
    After(0, [&events, unitId, info] { events.displayFailed(unitId, AdError{-23, "Not ready to display"}, info); });
    return;
  }
  // Both flags change at the call, not on display, so a second Show in the same frame is refused
  // while a Load for the next advert is already accepted.
  ready = false;
  isShowing_ = true;
  (rewarded ? shownRewarded_ : shownInterstitials_)++;
  showing_ = Showing{rewarded, unitId, MakeInfo(rewarded, unitId)};
  After(0, [this, &events] {
    events.displayed(showing_.unitId, showing_.info);
    events.revenuePaid(showing_.unitId, showing_.info);
    Present(showing_);
  });
}

void SimulatedAdMediation::Present(const Showing& showing) {
  ShowCard(showing);
  // Captures the flag by value, as `showing` may refer to the member that the next Show
  // overwrites. An interstitial passes false and so grants nothing.
  After(kShowSeconds, [this, rewarded = showing.rewarded] { Finish(rewarded); });
}

GameObject& SimulatedAdMediation::ShowCard(const Showing& showing) {
  GameObject& card = test_advert::BuildCard(showing.rewarded);
  card_ = &card;
  return card;
}

// A repeated call does nothing once the advert has ended. The flag is cleared and the details
// copied before the events, because a listener may show the next advert from inside one and
// overwrite showing_; hidden must still name the advert that ended.
void SimulatedAdMediation::Finish(bool grant) {
  if (!isShowing_) return;
  isShowing_ = false;
  const Showing done = showing_;
  AdUnitEvents& events = done.rewarded ? rewarded : interstitial;
  if (GameObject* card = card_.get()) card->engine().Destroy(card);
  card_ = nullptr;
  if (grant && done.rewarded) events.rewardReceived(done.unitId, AdReward{"coins", 1}, done.info);
  events.hidden(done.unitId, done.info);
}

SimulatedAdNetwork::~SimulatedAdNetwork() { Detach(); }

void SimulatedAdNetwork::Attach(Engine& engine) {
  Detach();
  engine_.Tie(engine);
  engine.applicationPaused() += Delegate<bool>::Keyed(this, [this](bool paused) {
    appStateChanged(paused ? AppState::Background : AppState::Foreground);
  });
}

void SimulatedAdNetwork::Detach() {
  // The handler is found by its key, `this`, so no function is needed to remove it.
  if (Engine* engine = engine_.engine()) engine->applicationPaused() -= Delegate<bool>::Keyed(this, nullptr);
  engine_.Cut();
}

void SimulatedAdNetwork::Initialize(std::function<void()> completion) {
  ++initializeCalls_;
  if (started_) {
    PostToMainThread(std::move(completion));
    return;
  }
  // Every caller until the SDK has started is answered together, on the next frame.
  waiting_.push_back(std::move(completion));
  // Only the first waiting caller posts the task. Three calls before the next frame make one task
  // and three answers, in call order.
  if (waiting_.size() > 1) return;
  std::weak_ptr<SimulatedAdNetwork*> network = self_;
  PostToMainThread([network] {
    auto n = network.lock();
    if (!n) return;
    SimulatedAdNetwork& self = **n;
    // Set before the answers run, so an answer that calls Initialize again takes the started path.
    // The list is moved to a local for the same reason: the loop must not walk a vector that can
    // change under it.
    self.started_ = true;
    std::vector<std::function<void()>> answers = std::move(self.waiting_);
    self.waiting_.clear();
    for (auto& answer : answers) answer();
  });
}

namespace {

// A banner card that appears while the view is shown and holds a loaded advert. Its first
// appearance after each load counts as an impression, paid a made-up 1200 micro-dollars.
class SimulatedBannerView final : public BannerView {
 public:
  SimulatedBannerView(bool rectangle, bool fills) : rectangle_(rectangle), fills_(fills) {}
  ~SimulatedBannerView() override { RemoveCard(); }

  void LoadAd(const AdRequest&) override {
    std::weak_ptr<int> alive = alive_;
    PostToMainThread([this, alive] {
      // `alive` has to be tested first: once it has expired, reading destroyed_ would touch a view
      // that is gone.
      if (alive.expired() || destroyed_) return;
      if (!fills_) {
        loadFailed(AdError{3, "No fill"});
        return;
      }
      loaded_ = true;
      impressionDue_ = true;
      loaded(rectangle_ ? "test medium rectangle" : "test adaptive banner");
      // Runs after the event, so a Hide or Destroy made by the listener is respected.
      Apply();
    });
  }
  void Show() override {
    shown_ = true;
    Apply();
  }
  void Hide() override {
    shown_ = false;
    Apply();
  }
  void Destroy() override {
    destroyed_ = true;
    RemoveCard();
  }
  // Tells whether the banner is due on the screen; its card may still be a frame away.
  bool IsOnScreen() const override { return shown_ && loaded_ && !destroyed_; }

 private:
  // Brings the card into line with the flags and is called after each change. The first pass for a
  // visible banner only posts the build; the posted task calls back here to activate the card and
  // pay. Hiding deactivates the card and keeps it for the next Show.
  void Apply() {
    if (destroyed_) return;
    GameObject* card = card_.get();
    if (IsOnScreen() && card == nullptr) {
      // Built on the next frame: a show may come from inside an object's activation or a scene
      // build, where a new object must not begin.
      if (buildPosted_) return;
      buildPosted_ = true;
      std::weak_ptr<int> alive = alive_;
      PostToMainThread([this, alive] {
        if (alive.expired()) return;
        buildPosted_ = false;
        // Checked again because the view may have been hidden or destroyed since the post.
        // buildPosted_ is already cleared, so a later Show can post another build.
        if (destroyed_ || !IsOnScreen() || card_.get() != nullptr) return;
        card_ = &test_advert::BuildBanner(rectangle_);
        Apply();
      });
      return;
    }
    if (card != nullptr) card->SetActive(IsOnScreen());
    if (IsOnScreen() && impressionDue_) {
      // Cleared before the events, so a listener that calls Show does not pay twice. Hiding and
      // showing again pays nothing; a new load makes one more impression due.
      impressionDue_ = false;
      impressionRecorded();
      paid(AdValue{1200, "USD"});
    }
  }
  void RemoveCard() {
    if (GameObject* card = card_.get()) card->engine().Destroy(card);
    card_ = nullptr;
  }

  bool rectangle_;
  bool fills_;
  bool shown_ = false;
  bool loaded_ = false;
  bool destroyed_ = false;
  bool impressionDue_ = false;
  bool buildPosted_ = false;
  Ref<GameObject> card_;
  // Only its lifetime matters, not its value: posted tasks hold weak pointers that expire with the
  // view.
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

// Closes its card after a time of real time.
class CloseAfter : public Component {
 public:
  CloseAfter(double seconds, std::function<void()> close) : remaining_(seconds), close_(std::move(close)) {}
  void Update() override {
    // Once the time has run out it stays at or below zero, so close_ is called once. A component
    // started with zero or less never closes.
    if (remaining_ <= 0) return;
    remaining_ -= Time::unscaledDeltaTime();
    if (remaining_ <= 0) close_();
  }

 private:
  double remaining_;
  std::function<void()> close_;
};

class SimulatedAppOpenAd final : public AppOpenAd {
 public:
  SimulatedAppOpenAd() = default;
  ~SimulatedAppOpenAd() override { *alive_ = false; }

  void Show() override {
    if (shown_) {
      failedToPresent(AdError{1, "The app open ad has already been shown"});
      return;
    }
    shown_ = true;
    GameObject& card = test_advert::BuildCardOfKind("app open");
    std::shared_ptr<bool> alive = alive_;
    Ref<GameObject> cardRef(&card);
    // Closed once: by its button or by its time, whichever comes first.
    auto once = std::make_shared<bool>(false);
    // Held by the card's button and timer, so it can run after the advert object is gone. The card
    // is removed in either case, but `this` is used only while `alive` is still true.
    auto close = [this, alive, cardRef, once] {
      if (*once) return;
      *once = true;
      if (GameObject* c = cardRef.get()) c->engine().Destroy(c);
      if (*alive) closed();
    };
    test_advert::AddCloseButton(card, close);
    BuildScope scope(card.engine());
    card.AddComponent<CloseAfter>(SimulatedAdMediation::kShowSeconds, close);
    opened();
    impressionRecorded();
    paid(AdValue{4000, "USD"});
  }

 private:
  bool shown_ = false;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

class SimulatedConsentForm final : public ConsentForm {
 public:
  explicit SimulatedConsentForm(std::function<void(bool)> answer) : answer_(std::move(answer)) {}
  void Show(std::function<void(std::optional<AdError>)> done) override {
    test_advert::BuildConsentForm([answer = answer_, done = std::move(done)](bool consented) {
      // The answer is recorded before `done`, so a caller that reads the consent status there sees
      // the new one.
      answer(consented);
      if (done) done(std::nullopt);
    });
  }

 private:
  std::function<void(bool)> answer_;
};

}  // namespace

std::unique_ptr<BannerView> SimulatedAdNetwork::CreateBannerView(const std::string&, BannerSize size, AdPosition) {
  // Whether the view fills is settled here; a later SetFill affects only views created after it.
  return std::make_unique<SimulatedBannerView>(size == BannerSize::MediumRectangle, fill_ != AdFill::NoFill);
}

void SimulatedAdNetwork::LoadAppOpenAd(const std::string&, const AdRequest&, AppOpenLoaded done) {
  const bool fills = fill_ != AdFill::NoFill;
  PostToMainThread([done = std::move(done), fills] {
    if (!fills) done(nullptr, AdError{3, "No fill"});
    else done(std::make_unique<SimulatedAppOpenAd>(), std::nullopt);
  });
}

void SimulatedAdNetwork::RequestConsentInfoUpdate(const ConsentRequestParameters& parameters,
                                                  std::function<void(std::optional<AdError>)> done) {
  // Makes the form count as available whatever the status. Below, only Unknown is resolved, so a
  // remembered or given answer is not overwritten by another request.
  consentInfoKnown_ = true;
  // The debug geography applies to the development device only; elsewhere no consent is asked.
  if (consentStatus_ == ConsentStatus::Unknown)
    consentStatus_ = developmentDevice_ && parameters.debugGeography == 1 ? ConsentStatus::Required
                                                                          : ConsentStatus::NotRequired;
  PostToMainThread([done = std::move(done)] { done(std::nullopt); });
}

void SimulatedAdNetwork::LoadConsentForm(ConsentFormLoaded done) {
  std::weak_ptr<SimulatedAdNetwork*> network = self_;
  // Goes through the weak pointer: a button pressed after the network is gone records nothing,
  // though the form's own `done` still runs.
  auto answer = [network](bool consented) {
    if (auto n = network.lock()) (*n)->Answer(consented);
  };
  PostToMainThread([done = std::move(done), answer] { done(std::make_unique<SimulatedConsentForm>(answer), std::nullopt); });
}

void SimulatedAdNetwork::Answer(bool consented) {
  // Obtained means that the question was answered, also with a refusal; only the second argument
  // of consentAnswered tells the two apart.
  consentStatus_ = ConsentStatus::Obtained;
  if (consentAnswered) consentAnswered(consentStatus_, consented);
}

}  // namespace woffin
