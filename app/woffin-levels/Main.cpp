// woffin-levels: level tools.
//
//   woffin-levels validate [FILES...]
//
// Loads each level file (every level of the catalogue when none is given), draws each of its
// hint paths with a scripted finger on the headless engine and steps frames until the level is
// won or lost. From the sixth level of the catalogue on, a level that is also won by straight lines
// from each dog to a home is reported as too easy. Prints one line per file and exits with 1 when
// any file fails.

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/log/Log.h"
#include "scenes/LevelAutoplay.h"
#include "scenes/LevelCatalogue.h"

namespace {

constexpr const char* kUsage =
    "usage: woffin-levels validate [FILES...]\n"
    "\n"
    "  validate   check level files and prove each winnable by drawing its hint paths\n"
    "             (and, from the sixth catalogue level on, not by straight lines);\n"
    "             without FILES, every level listed in <assets>/levels/catalogue.json\n"
    "             (<assets> is $WOFFIN_ASSETS, else the assets the binary was built or\n"
    "             installed with)\n";

// The level's number in the catalogue (from 1), matched by file name; 0 when it is not listed.
int CatalogueNumber(const std::vector<std::string>& catalogue, const std::string& file) {
  const std::string name = std::filesystem::path(file).filename().string();
  for (std::size_t i = 0; i < catalogue.size(); ++i)
    if (std::filesystem::path(catalogue[i]).filename().string() == name) return static_cast<int>(i) + 1;
  return 0;
}

int Validate(std::vector<std::string> files) {
  std::string error;
  const auto catalogue = woffin::LoadLevelCatalogue(woffin::AssetsDirectory() + "/levels/catalogue.json", error);
  if (files.empty()) {
    if (!catalogue) {
      std::fprintf(stderr, "woffin-levels: %s\n", error.c_str());
      return 1;
    }
    files = *catalogue;
  }
  // The game's own diagnostics would interleave with the report; keep warnings and errors.
  woffin::Log::SetMinimumLevel(woffin::LogLevel::Warning);
  int failed = 0;
  for (const std::string& file : files) {
    woffin::LevelPlayOutcome outcome = woffin::PlayLevelByHints(file);
    const int number = catalogue ? CatalogueNumber(*catalogue, file) : 0;
    if (outcome.won && number >= woffin::kFirstLevelNeedingBends) {
      const woffin::LevelPlayOutcome straight = woffin::PlayLevelByStraightLines(file);
      if (straight.won) {
        outcome.won = false;
        outcome.detail = "too easy: level " + std::to_string(number) + " is " + straight.detail +
                         " (from level " + std::to_string(woffin::kFirstLevelNeedingBends) + " on, a level must need a bend)";
      }
    }
    std::printf("%s: %s\n", file.c_str(), outcome.detail.c_str());
    if (!outcome.won) ++failed;
  }
  std::fflush(stdout);
  return failed == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  if (args.empty() || args[0] == "--help" || args[0] == "-h") {
    std::fputs(kUsage, args.empty() ? stderr : stdout);
    return args.empty() ? 2 : 0;
  }
  if (args[0] != "validate") {
    std::fprintf(stderr, "woffin-levels: unknown command \"%s\"\n\n%s", args[0].c_str(), kUsage);
    return 2;
  }
  return Validate({args.begin() + 1, args.end()});
}
