#pragma once
// The desktop's remote configuration "server": a JSON file mapping keys to values, e.g.
//   {"levelStartAds": 5, "enableNoInternet": false}
// read when the game fetches. Without a file, when offline, or when the file cannot be read as
// such an object (over 1 MiB, not JSON, or JSON of another kind), the fetch fails as it does
// without a network (faulted, last fetch failed with an error) and nothing is fetched. A value
// that is not text, a number or true or false, a number too large for a double and a repeated
// key are left out, each with a warning naming the key. Every warning about the text gives the
// line and column it is about.

#include <filesystem>
#include <optional>

#include "platform/services/RemoteConfigService.h"

namespace woffin {

class FileRemoteConfig final : public RemoteConfigValueStore {
 public:
  FileRemoteConfig(std::optional<std::filesystem::path> serverFile, bool offline);

  void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done) override;
  void SetDefaultsAsync(RemoteConfigDefaults defaults, std::function<void()> done) override;
  void FetchAsync(std::chrono::seconds cacheExpiration, std::function<void(TaskOutcome)> done) override;
  void ActivateAsync(std::function<void(bool)> done) override;
  RemoteConfigInfo info() const override { return info_; }

 private:
  // The server's values as text, or nothing (with the reason logged) when they cannot be read.
  std::optional<std::map<std::string, std::string, std::less<>>> ReadServer() const;

  std::optional<std::filesystem::path> serverFile_;
  bool offline_;
  RemoteConfigInfo info_;
};

}  // namespace woffin
