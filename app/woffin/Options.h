#pragma once
// Command line of the `woffin` binary.

#include <optional>
#include <string>
#include <vector>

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
  // Headless autoplay of level files by their hint paths.
  bool autoplay = false;
  std::vector<std::string> levels;
  // Headless campaign through the real level sequence.
  std::optional<int> campaign;
  bool acceptBonus = false;
  // Readiness of the simulated adverts: "fill", "no-fill" or "slow" (--offline means no fill).
  std::string ads = "fill";
  // Offscreen picture of a level.
  std::optional<std::string> screenshotFile;
  std::optional<std::string> level;
  double at = 0;
  bool drawHints = false;
};

// Parses argv; on a malformed command line returns nothing and sets `error`.
std::optional<Options> ParseOptions(const std::vector<std::string>& args, std::string& error);
std::string UsageText();

}  // namespace woffin
