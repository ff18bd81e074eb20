/*
 * Simulates a remote configuration service whose answers a test can hold back. Requests are
 * recorded at once, while their results pass through Deliver, which either queues them for
 * CompleteNext or posts them to the main thread.
 */
#include "platform/services/headless/HeadlessRemoteConfig.h"

namespace woffin {

void HeadlessRemoteConfig::Deliver(std::function<void()> completion) {
  if (holdCompletions) held_.push_back(std::move(completion));
  else PostToMainThread(std::move(completion));
}

bool HeadlessRemoteConfig::CompleteNext() {
  if (held_.empty()) return false;
  // The completion leaves the queue before it runs, so it can add new requests or call
  // CompleteNext itself without being run twice.
  auto next = std::move(held_.front());
  held_.pop_front();
  next();
  return true;
}

void HeadlessRemoteConfig::CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done) {
  calls_.push_back("CheckAndFixDependencies");
  Deliver([this, done = std::move(done)] { done(dependencyStatus); });
}

void HeadlessRemoteConfig::SetDefaultsAsync(RemoteConfigDefaults defaults, std::function<void()> done) {
  calls_.push_back("SetDefaults");
  // The registered copy is visible at once, but the store receives the defaults on delivery.
  registeredDefaults_ = defaults;
  Deliver([this, defaults = std::move(defaults), done = std::move(done)] {
    StoreDefaults(defaults);
    done();
  });
}

void HeadlessRemoteConfig::FetchAsync(std::chrono::seconds cacheExpiration, std::function<void(TaskOutcome)> done) {
  calls_.push_back("Fetch");
  fetchExpirations_.push_back(cacheExpiration);
  info_.lastFetchStatus = LastFetchStatus::Pending;
  // The scripted result is read on delivery, so a test can still change it while the fetch is
  // held.
  Deliver([this, done = std::move(done)] {
    info_.lastFetchStatus = fetch.status;
    info_.lastFetchFailureReason = fetch.reason;
    info_.throttledEndTime = fetch.throttledEndTime;
    // Any other status leaves the fetch time and stored values alone. The outcome given to done is
    // scripted separately from the status.
    if (fetch.status == LastFetchStatus::Success) {
      info_.fetchTime = fetchTime;
      StoreFetched(server_);
    }
    done(fetch.outcome);
  });
}

void HeadlessRemoteConfig::ActivateAsync(std::function<void(bool)> done) {
  calls_.push_back("Activate");
  Deliver([this, done = std::move(done)] { done(ActivateFetched()); });
}

}  // namespace woffin
