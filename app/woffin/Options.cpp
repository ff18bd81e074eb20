#include "Options.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace woffin {

namespace {
bool ParseDouble(const std::string& text, double& out) {
  char* end = nullptr;
  out = std::strtod(text.c_str(), &end);
  return !text.empty() && end == text.c_str() + text.size() && std::isfinite(out) && out >= 0;
}
}  // namespace

std::string UsageText() {
  return "usage: woffin [options]\n"
         "\n"
         "  --help                 show this text and exit\n"
         "  --headless             run without a window, on the simulated clock\n"
         "  --run-for SECONDS      with --headless: run the game for this much game time, then exit\n"
         "  --data-dir DIR         where the player's progress and settings are kept\n"
         "                         (default $XDG_DATA_HOME/woffin, else ~/.local/share/woffin)\n"
         "  --offline              behave as if the network were unreachable\n"
         "  --seed N               seed the random source, to replay a run exactly\n"
         "  --window WxH           window size in pixels (default 540x960)\n";
}

std::optional<Options> ParseOptions(const std::vector<std::string>& args, std::string& error) {
  Options o;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    auto value = [&](const char* what) -> const std::string* {
      if (i + 1 >= args.size()) {
        error = a + " needs " + what;
        return nullptr;
      }
      return &args[++i];
    };
    if (a == "--help" || a == "-h") {
      o.help = true;
    } else if (a == "--headless") {
      o.headless = true;
    } else if (a == "--offline") {
      o.offline = true;
    } else if (a == "--run-for") {
      const std::string* v = value("a number of seconds");
      double seconds = 0;
      if (!v) return std::nullopt;
      if (!ParseDouble(*v, seconds)) {
        error = "--run-for: \"" + *v + "\" is not a number of seconds";
        return std::nullopt;
      }
      o.runFor = seconds;
    } else if (a == "--data-dir") {
      const std::string* v = value("a directory");
      if (!v) return std::nullopt;
      o.dataDir = *v;
    } else if (a == "--seed") {
      const std::string* v = value("a number");
      if (!v) return std::nullopt;
      unsigned long long seed = 0;
      auto [ptr, ec] = std::from_chars(v->data(), v->data() + v->size(), seed);
      if (ec != std::errc() || ptr != v->data() + v->size()) {
        error = "--seed: \"" + *v + "\" is not a whole number";
        return std::nullopt;
      }
      o.seed = seed;
    } else if (a == "--window") {
      const std::string* v = value("a size such as 540x960");
      if (!v) return std::nullopt;
      int w = 0, h = 0;
      char x = 0;
      if (std::sscanf(v->c_str(), "%d%c%d", &w, &x, &h) != 3 || x != 'x' || w < 100 || h < 100) {
        error = "--window: \"" + *v + "\" is not a size such as 540x960";
        return std::nullopt;
      }
      o.windowWidth = w;
      o.windowHeight = h;
    } else {
      error = "unknown option \"" + a + "\"";
      return std::nullopt;
    }
  }
  return o;
}

}  // namespace woffin
