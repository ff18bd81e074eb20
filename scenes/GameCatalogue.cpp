#include "scenes/GameCatalogue.h"

#include "level_file/LevelCatalogue.h"
#include "platform/assets/AssetsDirectory.h"

namespace woffin {

std::optional<StaticGameCatalogue> LoadGameCatalogue(const std::string& assetsDir, std::string& error) {
  const auto levels = ReadLevelCatalogue(CataloguePath(assetsDir), error);
  if (!levels) return std::nullopt;
  StaticGameCatalogue catalogue;
  catalogue.normalLevels = static_cast<int>(levels->normal.size());
  catalogue.bonusLevels = static_cast<int>(levels->bonus.size());
  // Male skins at even indices, female at odd ones.
  catalogue.characterSkinNames = {"male_0", "female_0"};
  catalogue.houseSkinNames = {"house_0"};
  catalogue.backgroundSkinNames = {"background_0"};
  return catalogue;
}

}  // namespace woffin
