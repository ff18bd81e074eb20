// Recording in the window and playing back: a window run on fixed steps writes its mouse, back
// key and focus changes; the recording, played back headless and in a window that ignores live
// input, ends in the same state as the recorded run.

#include <SDL2/SDL.h>

#include <filesystem>

#include "DesktopFixture.h"
#include "platform/input/InputRecording.h"
#include "platform/sdl/Desktop.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollView.h"

namespace woffin {
namespace {

// What the run leaves behind: clicks of two buttons, the list's scroll, back presses, focus.
struct Outcome {
  int left = 0, right = 0, backs = 0, focusChanges = 0;
  float scroll = 0;
  std::int64_t frames = 0;
  double gameTime = 0;
};

struct Probe : Component {
  Outcome* outcome = nullptr;
  ScrollView* list = nullptr;
  void Update() override {
    if (Input::GetKeyDown(KeyCode::Escape)) ++outcome->backs;
    outcome->scroll = list->offset();
    outcome->frames = gameObject().engine().time().frameCount;
    outcome->gameTime = gameObject().engine().time().time;
  }
  void OnApplicationFocus(bool) override { ++outcome->focusChanges; }
};

void BuildBoard(Engine& engine, Outcome& outcome) {
  BuildScope scope(engine);
  GameObject& canvas = GameObject::Create("Canvas");
  canvas.AddComponent<Canvas>();
  canvas.AddComponent<RectTransform>();
  GameObject::Create("EventSystem").AddComponent<EventSystem>();
  auto button = [&](const char* name, Vector2 centre, int* count) {
    GameObject& go = GameObject::Create(name, &canvas);
    auto& rt = go.AddComponent<RectTransform>();
    rt.SetAnchors({0, 0}, {0, 0});
    rt.SetAnchoredPosition(centre);
    rt.SetSizeDelta({200, 120});
    go.AddComponent<Image>();
    go.AddComponent<Button>().onClick().Add(Delegate<>::Keyed(count, [count] { ++*count; }));
  };
  button("Left", {200, 200}, &outcome.left);
  button("Right", {880, 200}, &outcome.right);
  GameObject& viewport = GameObject::Create("List", &canvas);
  auto& vrt = viewport.AddComponent<RectTransform>();
  vrt.SetSizeDelta({600, 800});
  viewport.AddComponent<Image>();
  auto& list = viewport.AddComponent<ScrollView>();
  GameObject& content = GameObject::Create("Content", &viewport);
  auto& crt = content.AddComponent<RectTransform>();
  crt.SetSizeDelta({0, 3000});
  list.SetContent(&crt);
  auto& probe = GameObject::Create("Probe").AddComponent<Probe>();
  probe.outcome = &outcome;
  probe.list = &list;
}

// SDL events in window coordinates of a 540 x 960 window (y down).
void PushMouse(Uint32 type, int x, int y) {
  SDL_Event e = desktop_test::MouseEvent(type, x, y);
  SDL_PushEvent(&e);
}
void PushWindow(Uint8 event) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = event;
  SDL_PushEvent(&e);
}
void PushKey(SDL_Keycode key) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.sym = key;
  SDL_PushEvent(&e);
}

// The player's hand: what happens on which frame of the recorded run.
void Play(std::int64_t frame) {
  switch (frame) {
    case 5: PushMouse(SDL_MOUSEBUTTONDOWN, 100, 860); break;  // Left
    case 8: PushMouse(SDL_MOUSEBUTTONUP, 100, 860); break;
    case 12: PushMouse(SDL_MOUSEBUTTONDOWN, 270, 600); break;  // a fling up the list
    case 13: PushMouse(SDL_MOUSEMOTION, 270, 560); break;
    case 14: PushMouse(SDL_MOUSEMOTION, 270, 500); break;
    case 15: PushMouse(SDL_MOUSEMOTION, 270, 430); break;
    case 16: PushMouse(SDL_MOUSEBUTTONUP, 270, 430); break;
    case 30: PushKey(SDLK_ESCAPE); break;
    case 34:
      // Away, and back a moment later, while no frame runs.
      PushWindow(SDL_WINDOWEVENT_FOCUS_LOST);
      SDL_AddTimer(
          50,
          [](Uint32, void*) -> Uint32 {
            PushWindow(SDL_WINDOWEVENT_FOCUS_GAINED);
            return 0;
          },
          nullptr);
      break;
    case 40: PushMouse(SDL_MOUSEBUTTONDOWN, 440, 860); break;  // Right
    case 41: PushMouse(SDL_MOUSEBUTTONUP, 440, 860); break;
    case 60: {
      SDL_Event quit{};
      quit.type = SDL_QUIT;
      SDL_PushEvent(&quit);
      break;
    }
    default: break;
  }
}

