#include "skins/GameSkins.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "platform/assets/AssetsDirectory.h"
#include "skins/SkinConfigFile.h"

namespace woffin {

namespace {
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
    if (!installed) throw std::runtime_error(error);
  }
  return *installed;
}

void InstallSkinConfig(SkinConfig config) { Installed() = std::move(config); }

ScopedSkinConfig::ScopedSkinConfig(SkinConfig config) : previous_(std::exchange(Installed(), std::move(config))) {}

ScopedSkinConfig::~ScopedSkinConfig() { Installed() = std::move(previous_); }

}  // namespace woffin
