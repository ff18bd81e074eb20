/*
 * Holds one optional catalogue for the whole program, which the reader, the installer and the
 * scoped replacement all share.
 */
#include "skins/GameSkins.h"

#include <cstdlib>
#include <string>
#include <utility>

#include "platform/assets/AssetsDirectory.h"
#include "platform/log/Log.h"
#include "skins/SkinConfigFile.h"

namespace woffin {

namespace {
// The function-local static is built on first call, so it is ready even for code that runs during
// static initialisation.
std::optional<SkinConfig>& Installed() {
  static std::optional<SkinConfig> installed;
  return installed;
}
}  // namespace

const SkinConfig& CurrentSkinConfig() {
  std::optional<SkinConfig>& installed = Installed();
  if (!installed) {
    std::string error;
    installed = LoadSkinConfig(AssetsDirectory(), error);
    if (!installed) {
      // As the game itself refuses to start on it (scenes/GameCatalogue.h).
      Log::Error(error);
      std::exit(1);
    }
  }
  return *installed;
}

void InstallSkinConfig(SkinConfig config) { Installed() = std::move(config); }

// If nothing was installed, the saved value is empty, and restoring it makes the next
// CurrentSkinConfig call read the file.
ScopedSkinConfig::ScopedSkinConfig(SkinConfig config) : previous_(std::exchange(Installed(), std::move(config))) {}

ScopedSkinConfig::~ScopedSkinConfig() { Installed() = std::move(previous_); }

}  // namespace woffin
