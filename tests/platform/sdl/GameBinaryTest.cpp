// The game binary as a user starts it: `woffin` carries none of the desktop libraries (headless
// runs start without loading them), runs autoplay itself, and hands a screenshot over to
// `woffin-desktop` beside it with the same arguments.

#ifdef WOFFIN_GAME_BINARY

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "DesktopFixture.h"

namespace woffin {
namespace {

using desktop_test::GameRun;
using desktop_test::RunGame;

class GameBinary : public ::testing::Test {
 protected:
  void SetUp() override {
    desktop_test::UseDummyDrivers();
    std::filesystem::create_directories(dir);
  }
  void TearDown() override { std::filesystem::remove_all(dir); }
  std::string Level(const char* name) const { return desktop_test::AssetsDir() + "/levels/" + name; }
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / "woffin_game_binary_test";
};

TEST_F(GameBinary, NeedsNoDesktopLibrary) {
  std::ifstream in(WOFFIN_GAME_BINARY, std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  ASSERT_FALSE(bytes.empty());
  for (const char* library : {"libSDL2", "librsvg", "libcairo", "libfontconfig"})
    EXPECT_EQ(bytes.find(library), std::string::npos) << library;
}

TEST_F(GameBinary, PlaysHeadlessAndHandsScreenshotsToTheDesktopBuild) {
  const GameRun autoplay =
      RunGame("--headless --autoplay --data-dir " + dir.string() + " --levels " + Level("level_01.json"));
  EXPECT_EQ(autoplay.status, 0) << autoplay.output;
  EXPECT_NE(autoplay.output.find("level_01.json: won\nsimulated "), std::string::npos) << autoplay.output;

  const std::string png = (dir / "shot.png").string();
  const GameRun shot = RunGame("--screenshot " + png + " --level " + Level("level_01.json") + " --data-dir " + dir.string());
  EXPECT_EQ(shot.status, 0) << shot.output;
  SDL_Surface* image = IMG_Load(png.c_str());
  ASSERT_NE(image, nullptr) << shot.output;
  EXPECT_EQ(image->w, 1080);
  EXPECT_EQ(image->h, 1920);
  SDL_FreeSurface(image);
}

// A script run's date-time clock starts at the present and its `clock` verb moves it: the script
// of two days of the daily bonus claims twice in one run.
TEST_F(GameBinary, AScriptRunMovesTheGamesClock) {
  const std::string script = desktop_test::AssetsDir() + "/../tests/rewards/scripts/daily-bonus-two-days.txt";
  const GameRun run = RunGame("--headless --script " + script + " --data-dir " + dir.string());
  EXPECT_EQ(run.status, 0) << run.output;
  std::ifstream in(dir / "savefile.json");
  const std::string saved{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  EXPECT_NE(saved.find(R"("currentDailyBonusDay":{"type":"int","value":2})"), std::string::npos) << saved;
}

}  // namespace
}  // namespace woffin

#endif  // WOFFIN_GAME_BINARY
