#include "GameSession.h"

#include <cstdlib>
#include <system_error>

#include "ads/AppOpenAdManager.h"
#include "platform/log/Log.h"
#include "platform/services/desktop/ConsentFile.h"
#include "platform/stores/DataDirectory.h"
#include "platform/stores/DataFolderLock.h"
#include "player_data/PlayerDataManager.h"
#include "scenes/GameCatalogue.h"
#include "platform/assets/AssetsDirectory.h"

namespace woffin {

std::optional<std::filesystem::path> MakeTemporaryDataFolder(const std::string& prefix, std::string& error) {
  std::error_code ec;
  std::filesystem::path base = std::filesystem::temp_directory_path(ec);
  if (ec) base = "/tmp";
  std::string pattern = (base / (prefix + "-XXXXXX")).string();
  if (mkdtemp(pattern.data()) == nullptr) {
    error = "cannot create a temporary data folder under " + base.string();
    return std::nullopt;
  }
  return std::filesystem::path(pattern);
}

std::unique_ptr<GameSession> GameSession::Open(const Options& options, std::string& error, bool needsContent) {
  std::unique_ptr<GameSession> session(new GameSession());
  std::optional<std::filesystem::path> override;
  if (options.dataDir) {
    override = *options.dataDir;
  } else if (options.autoplay || options.campaign) {
    session->temporaryDir_ = MakeTemporaryDataFolder("woffin-run", error);
    if (!session->temporaryDir_) return nullptr;
    override = *session->temporaryDir_;
  }
  const auto dir = ResolveDataDirectory(override, ProcessEnvironment(), error);
  if (!dir) return nullptr;
  session->dataDir_ = *dir;

  auto catalogue = LoadGameCatalogue(AssetsDirectory(), error);
  if (!catalogue) return nullptr;
  session->catalogue_ = std::move(*catalogue);
  if (needsContent) {
    auto content = LoadGameContent(AssetsDirectory(), error);
    if (!content) return nullptr;
    session->content_ = std::move(*content);
  }

  // The services first, so that anything the record's start logs or reports has somewhere to go.
  ServiceOptions services;
  services.dataDir = *dir;
  if (options.remoteConfigFile) services.remoteConfigFile = *options.remoteConfigFile;
  services.offline = options.offline;
  if (!EnsureDataDirectory(*dir, error)) return nullptr;
  // The folder's lock before its log and reports are opened: a second game on a folder in use
  // is refused without a line in the running game's files.
  session->folderLock_ = DataFolderLock::Acquire(*dir, error);
  if (!session->folderLock_) return nullptr;
  session->logFileOpen_ = OpenLogFile(*dir);
  session->services_ = StartServices(services);
  // The game's quit (the exit popup) ends the run that drives it at its next frame.
  session->services_->appInfo.SetQuitHandler([s = session.get()] { s->quitRequested_ = true; });

  ParseAdFill(options.ads, session->fill_);
  if (options.offline) session->fill_ = AdFill::NoFill;
  session->UseMediation(std::make_unique<SimulatedAdMediation>(session->fill_, options.seed.value_or(7)));
  session->network_.SetFill(session->fill_);
  session->network_.SetDevelopmentDevice(options.consentForm);
  // The consent answer is the device's to remember: kept in the data folder across runs.
  session->network_.SetConsentStatus(ReadRememberedConsent(*dir));
  session->network_.consentAnswered = [folder = *dir](ConsentStatus status, bool consented) {
    RememberConsent(folder, status, consented);
  };

  if (PlayerDataManager::StartUp(*dir, session->catalogue_) == nullptr) {
    error = "the player record in " + dir->string() + " cannot be opened";
    return nullptr;
  }
  session->playerDataStarted_ = true;
  Log::Info("player data in " + dir->string());
  return session;
}

void GameSession::UseMediation(std::unique_ptr<SimulatedAdMediation> mediation) {
  mediation_ = std::move(mediation);
  // AdSdks gets plain pointers; the session keeps ownership of both objects.
  AdSdks::Install(mediation_.get(), &network_);
}

void GameSession::AttachAdverts(Engine& engine) {
  mediation_->Attach(engine);
  network_.Attach(engine);
}

GameSession::~GameSession() {
  if (playerDataStarted_) PlayerDataManager::ShutDown();
  if (logFileOpen_) Log::CloseFile();
  // The app-open advert goes with the SDKs that made it.
  AppOpenAdManager::ResetInstance();
  AdSdks::Reset();
  if (temporaryDir_) {
    std::error_code ec;
    std::filesystem::remove_all(*temporaryDir_, ec);
  }
}

}  // namespace woffin
