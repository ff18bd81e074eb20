// woffin-levels validate [FILES...]: loads each level file (every level of the catalogue when
// none is given), draws each of its hint paths with a scripted finger on the headless engine
// and steps frames until the level is won or lost. From the sixth normal level on, a level that
// is also won by straight lines from each dog to a home is reported as too easy. Prints one
// line per file and exits with 1 when any file fails.

#include <cstdio>
#include <filesystem>
#include <optional>

#include "Commands.h"
#include "level_content/LevelCatalogue.h"
#include "platform/log/Log.h"
#include "scenes/LevelAutoplay.h"

namespace woffin::levels {

namespace {

// The level's number in the normal list (from 1), matched by file name; 0 when it is not listed.
int NormalNumber(const std::optional<LevelCatalogue>& catalogue, const std::string& file) {
  if (!catalogue) return 0;
  const std::string name = std::filesystem::path(file).filename().string();
  for (std::size_t i = 0; i < catalogue->normal.size(); ++i)
    if (std::filesystem::path(catalogue->normal[i]).filename().string() == name) return static_cast<int>(i) + 1;
  return 0;
}

}  // namespace

int Validate(const Arguments& args) {
  std::vector<std::string> files = args;
  std::string error;
  const std::optional<LevelCatalogue> catalogue = ReadLevelCatalogue(CataloguePath(), error);
  int failed = 0;
  if (files.empty()) {
    if (!catalogue) {
      std::fprintf(stderr, "woffin-levels: %s\n", error.c_str());
      return 1;
    }
    files = catalogue->All();
    if (catalogue->bonus.empty()) {
      std::printf("%s: bonus: lists no level (the game needs at least one)\n", CataloguePath().c_str());
      ++failed;
    }
  }
  // The game's own diagnostics would interleave with the report; keep warnings and errors.
  Log::SetMinimumLevel(LogLevel::Warning);
  for (const std::string& file : files) {
    LevelPlayOutcome outcome = PlayLevelByHints(file);
    const int number = NormalNumber(catalogue, file);
    if (outcome.won && number >= kFirstLevelNeedingBends) {
      const LevelPlayOutcome straight = PlayLevelByStraightLines(file);
      if (straight.won) {
        outcome.won = false;
        outcome.detail = "too easy: level " + std::to_string(number) + " is " + straight.detail + " (from level " +
                         std::to_string(kFirstLevelNeedingBends) + " on, a level must need a bend)";
      }
    }
    std::printf("%s: %s\n", file.c_str(), outcome.detail.c_str());
    if (!outcome.won) ++failed;
  }
  std::fflush(stdout);
  return failed == 0 ? 0 : 1;
}

}  // namespace woffin::levels
