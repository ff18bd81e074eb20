#pragma once
// What every run of the game starts before its first frame and stops after its last: the data
// directory, the player record on its stores, and the platform services (analytics, crash
// reports, remote configuration) writing into that directory.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "Options.h"
#include "platform/services/desktop/DesktopServices.h"
#include "player_data/IGameCatalogue.h"

namespace woffin {

class GameSession {
 public:
  // Nothing, with `error` set, when the data directory or the catalogue cannot be used.
  static std::unique_ptr<GameSession> Open(const Options& options, std::string& error);
  ~GameSession();
  GameSession(const GameSession&) = delete;
  GameSession& operator=(const GameSession&) = delete;

  const std::filesystem::path& dataDir() const { return dataDir_; }
  DesktopServices& services() { return *services_; }

 private:
  GameSession() = default;
  std::filesystem::path dataDir_;
  StaticGameCatalogue catalogue_;
  std::unique_ptr<DesktopServices> services_;
  bool playerDataStarted_ = false;
  bool logFileOpen_ = false;
};

}  // namespace woffin
