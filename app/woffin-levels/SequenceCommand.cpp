// woffin-levels sequence: the combined sequence the catalogue lays out (LevelConfig::Initialize).

#include <cstdio>
#include <filesystem>
#include <map>
#include <string>

#include "Commands.h"
#include "gameplay/LevelConfig.h"
#include "level_file/LevelCatalogue.h"
#include "platform/assets/AssetsDirectory.h"

namespace woffin::levels {

// Gets the play order from the game's own LevelConfig instead of working it out here. The
// catalogue's two lists become templates in _levels and _levelsBonus, Initialize runs once both
// are filled, and _allLevels is then read back as pairs of position and template. A map filled
// along the way tells which list each name came from.
int Sequence(const Arguments& args) {
  if (!args.empty()) {
    std::fprintf(stderr, "woffin-levels sequence: takes no arguments\n");
    return 2;
  }
  std::string error;
  const std::optional<LevelCatalogue> catalogue = ReadLevelCatalogue(CataloguePath(AssetsDirectory()), error);
  if (!catalogue) {
    std::fprintf(stderr, "woffin-levels sequence: %s\n", error.c_str());
    return 1;
  }
  if (catalogue->bonus.empty()) {
    std::fprintf(stderr, "woffin-levels sequence: %s: bonus: lists no level\n", CataloguePath(AssetsDirectory()).c_str());
    return 1;
  }
  // Templates named after their files: the layout needs only the names, not the levels.
  LevelConfig config;
  // The file name is the one link from a laid-out template back to its list, so names must differ
  // between normal and bonus.
  std::map<std::string, bool> isBonus;
  const auto add = [&](const std::string& path, std::vector<Template>& into, bool bonus) {
    const std::string name = std::filesystem::path(path).filename().string();
    isBonus[name] = bonus;
    into.emplace_back(name, [](GameObject&) {});
  };
  for (const std::string& path : catalogue->normal) add(path, config._levels, false);
  for (const std::string& path : catalogue->bonus) add(path, config._levelsBonus, true);
  config.Initialize();
  // Positions are shifted by one for print: key 9 is shown as 10.
  for (const auto& [position, level] : config._allLevels)
    std::printf("%d %s %s\n", position + 1, isBonus[level.name()] ? "bonus" : "normal", level.name().c_str());
  return 0;
}

}  // namespace woffin::levels
