/*
 * Gathers the start-up data in a fixed order: the level catalogue with its levels, the advertising
 * account, the lucky wheel, then the language tables. The first step that fails ends the load, and
 * the `error` string passed through the steps then holds the reason. LoadGameContent starts from
 * the result of LoadGameLevels and fills in the remaining fields, so a caller gets either the
 * whole content or nothing.
 */
#include "scenes/GameContent.h"

#include "level_file/LevelCatalogue.h"
#include "localisation/LanguageFiles.h"
#include "platform/assets/AssetsDirectory.h"
#include "scenes/LevelLoader.h"

namespace woffin {

namespace {

// A level that cannot be loaded is named by its catalogue entry as well as by its file.
bool LoadTemplates(const LevelCatalogue& catalogue, const std::vector<std::string>& files, std::vector<Template>& out,
                   std::string& error) {
  // Templates are appended in list order, so the template at index i comes from files[i]. A
  // failure part-way leaves the earlier templates in `out`; the caller then drops the whole
  // content.
  for (const std::string& file : files) {
    LevelLoadResult loaded = LoadLevelFile(file);
    if (!loaded) {
      error = catalogue.EntryOf(file) + ": " + loaded.error;
      return false;
    }
    out.push_back(loaded.level->MakeTemplate());
  }
  return true;
}

}  // namespace

std::optional<GameContent> LoadGameLevels(const std::string& cataloguePath, std::string& error) {
  const std::optional<LevelCatalogue> catalogue = ReadLevelCatalogue(cataloguePath, error);
  if (!catalogue) return std::nullopt;
  // The sequence offers a bonus level at fixed points of progress: without one it has nothing to
  // play when the offer is taken.
  if (catalogue->normal.empty()) {
    error = cataloguePath + ": normal: lists no level";
    return std::nullopt;
  }
  if (catalogue->bonus.empty()) {
    error = cataloguePath + ": bonus: lists no level";
    return std::nullopt;
  }
  GameContent content;
  content.normalFiles = catalogue->normal;
  content.bonusFiles = catalogue->bonus;
  if (!LoadTemplates(*catalogue, catalogue->normal, content.levels._levels, error)) return std::nullopt;
  if (!LoadTemplates(*catalogue, catalogue->bonus, content.levels._levelsBonus, error)) return std::nullopt;
  return content;
}

std::optional<GameContent> LoadGameContent(const std::string& assetsDir, std::string& error) {
  std::optional<GameContent> content = LoadGameLevels(CataloguePath(assetsDir), error);
  if (!content) return std::nullopt;
  std::optional<AdsAccount> account = ReadAdsAccount(assetsDir + "/ads/ads.json", error);
  if (!account) return std::nullopt;
  content->adsAccount = std::move(*account);
  std::optional<SpinWheelData> wheel = ReadSpinWheel(SpinWheelPath(assetsDir), assetsDir + "/art", error);
  if (!wheel) return std::nullopt;
  content->spinWheel = std::move(*wheel);
  std::optional<LanguageDatabase> languages = ReadLanguageDatabase(LanguagesDirectory(assetsDir), error);
  if (!languages) return std::nullopt;
  // Shared and const from here on: copies of GameContent point at one database, which lives until
  // its last holder lets go.
  content->languages = std::make_shared<const LanguageDatabase>(std::move(*languages));
  return content;
}

}  // namespace woffin
