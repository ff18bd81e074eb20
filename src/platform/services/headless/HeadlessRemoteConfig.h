#pragma once
// A remote configuration service that tests script: its dependency status, the values on the
// "server", how the fetch ends, and values left active by an earlier run. Completions go to the
// main-thread queue (run by the next frame) or, with holdCompletions, wait until the test
// releases them one at a time with CompleteNext.

#include <chrono>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/services/RemoteConfigService.h"

namespace woffin {

class HeadlessRemoteConfig final : public RemoteConfigValueStore {
 public:
  struct FetchScript {
    TaskOutcome outcome = TaskOutcome::Completed;
    LastFetchStatus status = LastFetchStatus::Success;
    FetchFailureReason reason = FetchFailureReason::Unknown;
    DateTime throttledEndTime = DateTime::UnixEpoch();
  };

  // --- script ---
  DependencyStatus dependencyStatus = DependencyStatus::Available;
  FetchScript fetch;
  DateTime fetchTime = DateTime::UnixEpoch().AddTicks(1'767'225'600 * TicksPerSecond);  // 2026-01-01 00:00 UTC
  bool holdCompletions = false;

  void SetServerValue(const std::string& key, std::string text) { server_[key] = std::move(text); }
  void SetServerValue(const std::string& key, std::int64_t value) { server_[key] = std::to_string(value); }
  void SetServerValue(const std::string& key, int value) { SetServerValue(key, static_cast<std::int64_t>(value)); }
  void SetServerValue(const std::string& key, bool value) { server_[key] = value ? "true" : "false"; }
  // The fetch ends faulted, as it does without a network.
  void ScriptOffline() {
    fetch = {TaskOutcome::Faulted, LastFetchStatus::Failure, FetchFailureReason::Error, DateTime::UnixEpoch()};
  }
  void ScriptThrottled(DateTime until) {
    fetch = {TaskOutcome::Faulted, LastFetchStatus::Failure, FetchFailureReason::Throttled, until};
  }
  // Values this service activated in an earlier run: active from the start.
  void SetActivatedEarlier(std::map<std::string, std::string, std::less<>> values) { SetActive(std::move(values)); }

  // --- completions ---
  std::size_t pendingCompletions() const { return held_.size(); }
  // Runs the oldest held completion now; returns false when none is held.
  bool CompleteNext();

  // --- inspection ---
  const RemoteConfigDefaults& registeredDefaults() const { return registeredDefaults_; }
  const std::vector<std::string>& calls() const { return calls_; }
  const std::vector<std::chrono::seconds>& fetchExpirations() const { return fetchExpirations_; }

  // --- the service ---
  void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done) override;
  void SetDefaultsAsync(RemoteConfigDefaults defaults, std::function<void()> done) override;
  void FetchAsync(std::chrono::seconds cacheExpiration, std::function<void(TaskOutcome)> done) override;
  void ActivateAsync(std::function<void(bool)> done) override;
  RemoteConfigInfo info() const override { return info_; }

 private:
  void Deliver(std::function<void()> completion);

  std::map<std::string, std::string, std::less<>> server_;
  RemoteConfigDefaults registeredDefaults_;
  RemoteConfigInfo info_;
  std::deque<std::function<void()>> held_;
  std::vector<std::string> calls_;
  std::vector<std::chrono::seconds> fetchExpirations_;
};

}  // namespace woffin
