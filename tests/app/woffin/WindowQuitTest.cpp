// The exit popup in the game's window as `woffin` opens it (SDL's dummy video driver, so no
// display): on the main menu the back key opens it, a click on Quit saves the record and closes
// the window, and the run ends with status 0 long before anything else would have closed it.

#ifdef WOFFIN_GAME_BINARY

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "WindowRun.h"
#include "gameplay/LevelHandler.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/sdl/DesktopFixture.h"
#include "platform/sdl/Letterbox.h"
#include "platform/ui/RectTransform.h"
#include "scenes/GameScene.h"
#include "support/TempDirectory.h"
#include "ui/PopupExit.h"
#include "ui/UIHandler.h"
#include "ui/UiStateControl.h"

namespace woffin {
namespace window_quit_test {

constexpr std::int64_t kLongestRun = 60 * 60;  // a minute at 60 frames a second
constexpr int kSettleFrames = 40;

void PushEscape() {
  SDL_Event key{};
  key.type = SDL_KEYDOWN;
  key.key.keysym.sym = SDLK_ESCAPE;
  SDL_PushEvent(&key);
}

TEST(WindowQuit, QuitOnTheExitPopupClosesTheWindowWithSuccess) {
  desktop_test::UseDummyDrivers();
  testing::TempDirectory scratch;
  Options options;
  options.dataDir = (scratch / "data").string();
  WindowRun run;
  std::string error;
  ASSERT_TRUE(PrepareWindowRun(options, run, error)) << error;
  run.desktop.allowNoDisplay = true;
  const PixelRect viewport = Letterbox(run.desktop.windowWidth, run.desktop.windowHeight);
  const auto click = [&viewport](Uint32 type, Vector2 screen) {
    SDL_Event e = desktop_test::MouseEvent(type, static_cast<int>(std::lround(screen.x)) + viewport.x,
                                           viewport.height - static_cast<int>(std::lround(screen.y)) + viewport.y);
    SDL_PushEvent(&e);
  };
  enum class Stage { WaitForPlay, OnMenu, Pressing, Released };
  Stage stage = Stage::WaitForPlay;
  int wait = 0;
  std::int64_t lastFrame = 0;
  Vector2 quit{};
  // Around the window's own hook, which closes it once the game has asked to quit.
  run.hooks.beforeFrame = [&, inner = run.hooks.beforeFrame](Engine& engine) {
    lastFrame = engine.time().frameCount;
    if (lastFrame > kLongestRun) return false;
    if (wait > 0) {
      --wait;
    } else if (stage == Stage::WaitForPlay) {
      const GameSceneParts parts = FindGameScene(engine);
      if (parts.levelHandler != nullptr && !parts.levelHandler->spawning() && parts.levelHandler->currentLevel()) {
        UIHandler::instance->ClosePanelAndOpenMainMenu();
        wait = kSettleFrames;
        stage = Stage::OnMenu;
      }
    } else if (stage == Stage::OnMenu) {
      // The first press closes the popup the menu shows in rotation; the next opens the exit popup.
      GameObject& exit = *UIHandler::instance->_uiState->popupExit;
      if (!exit.activeInHierarchy()) {
        PushEscape();
        wait = kSettleFrames;
      } else {
        quit = exit.GetComponent<PopupExit>()->quitButton->gameObject().GetComponent<RectTransform>()->ScreenCentre();
        click(SDL_MOUSEBUTTONDOWN, quit);
        stage = Stage::Pressing;
      }
    } else if (stage == Stage::Pressing) {
      click(SDL_MOUSEBUTTONUP, quit);
      stage = Stage::Released;
    }
    return inner ? inner(engine) : true;
  };
  ASSERT_EQ(RunDesktop(run.desktop, run.hooks), 0);
  EXPECT_EQ(stage, Stage::Released);
  EXPECT_LT(lastFrame, kLongestRun) << "the window was closed by the time limit, not by Quit";
  EXPECT_TRUE(run.session->quitRequested());
}

}  // namespace window_quit_test
}  // namespace woffin

#endif  // WOFFIN_GAME_BINARY
