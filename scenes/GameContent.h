#pragma once
// What the game scene is built from, read and checked once at start: the level catalogue with
// every normal and bonus level file loaded into level templates, and the advertising account.
// Anything unusable is refused here, with the file and the reason, before a window opens; a
// player never meets a half-read catalogue mid-game.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ads/AdsAccount.h"
#include "gameplay/LevelConfig.h"
#include "localisation/LanguageDatabase.h"
#include "rewards/SpinWheelFile.h"

namespace woffin {

struct GameContent {
  LevelConfig levels;
  // The level files behind the templates, in the same order.
  std::vector<std::string> normalFiles;
  std::vector<std::string> bonusFiles;
  AdsAccount adsAccount;
  SpinWheelData spinWheel;
  std::shared_ptr<const LanguageDatabase> languages;
};

// Reads `<assetsDir>/levels/catalogue.json` and every level it names, `<assetsDir>/ads/ads.json`
// the lucky wheel `<assetsDir>/rewards/spin.json` and the language tables of
// `<assetsDir>/languages/` (localisation/LanguageFiles.h). Refused: an unreadable or malformed
// catalogue, an empty normal or bonus list, a listed level file that is missing or malformed, an
// unusable account file, a wheel file that SpinWheelFile.h refuses, a language table that LanguageFiles.h refuses.
std::optional<GameContent> LoadGameContent(const std::string& assetsDir, std::string& error);

// Only the catalogue's levels (no account file): the level tools, the tests and the screen
// gallery.
std::optional<GameContent> LoadGameLevels(const std::string& cataloguePath, std::string& error);

}  // namespace woffin
