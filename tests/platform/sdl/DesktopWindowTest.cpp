// The desktop window on SDL's dummy video driver: it runs the game in real time, hands keys to
// the game, pauses while it has no focus (no frames, the engine told in the platform's order),
// and quits cleanly when closed. Without a display the game's window refuses to run unseen.

#include <SDL2/SDL.h>

#include "DesktopFixture.h"
#include "platform/sdl/Desktop.h"

namespace woffin {
namespace {

void Push(Uint32 type, Uint8 windowEvent = 0) {
  SDL_Event e{};
  e.type = type;
  if (type == SDL_WINDOWEVENT) e.window.event = windowEvent;
  SDL_PushEvent(&e);
}

// Drives the window from inside the game: loses focus after a few frames, regains it while
// paused, then closes the window; records what the engine reported.
class WindowScript : public Component {
 public:
  std::vector<std::string> events;
  int frames = 0;
  int framesWhenPaused = -1;
  int framesWhenResumed = -1;

  void Update() override {
    ++frames;
    if (frames == 3) Push(SDL_WINDOWEVENT, SDL_WINDOWEVENT_FOCUS_LOST);
    if (framesWhenResumed >= 0 && frames == framesWhenResumed + 3) Push(SDL_QUIT);
  }
  void OnApplicationFocus(bool hasFocus) override { events.push_back(hasFocus ? "focus" : "no focus"); }
  void OnApplicationPause(bool paused) override {
    events.push_back(paused ? "pause" : "resume");
    if (paused) {
      framesWhenPaused = frames;
      Push(SDL_WINDOWEVENT, SDL_WINDOWEVENT_FOCUS_GAINED);
    } else {
      framesWhenResumed = frames;
    }
  }
};

// Copies the script's record when the engine takes the scene down at the end of the run.
struct EndRecorder : Component {
  std::function<void()> record;
  void OnDestroy() override { record(); }
};

TEST(DesktopWindow, PausesWithoutFocusAndQuitsCleanly) {
  desktop_test::UseDummyDrivers();
  std::vector<std::string> events, keys;
  int pausedAt = -1, resumedAt = -1, frames = 0;
  DesktopOptions options;
  options.assetsDir = desktop_test::AssetsDir();
  options.allowNoDisplay = true;
  DesktopHooks hooks;
  hooks.start = [&](Engine& engine, std::string&) {
    BuildScope scope(engine);
    WindowScript* script = &GameObject::Create("Script").AddComponent<WindowScript>();
    GameObject::Create("Recorder").AddComponent<EndRecorder>().record = [&, script] {
      events = script->events;
      pausedAt = script->framesWhenPaused;
      resumedAt = script->framesWhenResumed;
      frames = script->frames;
    };
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_n;
    SDL_PushEvent(&key);
    return true;
  };
  hooks.keyPressed = [&](Engine&, const std::string& key) { keys.push_back(key); };
  ASSERT_EQ(RunDesktop(options, hooks), 0);
  EXPECT_EQ(keys, std::vector<std::string>{"N"});
  EXPECT_EQ(events, (std::vector<std::string>{"no focus", "pause", "resume", "focus"}));
  EXPECT_GE(pausedAt, 3);
  EXPECT_EQ(pausedAt, resumedAt);  // no frame ran while paused
  EXPECT_GE(frames, resumedAt + 3);
}

TEST(DesktopWindow, AGameThatCannotStartClosesTheWindowWithAnError) {
  desktop_test::UseDummyDrivers();
  DesktopOptions options;
  options.assetsDir = desktop_test::AssetsDir();
  options.allowNoDisplay = true;
  DesktopHooks hooks;
  hooks.start = [](Engine&, std::string& error) {
    error = "the level catalogue is missing";
    return false;
  };
  EXPECT_EQ(RunDesktop(options, hooks), 1);
}

// Where SDL finds no display it runs on a driver that shows nothing; the window says so and
// returns instead of running a game nobody can see.
TEST(DesktopWindow, WithoutADisplayItSaysSoAndReturnsAtOnce) {
  desktop_test::UseDummyDrivers();
  DesktopOptions options;
  options.assetsDir = desktop_test::AssetsDir();
  bool started = false;
  DesktopHooks hooks;
  hooks.start = [&](Engine&, std::string&) {
    started = true;
    Push(SDL_QUIT);  // so that a window which did open still ends the test
    return true;
  };
  ::testing::internal::CaptureStderr();
  const int code = RunDesktop(options, hooks);
  const std::string said = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(code, 1);
  EXPECT_FALSE(started) << "the game is not built for a window nobody sees";
  EXPECT_NE(said.find("no display"), std::string::npos) << said;
  EXPECT_NE(said.find("\"dummy\""), std::string::npos) << "names the driver: " << said;
}

}  // namespace
}  // namespace woffin
