#pragma once
// What every run of the game starts before its first frame and stops after its last: the data
// directory, the player record on its stores, the platform services (analytics, crash reports,
// remote configuration) writing into that directory, the game's content (levels and advertising
// account) and the simulated advert SDKs.
//
// Tool runs (--autoplay, --campaign) never touch the player's own record: without --data-dir
// they work in a fresh temporary folder, removed when the session ends.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "Options.h"
#include "platform/services/AdSdks.h"
#include "platform/services/SimulatedAdMediation.h"
#include "platform/services/desktop/DesktopServices.h"
#include "player_data/IGameCatalogue.h"
#include "scenes/GameContent.h"

namespace woffin {

class DataFolderLock;

// A new folder, readable by its owner only, under the system's temporary folder:
// `<tmp>/<prefix>-XXXXXX`. Nothing, with `error` set, when it cannot be made.
std::optional<std::filesystem::path> MakeTemporaryDataFolder(const std::string& prefix, std::string& error);

class GameSession {
 public:
  // Nothing, with `error` set, when the data directory, the catalogue or the game's content
  // cannot be used. `needsContent` false skips the level catalogue and the account (autoplay of
  // files).
  static std::unique_ptr<GameSession> Open(const Options& options, std::string& error, bool needsContent = true);
  ~GameSession();
  GameSession(const GameSession&) = delete;
  GameSession& operator=(const GameSession&) = delete;

  const std::filesystem::path& dataDir() const { return dataDir_; }
  DesktopServices& services() { return *services_; }
  const GameContent& content() const { return content_; }
  // Replaces the mediation SDK (the window's drawn adverts); installed at once.
  void UseMediation(std::unique_ptr<SimulatedAdMediation> mediation);
  // Puts both advert SDKs on the engine that runs the game: the mediation steps on its frames,
  // the ad network hears its pauses (the app going to the background and coming back).
  void AttachAdverts(Engine& engine);
  AdFill fill() const { return fill_; }
  // The simulated ad network (banners, app-open advert, consent form).
  SimulatedAdNetwork& network() { return network_; }
  // True once the game asked to quit (the exit popup's Quit, after saving the record): every run
  // stops before its next frame and ends in success.
  bool quitRequested() const { return quitRequested_; }

 private:
  GameSession() = default;
  std::filesystem::path dataDir_;
  std::optional<std::filesystem::path> temporaryDir_;
  // Taken before the log opens; released after the members below it (the services, the
  // record's stores) have gone.
  std::shared_ptr<DataFolderLock> folderLock_;
  StaticGameCatalogue catalogue_;
  GameContent content_;
  std::unique_ptr<DesktopServices> services_;
  AdFill fill_ = AdFill::Fill;
  std::unique_ptr<SimulatedAdMediation> mediation_;
  SimulatedAdNetwork network_;
  bool playerDataStarted_ = false;
  bool logFileOpen_ = false;
  bool quitRequested_ = false;
};

}  // namespace woffin
