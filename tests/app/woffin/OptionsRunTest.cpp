// The options and the exit popup in the game binary, driven by finger through a script on a data
// folder: the switches tapped in one run are stored and come back in the next, and the exit
// popup's Quit ends the run at once, with the record saved and the status 0.

#ifdef WOFFIN_GAME_BINARY

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "support/CommandRun.h"
#include "support/TempDirectory.h"

namespace woffin {
namespace {

// From the first level: the overlay's options, `taps` on their rows, the options closed by the
// back key; then the menu, whose rotation's daily bonus the back key closes, the back key again
// for the exit popup, and Quit. The line after Quit would fail if it ran: the popup is up.
std::string Script(const std::string& taps) {
  return "wait 7\n"
         "tap GameScene/Screens/Overlay/Band/Options\nwait 0.6\n" +
         taps +
         "back\nwait 0.5\nexpect GameScene/Screens/Options hidden\n"
         "tap GameScene/Screens/Overlay/Band/Menu\nwait 0.6\nback\nwait 0.3\nback\nwait 0.6\n"
         "expect GameScene/Screens/Exit shown\n"
         "tap GameScene/Screens/Exit/Frame/Quit\n"
         "expect GameScene/Screens/Exit hidden\n";
}

std::string Row(const char* row) { return std::string("tap GameScene/Screens/Options/Frame/") + row + "\n"; }

// The settings record as the data folder's preferences file holds it.
nlohmann::json StoredSetting(const std::filesystem::path& dir) {
  std::ifstream in(dir / "preferences.json");
  const nlohmann::json file = nlohmann::json::parse(in);
  return nlohmann::json::parse(file.at("strings").at("Setting").get<std::string>());
}

TEST(OptionsRun, TheSwitchesComeBackAfterARestartAndQuitEndsTheRunWithSuccess) {
  testing::TempDirectory scratch;
  const auto data = scratch / "data";
  struct Run {
    std::string taps;
    bool music, sound, vibrate;  // stored after the run
  };
  // The second run's tap turns music on only if it starts from the first run's "off".
  const Run runs[] = {{Row("Music") + Row("Sound") + Row("Vibration"), false, false, false},
                      {Row("Music"), true, false, false}};
  int number = 0;
  for (const Run& run : runs) {
    SCOPED_TRACE(++number);
    const auto script = scratch / ("run" + std::to_string(number) + ".txt");
    testing::WriteText(script, Script(run.taps));
    // Started from another folder: the game finds its data from its own place.
    const testing::CommandRun result = testing::RunCommandLine("cd " + scratch.path().string() + " && exec " +
                                                               WOFFIN_GAME_BINARY + " --headless --script " +
                                                               script.string() + " --data-dir " + data.string());
    ASSERT_EQ(result.status, 0) << result.output;
    EXPECT_NE(result.output.find("the game quit; the script ends here"), std::string::npos) << result.output;
    const nlohmann::json setting = StoredSetting(data);
    EXPECT_EQ(setting.at("enableMusic"), run.music) << setting;
    EXPECT_EQ(setting.at("enableSound"), run.sound) << setting;
    EXPECT_EQ(setting.at("enableVibrate"), run.vibrate) << setting;
  }
}

}  // namespace
}  // namespace woffin

#endif  // WOFFIN_GAME_BINARY
