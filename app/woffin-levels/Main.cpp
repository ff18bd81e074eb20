// woffin-levels: level tools.
//
//   woffin-levels validate [FILES...]
//
// Loads each level file (every level of the catalogue when none is given), draws each of its
// hint paths with a scripted finger on the headless engine and steps frames until the level is
// won or lost. Prints one line per file and exits with 1 when any file fails.

#include <cstdio>
#include <string>
#include <vector>

#include "platform/log/Log.h"
#include "scenes/LevelAutoplay.h"
#include "scenes/LevelCatalogue.h"

namespace {

constexpr const char* kUsage =
    "usage: woffin-levels validate [FILES...]\n"
    "\n"
    "  validate   check level files and prove each winnable by drawing its hint paths;\n"
    "             without FILES, every level listed in <assets>/levels/catalogue.json\n"
    "             (<assets> is $WOFFIN_ASSETS, else ./assets)\n";

int Validate(std::vector<std::string> files) {
  if (files.empty()) {
    std::string error;
    const auto catalogue = woffin::LoadLevelCatalogue(woffin::AssetsDirectory() + "/levels/catalogue.json", error);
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
    const woffin::LevelPlayOutcome outcome = woffin::PlayLevelByHints(file);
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
