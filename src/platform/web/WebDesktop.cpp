// RunDesktop for the browser build: the same window as the desktop's (platform/sdl/Desktop.h),
// with the frame as the browser's main-loop callback instead of a loop of its own, since the
// page's main thread must return to the browser between frames to draw and to hear input.
// Everything the frame needs lives in one WebRun made on the heap: RunDesktop never returns
// (emscripten_set_main_loop leaves main's stack as it was, so the caller's hooks stay valid).

#include <SDL.h>
#include <emscripten.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>

#include "platform/audio/AudioOutput.h"
#include "platform/log/Log.h"
#include "platform/scene/Engine.h"
#include "platform/sdl/Desktop.h"
#include "platform/sdl/DesktopNativeBridge.h"
#include "platform/sdl/FontChain.h"
#include "platform/sdl/Letterbox.h"
#include "platform/sdl/Pictures.h"
#include "platform/sdl/SceneRenderer.h"
#include "platform/sdl/SdlAudio.h"
#include "platform/sdl/SdlInput.h"
#include "platform/services/Services.h"
#include "platform/web/PageHooks.h"

namespace woffin {

namespace {

void Say(const std::string& text) {
  std::fprintf(stderr, "woffin: %s\n", text.c_str());
  Log::Record(LogLevel::Error, text);
}

// One run of the game in the page, from the first frame to the page's end.
struct WebRun {
  DesktopOptions options;
  DesktopHooks hooks;
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  int width = 0, height = 0, drawableWidth = 0;
  PixelRect viewport;
  std::unique_ptr<PictureLibrary> pictures;
  std::unique_ptr<FontChain> fonts;
  std::unique_ptr<SceneRenderer> scene;
  std::unique_ptr<SdlAudio> audio;
  std::unique_ptr<DesktopNativeBridge> bridge;
  std::unique_ptr<ScopedServices> services;
  SdlInput input;
  std::unique_ptr<Engine> engine;
  bool paused = false, hidden = false, running = true;
  Uint64 last = 0;
  long frames = 0;

  void Measure() {
    SDL_GetWindowSize(window, &width, &height);
    int dh = 0;
    SDL_GetRendererOutputSize(renderer, &drawableWidth, &dh);
    viewport = Letterbox(drawableWidth, dh);
  }

  void SetPaused(bool pause) {
    if (pause == paused) return;
    paused = pause;
    if (hooks.focusChanged) hooks.focusChanged(*engine, !pause);
    if (pause) {
      engine->SetApplicationFocus(false);
      engine->SetApplicationPause(true);
      audio->SuspendAll();
    } else {
      audio->ResumeAll();
      engine->SetApplicationPause(false);
      engine->SetApplicationFocus(true);
      last = SDL_GetPerformanceCounter();  // the time the page was hidden is not game time
    }
  }

  void Stop() {
    running = false;
    if (hooks.stopping) hooks.stopping(*engine);
    emscripten_cancel_main_loop();
    PageStopped();
  }

  void Frame() {
    if (!running) return;
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
      if (event.type == SDL_QUIT) {
        Stop();
        return;
      }
      if (event.type == SDL_WINDOWEVENT) {
        // A page in a background tab gets no frames; one that is shown again resumes.
        if (event.window.event == SDL_WINDOWEVENT_HIDDEN || event.window.event == SDL_WINDOWEVENT_MINIMIZED)
          hidden = true;
        else if (event.window.event == SDL_WINDOWEVENT_SHOWN || event.window.event == SDL_WINDOWEVENT_RESTORED)
          hidden = false;
        else if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || event.window.event == SDL_WINDOWEVENT_RESIZED)
          Measure();
      } else if (!paused && options.liveInput) {
        if (auto key = input.Handle(event, engine->input(), width, height, drawableWidth, viewport);
            key && hooks.keyPressed)
          hooks.keyPressed(*engine, *key);
      }
    }
    SetPaused(hidden);
    if (paused) return;
    const Uint64 now = SDL_GetPerformanceCounter();
    const double seconds = static_cast<double>(now - last) / static_cast<double>(SDL_GetPerformanceFrequency());
    const float dt = options.fixedStep > 0 ? options.fixedStep : static_cast<float>(std::min(seconds, 0.25));
    last = now;
    engine->SetScreenSize(viewport.width, viewport.height);
    if (hooks.beforeFrame && !hooks.beforeFrame(*engine)) {
      Stop();
      return;
    }
    engine->Frame(dt);
    scene->toasts().Update(dt);
    scene->Draw(*engine, viewport);
    SDL_RenderPresent(renderer);
    if (++frames == 1) PageFirstFrame();
  }
};

void RunFrame(void* run) { static_cast<WebRun*>(run)->Frame(); }

}  // namespace

int RunDesktop(const DesktopOptions& options, const DesktopHooks& hooks) {
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
    Say(std::string("no canvas to draw on: ") + SDL_GetError());
    return 1;
  }
  auto* run = new WebRun{options, hooks};  // lives as long as the page
  run->window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED,
                                 options.windowWidth, options.windowHeight,
                                 SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (run->window != nullptr) run->renderer = SDL_CreateRenderer(run->window, -1, SDL_RENDERER_ACCELERATED);
  if (run->renderer == nullptr) {
    Say(std::string("no canvas to draw on: ") + SDL_GetError());
    return 1;
  }
  run->Measure();
  run->pictures = std::make_unique<PictureLibrary>(options.assetsDir + "/art");
  run->fonts = std::make_unique<FontChain>();
  run->scene = std::make_unique<SceneRenderer>(run->renderer, *run->pictures, *run->fonts);
  run->audio = std::make_unique<SdlAudio>(options.assetsDir + "/audio");
  run->audio->Open();
  run->bridge = std::make_unique<DesktopNativeBridge>(run->scene->toasts());
  run->services = std::make_unique<ScopedServices>(ServiceSet{.nativeBridge = run->bridge.get()});
  SetAudioOutput(run->audio.get());
  run->engine = std::make_unique<Engine>();
  run->engine->AddSystem(FramePhase::Render, run->audio.get());
  run->engine->SetScreenSize(run->viewport.width, run->viewport.height);
  std::string startError;
  if (hooks.start && !hooks.start(*run->engine, startError)) {
    Say("the game cannot start: " + startError);
    return 1;
  }
  run->last = SDL_GetPerformanceCounter();
  PageStarted();
  // The browser calls the frame at its display's rate; the call does not return.
  emscripten_set_main_loop_arg(RunFrame, run, 0, 1);
  return 0;
}

}  // namespace woffin
