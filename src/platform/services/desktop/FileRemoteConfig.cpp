#include "platform/services/desktop/FileRemoteConfig.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "platform/log/Log.h"

namespace woffin {

FileRemoteConfig::FileRemoteConfig(std::optional<std::filesystem::path> serverFile, bool offline)
    : serverFile_(std::move(serverFile)), offline_(offline) {}

void FileRemoteConfig::CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done) {
  PostToMainThread([done = std::move(done)] { done(DependencyStatus::Available); });
}

void FileRemoteConfig::SetDefaultsAsync(RemoteConfigDefaults defaults, std::function<void()> done) {
  StoreDefaults(defaults);
  PostToMainThread(std::move(done));
}

std::optional<std::map<std::string, std::string, std::less<>>> FileRemoteConfig::ReadServer() const {
  if (offline_) {
    Log::Info("remote config: offline, the server is not asked");
    return std::nullopt;
  }
  if (!serverFile_) {
    Log::Info("remote config: no server file given");
    return std::nullopt;
  }
  std::ifstream in(*serverFile_, std::ios::binary);
  if (!in) {
    Log::Warning("remote config: cannot read " + serverFile_->string());
    return std::nullopt;
  }
  const nlohmann::json document = nlohmann::json::parse(in, nullptr, false);
  if (document.is_discarded() || !document.is_object()) {
    Log::Warning("remote config: " + serverFile_->string() + " is not a JSON object of keys to values");
    return std::nullopt;
  }
  std::map<std::string, std::string, std::less<>> values;
  for (const auto& [key, value] : document.items()) {
    if (value.is_string()) values[key] = value.get<std::string>();
    else if (value.is_boolean() || value.is_number()) values[key] = value.dump();
    else Log::Warning("remote config: \"" + key + "\" in " + serverFile_->string() + " is not a plain value; ignored");
  }
  return values;
}

void FileRemoteConfig::FetchAsync(std::chrono::seconds /*cacheExpiration*/, std::function<void(TaskOutcome)> done) {
  // Nothing is cached between runs, so every fetch goes to the file whatever the expiry.
  auto values = ReadServer();
  info_.lastFetchStatus = LastFetchStatus::Pending;
  PostToMainThread([this, values = std::move(values), done = std::move(done)]() mutable {
    if (!values) {
      info_.lastFetchStatus = LastFetchStatus::Failure;
      info_.lastFetchFailureReason = FetchFailureReason::Error;
      done(TaskOutcome::Faulted);
      return;
    }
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
