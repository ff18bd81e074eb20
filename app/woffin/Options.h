#pragma once
// Command line of the `woffin` binary.

#include <optional>
#include <string>
#include <vector>

#include "localisation/ELanguage.h"

namespace woffin {

struct Options {
  bool help = false;
  bool headless = false;
  std::optional<double> runFor;  // seconds of simulated time, headless
  std::optional<std::string> dataDir;
  bool offline = false;
  bool verbose = false;  // info lines on the terminal too
  std::optional<unsigned long long> seed;
  int windowWidth = 540;
  int windowHeight = 960;
  std::optional<std::string> remoteConfigFile;
  // Headless: a script of taps, drags and checks (platform/headless/ScriptDriver.h).
  std::optional<std::string> script;
  // Window or headless: input written to, or played back from, a recording.
  std::optional<std::string> recordFile;
  std::optional<std::string> replayFile;
  // Headless autoplay of level files by their hint paths.
  bool autoplay = false;
  std::vector<std::string> levels;
  // Headless campaign through the real level sequence.
  std::optional<int> campaign;
  bool acceptBonus = false;
  // Readiness of the simulated adverts: "fill", "no-fill" or "slow" (--offline means no fill).
  std::string ads = "fill";
  // The language of this run only; the stored choice is left as it is.
  std::optional<ELanguage> language;
  // Offscreen picture of a level.
  std::optional<std::string> screenshotFile;
  std::optional<std::string> level;
  double at = 0;
  bool drawHints = false;
  // Offscreen picture of a screen by name ("list" prints the names).
  std::optional<std::string> screen;
  int shotWidth = 1080;
  int shotHeight = 1920;
};

// Parses argv; on a malformed command line returns nothing and sets `error`.
std::optional<Options> ParseOptions(const std::vector<std::string>& args, std::string& error);
std::string UsageText();

}  // namespace woffin
