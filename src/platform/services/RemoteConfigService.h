#pragma once
// The remote configuration service: named values set on a server, fetched once, activated, then
// read by key. Every asynchronous operation hands its result back on the main thread (through
// the engine's main-thread queue), never inside the call that started it.
//
// Values are kept as text, as the server sends them, and read as a 64-bit integer or a boolean.
// A key resolves to its active (fetched and activated) value, else to its registered default,
// else to 0 / false. An active value that does not read as the asked type counts as undefined.

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "platform/clock/DateTime.h"

namespace woffin {

// Result of the dependency check; only Available lets the service work.
enum class DependencyStatus {
  Available,
  UnavailableDisabled,
  UnavailableInvalid,
  UnavailableMissing,
  UnavailablePermission,
  UnavailableUpdaterequired,
  UnavailableUpdating,
  UnavailableOther,
};
std::string_view ToString(DependencyStatus status);

// How an asynchronous operation ended.
enum class TaskOutcome { Completed, Canceled, Faulted };

enum class LastFetchStatus { Success, Failure, Pending };
enum class FetchFailureReason { Unknown, Error, Throttled };

// The times are UTC readings; the Unix epoch until a fetch sets them.
struct RemoteConfigInfo {
  LastFetchStatus lastFetchStatus = LastFetchStatus::Pending;
  FetchFailureReason lastFetchFailureReason = FetchFailureReason::Unknown;
  DateTime throttledEndTime = DateTime::UnixEpoch();
  DateTime fetchTime = DateTime::UnixEpoch();
};

// A default registered for a key: an integer or a boolean.
using RemoteConfigDefault = std::variant<std::int64_t, bool>;
using RemoteConfigDefaults = std::vector<std::pair<std::string, RemoteConfigDefault>>;

class RemoteConfigService {
 public:
  virtual ~RemoteConfigService() = default;

  virtual void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done) = 0;
  virtual void SetDefaultsAsync(RemoteConfigDefaults defaults, std::function<void()> done) = 0;
  // Fetches from the server unless the cached values are younger than cacheExpiration.
  virtual void FetchAsync(std::chrono::seconds cacheExpiration, std::function<void(TaskOutcome)> done) = 0;
  // Makes the last fetched values the active ones; yields whether anything changed.
  virtual void ActivateAsync(std::function<void(bool)> done) = 0;

  virtual std::int64_t GetLong(std::string_view key) const = 0;
  virtual bool GetBool(std::string_view key) const = 0;
  virtual RemoteConfigInfo info() const = 0;
  // Every key with a default or an active value, sorted.
  virtual std::vector<std::string> Keys() const = 0;
  virtual std::vector<std::string> KeysByPrefix(std::string_view prefix) const = 0;
};

// The value bookkeeping shared by the implementations: registered defaults, the values of the
// last fetch, the active values, and the reading of text as integers and booleans.
class RemoteConfigValueStore : public RemoteConfigService {
 public:
  std::int64_t GetLong(std::string_view key) const override;
  bool GetBool(std::string_view key) const override;
  std::vector<std::string> Keys() const override;
  std::vector<std::string> KeysByPrefix(std::string_view prefix) const override;

  // Text forms of a value as the server sends it.
  static std::optional<std::int64_t> ParseLong(std::string_view text);
  static std::optional<bool> ParseBool(std::string_view text);

 protected:
  void StoreDefaults(const RemoteConfigDefaults& defaults);
  void StoreFetched(std::map<std::string, std::string, std::less<>> values) { fetched_ = std::move(values); }
  // Returns whether the active values changed.
  bool ActivateFetched();
  void SetActive(std::map<std::string, std::string, std::less<>> values) { active_ = std::move(values); }

 private:
  const std::string* ActiveText(std::string_view key) const;

  std::map<std::string, RemoteConfigDefault, std::less<>> defaults_;
  std::map<std::string, std::string, std::less<>> fetched_;
  std::map<std::string, std::string, std::less<>> active_;
};

// Runs a continuation on the main thread of the current engine (at once when none is running).
void PostToMainThread(std::function<void()> task);

}  // namespace woffin
