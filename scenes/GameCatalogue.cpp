/*
 * Builds the game's catalogue from two sources under the assets folder, level counts from the
 * level catalogue and skin names from the skin configuration, and installs that configuration as a
 * side effect.
 */
#include "scenes/GameCatalogue.h"

#include "level_file/LevelCatalogue.h"
#include "platform/assets/AssetsDirectory.h"
#include "skins/GameSkins.h"
#include "skins/SkinConfigFile.h"

namespace woffin {

std::optional<StaticGameCatalogue> LoadGameCatalogue(const std::string& assetsDir, std::string& error) {
  const auto levels = ReadLevelCatalogue(CataloguePath(assetsDir), error);
  if (!levels) return std::nullopt;
  // Either read failing returns before anything is installed.
  std::optional<SkinConfig> skins = LoadSkinConfig(assetsDir, error);
  if (!skins) return std::nullopt;
  StaticGameCatalogue catalogue;
  catalogue.normalLevels = static_cast<int>(levels->normal.size());
  catalogue.bonusLevels = static_cast<int>(levels->bonus.size());
  catalogue.characterSkinNames = SkinNames(skins->listSkinCharacter);
  catalogue.houseSkinNames = SkinNames(skins->listSkinHouse);
  catalogue.backgroundSkinNames = SkinNames(skins->listSkinBackground);
  // Comes last because the move gives up the lists the names above are read from.
  InstallSkinConfig(std::move(*skins));
  return catalogue;
}

}  // namespace woffin
