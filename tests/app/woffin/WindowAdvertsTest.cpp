// The adverts of the game in the window as `woffin` opens it (SDL's dummy video driver, so no
// display): the window's focus and suspend events reach the ad manager's app-state rule through
// the ad network's notifier, and Escape pressed while the test advert's card is up does not
// reach the level behind it.

#ifdef WOFFIN_GAME_BINARY

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "WindowRun.h"
#include "ads/AdSurfaces.h"
#include "ads/AdsManager.h"
#include "gameplay/LevelHandler.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/sdl/DesktopFixture.h"
#include "platform/sdl/Letterbox.h"
#include "platform/services/AdSdks.h"
#include "platform/services/TestAdvertCard.h"
#include "platform/ui/RectTransform.h"
#include "scenes/GameScene.h"
#include "support/CountingAdSurfaces.h"
#include "support/TempDirectory.h"
#include "ui/OptionsPanel.h"
#include "ui/UIHandler.h"

namespace woffin {
// Named: the unity build compiles this file with the other window tests.
namespace window_adverts_test {

// The longest run a test gives the window, in frames (a minute at 60 frames a second).
constexpr std::int64_t kLongestAdvertRun = 60 * 60;
// Frames the game is given to hear a key before the test looks.
constexpr int kSettleFrames = 5;

SDL_Event WindowEvent(Uint8 which) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = which;
  return e;
}
SDL_Event AppEvent(Uint32 type) {
  SDL_Event e{};
  e.type = type;
  return e;
}
void PushEscape() {
  SDL_Event key{};
  key.type = SDL_KEYDOWN;
  key.key.keysym.sym = SDLK_ESCAPE;
  SDL_PushEvent(&key);
}

// A level is being played and the ad network has answered the ad manager (so its app-state
// rule listens).
bool Playing(Engine& engine) {
  const GameSceneParts parts = FindGameScene(engine);
  return parts.levelHandler != nullptr && !parts.levelHandler->spawning() &&
         parts.levelHandler->currentLevel() != nullptr && AdsManager::instance != nullptr &&
         AdsManager::instance->initDone;
}

bool OptionsShown() {
  return UIHandler::instance && UIHandler::instance->_optionsPanel &&
         UIHandler::instance->_optionsPanel->gameObject().activeInHierarchy();
}

class WindowAdverts : public ::testing::Test {
 protected:
  void SetUp() override {
    desktop_test::UseDummyDrivers();
    AdSurfaces::Use(&surfaces);
    Options options;
    options.dataDir = (scratch / "data").string();
    std::string error;
    ASSERT_TRUE(PrepareWindowRun(options, run, error)) << error;
    run.desktop.allowNoDisplay = true;
  }
  void TearDown() override { AdSurfaces::Use(nullptr); }

  testing::TempDirectory scratch;
  testing::CountingAdSurfaces surfaces;
  WindowRun run;
};

// Each way the window goes away and comes back pauses the game; the ad network reports it as
// the background and the foreground, and each return asks for the app-open advert.
TEST_F(WindowAdverts, TheWindowsFocusAndSuspendReachTheAdManagersAppStateRule) {
  struct Change {
    const char* name;
    SDL_Event away;
    SDL_Event back;
  };
  const std::vector<Change> changes = {
      {"focus", WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST), WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED)},
      {"minimised", WindowEvent(SDL_WINDOWEVENT_MINIMIZED), WindowEvent(SDL_WINDOWEVENT_RESTORED)},
      {"suspended", AppEvent(SDL_APP_WILLENTERBACKGROUND), AppEvent(SDL_APP_DIDENTERFOREGROUND)},
  };
  std::vector<AppState> heard;
  std::size_t next = 0;
  bool away = false, listening = false;
  int showsBefore = 0;
  run.hooks.beforeFrame = [&](Engine& engine) {
    if (engine.time().frameCount > kLongestAdvertRun) return false;
    if (!listening) {
      if (!Playing(engine)) return true;
      AdSdks::network().appStateChanged +=
          Delegate<AppState>::Keyed(&heard, [&heard](AppState state) { heard.push_back(state); });
      listening = true;
      showsBefore = surfaces.appOpenShows;  // the loading screen's, at start
    }
    if (next == changes.size()) return false;
    if (!away) {
      SDL_Event e = changes[next].away;
      SDL_PushEvent(&e);
      away = true;
    }
    return true;
  };
  // While paused the window waits for events: the way back is pushed once the pause has begun.
  run.hooks.focusChanged = [&](Engine&, bool hasFocus) {
    if (!hasFocus) {
      SDL_Event e = changes[next].back;
      SDL_PushEvent(&e);
    } else {
      ++next;
      away = false;
    }
  };
  ASSERT_EQ(RunDesktop(run.desktop, run.hooks), 0);
  ASSERT_TRUE(listening) << "no level came up";
  EXPECT_EQ(next, changes.size());
  std::vector<AppState> expected;
  for (std::size_t i = 0; i < changes.size(); ++i) {
    expected.push_back(AppState::Background);
    expected.push_back(AppState::Foreground);
  }
  EXPECT_EQ(heard, expected);
  EXPECT_EQ(surfaces.appOpenShows - showsBefore, static_cast<int>(changes.size()));
}

