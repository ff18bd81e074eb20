#include "GameSession.h"

#include "platform/log/Log.h"
#include "platform/stores/DataDirectory.h"
#include "player_data/PlayerDataManager.h"
#include "scenes/GameCatalogue.h"
#include "scenes/LevelCatalogue.h"

namespace woffin {

std::unique_ptr<GameSession> GameSession::Open(const Options& options, std::string& error) {
  std::unique_ptr<GameSession> session(new GameSession());
  std::optional<std::filesystem::path> override;
  if (options.dataDir) override = *options.dataDir;
  const auto dir = ResolveDataDirectory(override, ProcessEnvironment(), error);
  if (!dir) return nullptr;
  session->dataDir_ = *dir;

  auto catalogue = LoadGameCatalogue(AssetsDirectory(), error);
  if (!catalogue) return nullptr;
  session->catalogue_ = std::move(*catalogue);

  // The services first, so that anything the record's start logs or reports has somewhere to go.
  ServiceOptions services;
  services.dataDir = *dir;
  if (options.remoteConfigFile) services.remoteConfigFile = *options.remoteConfigFile;
  services.offline = options.offline;
  if (!EnsureDataDirectory(*dir, error)) return nullptr;
  session->logFileOpen_ = OpenLogFile(*dir);
  session->services_ = StartServices(services);

  if (PlayerDataManager::StartUp(*dir, session->catalogue_) == nullptr) {
    error = "the player record in " + dir->string() + " cannot be opened";
    return nullptr;
  }
  session->playerDataStarted_ = true;
  Log::Info("player data in " + dir->string());
  return session;
}

GameSession::~GameSession() {
  if (playerDataStarted_) PlayerDataManager::ShutDown();
  if (logFileOpen_) Log::CloseFile();
}

}  // namespace woffin
