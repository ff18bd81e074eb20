/*
 * Turns the argument list of the program into one Options value, or into an error text when the
 * list cannot be used, and holds the help text. One pass over the arguments stores and checks each
 * option by itself; the checks on combinations run only after that pass, so options may come in
 * any order. The number and size helpers refuse bad text by returning false, and the parser then
 * words the message. Nothing is opened or started here: file names, folders and screen names are
 * passed on as they were typed.
 */
#include "Options.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace woffin {

namespace {
// "WxH" with both sides at least 100 pixels.
bool ParseSize(const std::string& text, int& width, int& height) {
  int w = 0, h = 0;
  char x = 0;
  // The count of 3 makes sure that both numbers and the separator were read: "1080x1920" gives
  // 1080, 'x' and 1920, while "540X960" and "99x200" are refused. The results stay in locals until
  // this test has passed, so a refused text leaves the caller's defaults as they were.
  if (std::sscanf(text.c_str(), "%d%c%d", &w, &x, &h) != 3 || x != 'x' || w < 100 || h < 100) return false;
  width = w;
  height = h;
  return true;
}

// Accepts a finite number of zero or more that fills the whole text: for "1.5s" strtod stops at
// the "s", so end falls short and the text is refused. The test for empty text is needed because
// there end already equals the end of the string. A number too large for a double becomes infinite
// and fails isfinite, as "inf" and "nan" do. Note that out is written even when the answer is
// false.
bool ParseDouble(const std::string& text, double& out) {
  char* end = nullptr;
  out = std::strtod(text.c_str(), &end);
  return !text.empty() && end == text.c_str() + text.size() && std::isfinite(out) && out >= 0;
}
}  // namespace

// Main prints this on stdout for --help, and on stderr below the message when parsing fails. The
// defaults and limits are written out by hand, so a change to the window size or picture size in
// Options.h, to the accepted words below, or to the exit status 3 in Main.cpp has to be repeated
// here.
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
         "  --window WxH           window size in pixels (default 540x960)\n"
         "  --remote-config FILE   read the remote configuration from this JSON file (keys to values)\n"
         "  --verbose              show info lines on the terminal too (every line is always in\n"
         "                         DATA/woffin.log)\n"
         "  --ads fill|no-fill|slow\n"
         "                         readiness of the test adverts (default fill; --offline means no-fill)\n"
         "  --language en|vi|fr|de|tr|pt\n"
         "                         show the game in this language for this run only (the game, its\n"
         "                         screenshots and scripts); the language the player chose stays stored\n"
         "\n"
         "  --headless --script FILE\n"
         "                         drive the game by a script (tap PATH, drag X1 Y1 X2 Y2, wait S, back,\n"
         "                         focus lost|gained, expect PATH shown|hidden, shot FILE.png, list);\n"
         "                         exits 1 at the first failing line, naming it\n"
         "  --record FILE          write the window's input, frame by frame, to FILE\n"
         "  --replay FILE          play a recording back (in the window, or with --headless)\n"
         "  --headless --autoplay --levels FILES...\n"
         "                         play each level file by drawing its hint paths; prints one line\n"
         "                         per level and \"N won, M lost\"; exits 1 when a level is lost\n"
         "  --headless --campaign N [--bonus accept]\n"
         "                         play N levels from the player's current level through the level\n"
         "                         sequence, drawing each level's hint paths; bonus offers are declined\n"
         "                         unless --bonus accept; prints one line per level and \"N won, M lost\"\n"
         "                         --autoplay and --campaign use a fresh temporary data folder unless\n"
         "                         --data-dir names one\n"
         "  --screenshot FILE --level PATH [--at SECONDS] [--draw-hints]\n"
         "                         render the level offscreen at 1080x1920 to a PNG, optionally after\n"
         "                         drawing its hint paths and stepping SECONDS of game time\n"
         "  --screenshot FILE --screen NAME [--size WxH]\n"
         "                         render a screen or popup of the game (loading, menu, level,\n"
         "                         complete, fail, ...) on a demonstration record, at 1080x1920 or\n"
         "                         WxH; --screen list prints the names\n"
         "\n"
         "A run that could not store the player's progress at its end (a full disk, a folder that\n"
         "cannot be written) names each file on stderr (\"woffin: could not store PATH: REASON\")\n"
         "and exits 3 when it would otherwise have exited 0.\n";
}