// Escape pressed while the advert's card counts down does not reach the level: when the player
// closes the card, the in-play options are still shut; Escape after that opens them.
TEST_F(WindowAdverts, EscapeDuringAnAdvertDoesNotReachTheLevel) {
  enum class Stage { WaitForPlay, WaitForCard, Escaped, Closing, Closed, EscapedAfter, Done };
  Stage stage = Stage::WaitForPlay;
  int wait = 0;
  bool optionsWhenClosed = true, optionsAfterEscape = false;
  const PixelRect viewport = Letterbox(run.desktop.windowWidth, run.desktop.windowHeight);
  // Screen pixels (origin bottom-left in the game area) to the window (origin top-left).
  const auto push = [&viewport](Uint32 type, Vector2 screen) {
    SDL_Event e = desktop_test::MouseEvent(type, static_cast<int>(std::lround(screen.x)) + viewport.x,
                                           viewport.height - static_cast<int>(std::lround(screen.y)) + viewport.y);
    SDL_PushEvent(&e);
  };
  Vector2 close{};
  run.hooks.beforeFrame = [&](Engine& engine) {
    if (engine.time().frameCount > kLongestAdvertRun) return false;
    if (wait > 0) {
      --wait;
      return true;
    }
    GameObject* card = engine.FindRoot(test_advert::kCardName);
    switch (stage) {
      case Stage::WaitForPlay:
        if (Playing(engine)) {
          AdsManager::instance->ShowRewardVideo([] {}, "test");
          stage = Stage::WaitForCard;
        }
        break;
      case Stage::WaitForCard:
        if (card != nullptr) {
          PushEscape();
          wait = kSettleFrames;
          stage = Stage::Escaped;
        }
        break;
      case Stage::Escaped:
        // The player closes the card before its countdown has run out.
        close = card->Find("Close")->GetComponent<RectTransform>()->ScreenCentre();
        push(SDL_MOUSEBUTTONDOWN, close);
        stage = Stage::Closing;
        break;
      case Stage::Closing:
        push(SDL_MOUSEBUTTONUP, close);
        wait = kSettleFrames;
        stage = Stage::Closed;
        break;
      case Stage::Closed:
        if (card != nullptr) return false;  // the close button did not close it
        optionsWhenClosed = OptionsShown();
        PushEscape();
        wait = kSettleFrames;
        stage = Stage::EscapedAfter;
        break;
      case Stage::EscapedAfter:
        optionsAfterEscape = OptionsShown();
        stage = Stage::Done;
        return false;
      case Stage::Done: return false;
    }
    return true;
  };
  ASSERT_EQ(RunDesktop(run.desktop, run.hooks), 0);
  ASSERT_EQ(stage, Stage::Done) << "the run stopped early";
  EXPECT_FALSE(optionsWhenClosed) << "Escape during the advert opened the options behind it";
  EXPECT_TRUE(optionsAfterEscape) << "Escape in play opens the options";
}

}  // namespace window_adverts_test
}  // namespace woffin

#endif  // WOFFIN_GAME_BINARY