TEST(DesktopRecording, AWindowRunPlaysBackToTheSameState) {
  desktop_test::UseDummyDrivers();
  const auto path = std::filesystem::temp_directory_path() / ("woffin-window-recording-" + std::to_string(::getpid()));
  Outcome recorded;
  {
    DesktopOptions options;
    options.assetsDir = desktop_test::AssetsDir();
    options.allowNoDisplay = true;
    options.fixedStep = 1.0f / 60.0f;
    InputRecording header;
    InputRecorder recorder;
    ASSERT_TRUE(recorder.Open(path.string(), header));
    DesktopHooks hooks;
    hooks.start = [&](Engine& engine, std::string&) {
      BuildBoard(engine, recorded);
      recorder.Attach(engine);
      return true;
    };
    hooks.beforeFrame = [&](Engine& engine) {
      Play(engine.time().frameCount);
      return true;
    };
    hooks.focusChanged = [&](Engine& engine, bool has) { recorder.RecordFocus(engine, has); };
    hooks.stopping = [&](Engine& engine) { recorder.Finish(engine); };
    ASSERT_EQ(RunDesktop(options, hooks), 0);
  }
  ASSERT_EQ(recorded.left, 1);
  ASSERT_EQ(recorded.right, 1);
  ASSERT_EQ(recorded.backs, 1);
  ASSERT_GE(recorded.focusChanges, 2);
  ASSERT_GT(recorded.scroll, 300);
  // Fixed steps: game time is the frames' count of steps, whatever the wall clock did.
  EXPECT_NEAR(recorded.gameTime, static_cast<double>(recorded.frames) / 60.0, 1e-3);

  std::string error;
  auto recording = InputRecording::Load(path.string(), error);
  ASSERT_TRUE(recording) << error;

  // Headless.
  Outcome headless;
  {
    HeadlessHost host;
    host.engine().SetScreenSize(540, 960);
    BuildBoard(host.engine(), headless);
    InputReplay replay(*recording);
    while (replay.BeforeFrame(host.engine())) host.Step(recording->step);
  }
  // In a window, with stray clicks that it must ignore.
  Outcome windowed;
  {
    DesktopOptions options;
    options.assetsDir = desktop_test::AssetsDir();
    options.allowNoDisplay = true;
    options.fixedStep = recording->step;
    options.liveInput = false;
    InputReplay replay(*recording);
    DesktopHooks hooks;
    hooks.start = [&](Engine& engine, std::string&) {
      BuildBoard(engine, windowed);
      return true;
    };
    hooks.beforeFrame = [&](Engine& engine) {
      if (engine.time().frameCount == 20) {
        PushMouse(SDL_MOUSEBUTTONDOWN, 440, 860);
        PushMouse(SDL_MOUSEBUTTONUP, 440, 860);
      }
      return replay.BeforeFrame(engine);
    };
    ASSERT_EQ(RunDesktop(options, hooks), 0);
  }
  for (const Outcome* o : {&headless, &windowed}) {
    EXPECT_EQ(o->left, recorded.left);
    EXPECT_EQ(o->right, recorded.right);
    EXPECT_EQ(o->backs, recorded.backs);
    EXPECT_EQ(o->focusChanges, recorded.focusChanges);
    EXPECT_FLOAT_EQ(o->scroll, recorded.scroll);
    EXPECT_EQ(o->frames, recorded.frames);
  }
  std::filesystem::remove(path);
}

}  // namespace
}  // namespace woffin
