#include "platform/services/SimulatedAdMediation.h"

#include <iterator>
#include <memory>
#include <utility>

#include "platform/scene/GameObject.h"
#include "platform/services/RemoteConfigService.h"
#include "platform/services/TestAdvertCard.h"

namespace woffin {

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
  Detach();
  engine_.Tie(engine);
  engine.AddSystem(FramePhase::Tweens, this);
}

void SimulatedAdMediation::Detach() {
  if (Engine* engine = engine_.engine()) engine->RemoveSystem(this);
  engine_.Cut();
}

void SimulatedAdMediation::InitializeSdk() {
  After(0, [this] {
    initialized_ = true;
    initialized();
  });
}

void SimulatedAdMediation::After(double seconds, std::function<void()> task) {
  // Kept in due order; equal due times keep their posting order.
  Pending entry{clock_ + seconds, std::move(task)};
  auto it = pending_.end();
  while (it != pending_.begin() && std::prev(it)->due > entry.due) --it;
  pending_.insert(it, std::move(entry));
}

void SimulatedAdMediation::Step(float /*dt*/, float unscaledDt) {
  clock_ += unscaledDt;
  // Tasks added while running wait for their own due time (at the earliest the next frame).
  std::deque<Pending> due;
  while (!pending_.empty() && pending_.front().due <= clock_) {
    due.push_back(std::move(pending_.front()));
    pending_.pop_front();
  }
  for (Pending& p : due) p.task();
}

void SimulatedAdMediation::Load(bool rewarded, const std::string& unitId) {
  bool& loading = rewarded ? loadingRewarded_ : loadingInterstitial_;
  bool& ready = rewarded ? rewardedReady_ : interstitialReady_;
  if (loading || ready) return;
  loading = true;
  AdUnitEvents& events = rewarded ? this->rewarded : interstitial;
  const double delay = fill_ == AdFill::Slow ? kSlowLoadSeconds : kLoadSeconds;
  After(delay, [this, rewarded, unitId, &events, &loading, &ready] {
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
  if (!ready || isShowing_) {
    const AdInfo info = MakeInfo(rewarded, unitId);
    After(0, [&events, unitId, info] { events.displayFailed(unitId, AdError{-23, "Not ready to display"}, info); });
    return;
  }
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
  After(kShowSeconds, [this, rewarded = showing.rewarded] { Finish(rewarded); });
}

GameObject& SimulatedAdMediation::ShowCard(const Showing& showing) {
  GameObject& card = test_advert::BuildCard(showing.rewarded);
  card_ = &card;
  return card;
}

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
  if (Engine* engine = engine_.engine()) engine->applicationPaused() -= Delegate<bool>::Keyed(this, nullptr);
  engine_.Cut();
}

void SimulatedAdNetwork::Initialize(std::function<void()> completion) {
  ++initializeCalls_;
  if (answered_) return;
  answered_ = true;
  PostToMainThread(std::move(completion));
}

}  // namespace woffin
