/*
 * Serves configuration values from a local JSON file through an asynchronous interface. FetchAsync
 * reads the file before it returns, then a posted task stores the values, updates info_ and
 * reports the outcome; ActivateAsync posts the step that activates what was stored. Callbacks go
 * through PostToMainThread, and the fetch and activate tasks capture this object, so it must
 * outlive them.
 */
#include "platform/services/desktop/FileRemoteConfig.h"

#include <cmath>
#include <set>
#include <string_view>

#include "platform/json/TextFile.h"
#include "platform/log/Log.h"

namespace woffin {

namespace {

// The served values are a flat table of a few dozen keys.
constexpr JsonLimits kServerFileLimits{.maxBytes = 1 << 20, .maxDepth = 16, .maxStringBytes = 64 * 1024};

}  // namespace

FileRemoteConfig::FileRemoteConfig(std::optional<std::filesystem::path> serverFile, bool offline)
    : serverFile_(std::move(serverFile)), offline_(offline) {}

void FileRemoteConfig::CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done) {
  PostToMainThread([done = std::move(done)] { done(DependencyStatus::Available); });
}

// The defaults are stored before this returns; only the notice of completion is posted.
void FileRemoteConfig::SetDefaultsAsync(RemoteConfigDefaults defaults, std::function<void()> done) {
  StoreDefaults(defaults);
  PostToMainThread(std::move(done));
}

// An empty result and an empty map differ: a file holding {} is a successful fetch of no values,
// while nullopt makes FetchAsync report a fault.
std::optional<std::map<std::string, std::string, std::less<>>> FileRemoteConfig::ReadServer() const {
  if (offline_) {
    Log::Info("remote config: offline, the server is not asked");
    return std::nullopt;
  }
  if (!serverFile_) {
    Log::Info("remote config: no server file given");
    return std::nullopt;
  }
  const std::string path = serverFile_->string();
  JsonFileResult read = ReadJsonFile(path, kServerFileLimits);
  if (!read.ok()) {
    Log::Warning("remote config: " + read.error);
    return std::nullopt;
  }
  if (!read.value.is_object()) {
    Log::Warning("remote config: " + path + ": " + read.positions.At(&read.value) +
                 "the text is not a JSON object of keys to values");
    return std::nullopt;
  }
  std::map<std::string, std::string, std::less<>> values;
  // The views point at keys inside read.value, which must stay unchanged during the loop. A key
  // counts as seen even if its value is rejected, so {"a": [], "a": 5} yields no "a".
  std::set<std::string_view> seen;
  for (const auto& member : read.value.items()) {
    const std::string& key = member.key();
    const OrderedJson& value = member.value();
    auto ignore = [&](std::string_view why) {
      Log::Warning("remote config: " + path + ": " + read.positions.At(&value) + "\"" + key + "\": " + std::string(why) +
                   "; ignored");
    };
    // The is_number test guards get<double>, which throws on text, arrays and null. Accepted
    // numbers and booleans are kept as their JSON text, so 5 becomes "5" and true becomes "true".
    const bool finiteNumber = value.is_number() && std::isfinite(value.get<double>());
    // The reader keeps a repeated key twice; the first is the one that counts, as in every file.
    if (!seen.insert(key).second) ignore("repeated, the first counts");
    else if (value.is_string()) values[key] = value.get<std::string>();
    else if (value.is_boolean() || finiteNumber) values[key] = value.dump();
    else if (value.is_number()) ignore("out of range");  // too large for a double: read as infinity
    else ignore("wrong type, not a plain value");
  }
  return values;
}

void FileRemoteConfig::FetchAsync(std::chrono::seconds /*cacheExpiration*/, std::function<void(TaskOutcome)> done) {
  // Nothing is cached between runs, so every fetch goes to the file whatever the expiry.
  auto values = ReadServer();
  info_.lastFetchStatus = LastFetchStatus::Pending;
  PostToMainThread([this, values = std::move(values), done = std::move(done)]() mutable {
    // A failed fetch stores nothing and leaves fetchTime at the last successful one.
    if (!values) {
      info_.lastFetchStatus = LastFetchStatus::Failure;
      info_.lastFetchFailureReason = FetchFailureReason::Error;
      done(TaskOutcome::Faulted);
      return;
    }
    // The values and info_ are brought up to date before done runs, so the callback can activate
    // them or read info() at once.
    StoreFetched(std::move(*values));
    info_.lastFetchStatus = LastFetchStatus::Success;
    info_.lastFetchFailureReason = FetchFailureReason::Unknown;
    info_.fetchTime = DateTime::UtcNow();
    done(TaskOutcome::Completed);
  });
}

void FileRemoteConfig::ActivateAsync(std::function<void(bool)> done) {
  PostToMainThread([this, done = std::move(done)] { done(ActivateFetched()); });
}

}  // namespace woffin