// Stops at the first problem and returns nothing, with error set. An empty list gives the plain
// defaults, which pass every check below. --help does not end the pass, so "--help" followed by an
// unknown option is still an error.
std::optional<Options> ParseOptions(const std::vector<std::string>& args, std::string& error) {
  Options o;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Fetches the argument after the current option. On null the error is already set, so callers
    // just return. The next argument is taken whatever it looks like, even when it begins with
    // "--".
    auto value = [&](const char* what) -> const std::string* {
      if (i + 1 >= args.size()) {
        error = a + " needs " + what;
        return nullptr;
      }
      // Moves the loop's own index onto the value, so that the loop's increment then steps past it
      // and the value is not read as an option.
      return &args[++i];
    };
    if (a == "--help" || a == "-h") {
      o.help = true;
    } else if (a == "--headless") {
      o.headless = true;
    } else if (a == "--offline") {
      o.offline = true;
    } else if (a == "--verbose") {
      o.verbose = true;
    } else if (a == "--run-for") {
      const std::string* v = value("a number of seconds");
      double seconds = 0;
      if (!v) return std::nullopt;
      // Parsed into a local first, because runFor is optional and stays empty unless the option
      // was given with a good number.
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
      // from_chars reports an empty text, a sign or a number beyond 64 bits through ec; a text
      // such as "12x" converts but leaves ptr before the end. Both tests together accept digits
      // only.
      if (ec != std::errc() || ptr != v->data() + v->size()) {
        error = "--seed: \"" + *v + "\" is not a whole number";
        return std::nullopt;
      }
      o.seed = seed;
    } else if (a == "--window") {
      const std::string* v = value("a size such as 540x960");
      if (!v) return std::nullopt;
      if (!ParseSize(*v, o.windowWidth, o.windowHeight)) {
        error = "--window: \"" + *v + "\" is not a size such as 540x960";
        return std::nullopt;
      }
    } else if (a == "--remote-config") {
      const std::string* v = value("a file");
      if (!v) return std::nullopt;
      o.remoteConfigFile = *v;
    } else if (a == "--script" || a == "--record" || a == "--replay") {
      // Fetching the value moves i, but a is a reference to the option's own element, so the
      // comparisons below still see the option name and pick the right field.
      const std::string* v = value("a file name");
      if (!v) return std::nullopt;
      (a == "--script" ? o.script : a == "--record" ? o.recordFile : o.replayFile) = *v;
    } else if (a == "--autoplay") {
      o.autoplay = true;
    } else if (a == "--levels") {
      // Every following argument up to the next option is a level file.
      while (i + 1 < args.size() && args[i + 1].rfind("--", 0) != 0) o.levels.push_back(args[++i]);
      // Nothing has been collected when --levels is the last argument or another option follows it
      // directly.
      if (o.levels.empty()) {
        error = "--levels needs at least one level file";
        return std::nullopt;
      }
    } else if (a == "--campaign") {
      const std::string* v = value("a number of levels");
      if (!v) return std::nullopt;
      int n = 0;
      auto [ptr, ec] = std::from_chars(v->data(), v->data() + v->size(), n);
      // The type is signed, so "-3" converts and is refused by n < 1, as "0" is; "3x" fails on ptr
      // and a number too large for int on ec.
      if (ec != std::errc() || ptr != v->data() + v->size() || n < 1) {
        error = "--campaign: \"" + *v + "\" is not a number of levels (1 or more)";
        return std::nullopt;
      }
      o.campaign = n;
    } else if (a == "--bonus") {
      const std::string* v = value("\"accept\" or \"decline\"");
      if (!v) return std::nullopt;
      if (*v != "accept" && *v != "decline") {
        error = "--bonus: \"" + *v + "\" is neither accept nor decline";
        return std::nullopt;
      }
      o.acceptBonus = *v == "accept";
    } else if (a == "--ads") {
      const std::string* v = value("fill, no-fill or slow");
      if (!v) return std::nullopt;
      // The word is kept as text in the options, so this is where its three allowed values are
      // enforced.
      if (*v != "fill" && *v != "no-fill" && *v != "slow") {
        error = "--ads: \"" + *v + "\" is not fill, no-fill or slow";
        return std::nullopt;
      }
      o.ads = *v;
    } else if (a == "--language") {
      const std::string* v = value("en, vi, fr, de, tr or pt");
      if (!v) return std::nullopt;
      o.language = LanguageFromCode(*v);
      // A code without a language is refused, so an empty language in the returned options means
      // that the option was not given.
      if (!o.language) {
        error = "--language: \"" + *v + "\" is none of en, vi, fr, de, tr, pt";
        return std::nullopt;
      }
    } else if (a == "--screenshot") {
      const std::string* v = value("a PNG file");
      if (!v) return std::nullopt;
      o.screenshotFile = *v;
    } else if (a == "--level") {
      const std::string* v = value("a level file");
      if (!v) return std::nullopt;
      o.level = *v;
    } else if (a == "--at") {
      const std::string* v = value("a number of seconds");
      if (!v) return std::nullopt;
      // Writes straight into the options; a refused value does no harm, since the options are
      // dropped with the error.
      if (!ParseDouble(*v, o.at)) {
        error = "--at: \"" + *v + "\" is not a number of seconds";
        return std::nullopt;
      }
    } else if (a == "--draw-hints") {
      o.drawHints = true;
    } else if (a == "--screen") {
      // The name is not checked here. "list" is answered in Main before any run is chosen, and
      // another name is looked up when the picture is prepared.
      const std::string* v = value("a screen name, or list");
      if (!v) return std::nullopt;
      o.screen = *v;
    } else if (a == "--size") {
      const std::string* v = value("a picture size such as 540x960");
      if (!v) return std::nullopt;
      if (!ParseSize(*v, o.shotWidth, o.shotHeight)) {
        error = "--size: \"" + *v + "\" is not a size such as 540x960";
        return std::nullopt;
      }
    } else {
      error = "unknown option \"" + a + "\"";
      return std::nullopt;
    }
  }
  // From here on the options are checked against each other. The first conflict found is the one
  // reported.
  if (o.script && !o.headless) {
    error = "--script goes with --headless";
    return std::nullopt;
  }
  if (o.recordFile && (o.headless || o.replayFile)) {
    error = "--record records the window's input: not with --headless or --replay";
    return std::nullopt;
  }
  if (o.script && o.replayFile) {
    error = "--script and --replay each drive the game: choose one";
    return std::nullopt;
  }
  // Together with the --levels check further down, this lets autoplay and level files appear only
  // as a pair.
  if (o.autoplay && (!o.headless || o.levels.empty())) {
    error = "--autoplay needs --headless and --levels FILES...";
    return std::nullopt;
  }
  if (o.campaign && (!o.headless || o.autoplay)) {
    error = "--campaign needs --headless and goes without --autoplay";
    return std::nullopt;
  }
  // Tests the stored flag, which is true only after "--bonus accept"; "decline" equals the default
  // and passes without --campaign.
  if (o.acceptBonus && !o.campaign) {
    error = "--bonus goes with --campaign";
    return std::nullopt;
  }
  if (!o.levels.empty() && !o.autoplay) {
    error = "--levels goes with --autoplay";
    return std::nullopt;
  }
  // Listing the screen names draws nothing, so it is excused from needing a --screenshot file
  // below.
  const bool listing = o.screen && *o.screen == "list";
  if (o.level && o.screen) {
    error = "--level and --screen do not go together";
    return std::nullopt;
  }
  // Refuses both halves of an incomplete request: a picture file with nothing to draw, and a level
  // or screen with no file to write to. With --level alone the sides are false and true, so they
  // differ and the line is refused.
  if (!listing && o.screenshotFile.has_value() != (o.level.has_value() || o.screen.has_value())) {
    error = "--screenshot FILE goes with --level PATH or --screen NAME";
    return std::nullopt;
  }
  // at starts at 0, so a value above 0 shows that a time was asked for.
  if ((o.drawHints || o.at > 0) && !o.screenshotFile) {
    error = "--at and --draw-hints go with --screenshot";
    return std::nullopt;
  }
  return o;
}

}  // namespace woffin
