/*
 * Runs the game in an SDL window, or renders a single picture of a given engine to a PNG file.
 * RunDesktop sets up the window, drawing, audio and services around an Engine, then repeats: drain
 * the events, settle whether to pause, advance one frame, draw and present it. Its nested blocks
 * fix the order of teardown: engine, then audio output and window, then SDL. RenderScreenshot
 * stops at the first step that fails. Both return 0 on success and 1 after a failure reported
 * through Say.
 */
#include "platform/sdl/Desktop.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>

#include "platform/audio/AudioOutput.h"
#include "platform/log/Log.h"
#include "platform/scene/Engine.h"
#include "platform/sdl/DesktopNativeBridge.h"
#include "platform/sdl/FontChain.h"
#include "platform/sdl/Letterbox.h"
#include "platform/sdl/Offscreen.h"
#include "platform/sdl/Pictures.h"
#include "platform/sdl/SceneRenderer.h"
#include "platform/sdl/SdlAudio.h"
#include "platform/sdl/SdlInput.h"
#include "platform/services/Services.h"

namespace woffin {

namespace {

// The window, its renderer and the letterboxed viewport, kept in step with resizes.
struct Window {
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  bool vsync = false;
  // width and height are in window units, drawableWidth in renderer pixels. On a high-density
  // screen a window 400 wide may have 800 pixels, so input needs both to place a touch.
  int width = 0, height = 0, drawableWidth = 0;
  PixelRect viewport;

  // Needs both window and renderer to exist. The viewport is fitted to the renderer's pixels, not
  // to the window's units.
  void Measure() {
    int w = 0, h = 0, dw = 0, dh = 0;
    SDL_GetWindowSize(window, &w, &h);
    SDL_GetRendererOutputSize(renderer, &dw, &dh);
    width = w;
    height = h;
    drawableWidth = dw;
    viewport = Letterbox(dw, dh);
  }
  // The renderer goes before the window it draws into. The null checks cover a window that was
  // only partly opened.
  ~Window() {
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
  }
};

bool OpenWindow(const DesktopOptions& options, Window& out) {
  out.window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                options.windowWidth, options.windowHeight,
                                SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (out.window == nullptr) return false;
  SDL_SetWindowMinimumSize(out.window, 180, 320);
  out.renderer = SDL_CreateRenderer(out.window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  // Records whether the first attempt worked. The software fallback leaves it false, and the main
  // loop then paces the frames itself.
  out.vsync = out.renderer != nullptr;
  if (out.renderer == nullptr) out.renderer = SDL_CreateRenderer(out.window, -1, SDL_RENDERER_SOFTWARE);
  if (out.renderer == nullptr) return false;
  out.Measure();
  return true;
}

// A failure of the window or the screenshot, on the terminal and in the log file.
void Say(const std::string& text) {
  std::fprintf(stderr, "woffin: %s\n", text.c_str());
  Log::Record(LogLevel::Error, text);
}

// SDL's video drivers that run without any screen: a window on them is never seen.
bool IsDriverWithoutDisplay(const char* driver) {
  // No driver name at all counts as no display.
  if (driver == nullptr) return true;
  const std::string name = driver;
  return name == "offscreen" || name == "dummy" || name == "evdev";
}

}  // namespace

int RunDesktop(const DesktopOptions& options, const DesktopHooks& hooks) {
  // One touch should be one press: touches are read as touches, never as made-up mouse clicks.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  // Makes Android's back button arrive as a key event instead of closing the app.
  SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
    Say(std::string("no window can be opened: ") + SDL_GetError());
    return 1;
  }
  if (const char* driver = SDL_GetCurrentVideoDriver(); !options.allowNoDisplay && IsDriverWithoutDisplay(driver)) {
    Say(std::string("no display to open a window on (SDL's \"") + (driver ? driver : "") +
        "\" video driver shows nothing); set DISPLAY or WAYLAND_DISPLAY, or use --headless or --screenshot");
    SDL_Quit();
    return 1;
  }
  int code = 0;
  {
    // Declaration order matters from here on: the scene renderer uses the window's renderer, the
    // pictures and the fonts, so it is declared after them and destroyed before them.
    Window window;
    if (!OpenWindow(options, window)) {
      Say(std::string("no window can be opened: ") + SDL_GetError());
      SDL_Quit();
      return 1;
    }
    PictureLibrary pictures(options.assetsDir + "/art");
    FontChain fonts;
    SceneRenderer scene(window.renderer, pictures, fonts);
    SdlAudio audio(options.assetsDir + "/audio");
    audio.Open();
    DesktopNativeBridge bridge(scene.toasts());
    ScopedServices services(ServiceSet{.nativeBridge = &bridge});
    // The raw pointer stays registered until it is cleared below, so audio must outlive the engine
    // in the inner block.
    SetAudioOutput(&audio);
    SdlInput input;
    {
      Engine engine;
      engine.AddSystem(FramePhase::Render, &audio);
      engine.SetScreenSize(window.viewport.width, window.viewport.height);
      std::string startError;
      // A failed start skips the loop but not the shutdown: the stopping hook still runs, and 1 is
      // returned.
      if (hooks.start && !hooks.start(engine, startError)) {
        Say("the game cannot start: " + startError);
        code = 1;
      }
      bool running = code == 0;
      bool focused = true, minimised = false, paused = false;
      Uint64 last = SDL_GetPerformanceCounter();
      const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
      // Acts only on a change, so it can be called on each pass. Resuming undoes pausing in
      // reverse: audio first, then the pause, then the focus. The focus hook runs before either.
      auto setPaused = [&](bool pause) {
        if (pause == paused) return;
        paused = pause;
        if (hooks.focusChanged) hooks.focusChanged(engine, !pause);
        if (pause) {
          engine.SetApplicationFocus(false);
          engine.SetApplicationPause(true);
          audio.SuspendAll();
        } else {
          audio.ResumeAll();
          engine.SetApplicationPause(false);
          engine.SetApplicationFocus(true);
          last = SDL_GetPerformanceCounter();  // the pause is not game time
        }
      };
      while (running) {
        SDL_Event event;
        // While paused, sleep until something happens instead of spinning.
        bool have = paused ? SDL_WaitEventTimeout(&event, 250) != 0 : SDL_PollEvent(&event) != 0;
        // Empties the whole queue before the frame, so one frame sees all the input that has
        // arrived.
        while (have) {
          if (event.type == SDL_QUIT) {
            running = false;
          } else if (event.type == SDL_WINDOWEVENT) {
            switch (event.window.event) {
              case SDL_WINDOWEVENT_FOCUS_LOST: focused = false; break;
              case SDL_WINDOWEVENT_FOCUS_GAINED: focused = true; break;
              case SDL_WINDOWEVENT_MINIMIZED: minimised = true; break;
              case SDL_WINDOWEVENT_RESTORED:
              case SDL_WINDOWEVENT_MAXIMIZED: minimised = false; break;
              case SDL_WINDOWEVENT_SIZE_CHANGED:
              case SDL_WINDOWEVENT_RESIZED: window.Measure(); break;
              default: break;
            }
          } else if (event.type == SDL_APP_WILLENTERBACKGROUND) {
            minimised = true;
          } else if (event.type == SDL_APP_DIDENTERFOREGROUND) {
            minimised = false;
          } else if (!paused && options.liveInput) {
            // Here paused is still the state from the previous pass, since focus changes in this
            // batch take effect only once the queue is empty. Input that arrives during a pause is
            // dropped.
            if (auto key = input.Handle(event, engine.input(), window.width, window.height, window.drawableWidth, window.viewport);
                key && hooks.keyPressed)
              hooks.keyPressed(engine, *key);
          }
          have = SDL_PollEvent(&event) != 0;
        }
        // Decided once per batch: focus lost and regained within the same batch causes no pause.
        setPaused(!focused || minimised);
        if (!running) break;
        if (paused) {
          // Keep the last picture on screen (the window may have been uncovered or resized).
          scene.Draw(engine, window.viewport);
          SDL_RenderPresent(window.renderer);
          continue;
        }
        const Uint64 now = SDL_GetPerformanceCounter();
        // A positive fixedStep replaces the clock and gives equal steps. Otherwise a frame counts
        // for at most a quarter of a second, so a stall of 2 seconds advances the game by 0.25.
        const float dt = options.fixedStep > 0 ? options.fixedStep
                                               : static_cast<float>(std::min(static_cast<double>(now - last) / frequency, 0.25));
        last = now;
        // Repeated each frame because a resize event may have changed the viewport since the last
        // one.
        engine.SetScreenSize(window.viewport.width, window.viewport.height);
        // A hook that returns false ends the loop before this frame runs, and the exit code stays
        // 0.
        if (hooks.beforeFrame && !hooks.beforeFrame(engine)) break;
        engine.Frame(dt);
        scene.toasts().Update(dt);
        scene.Draw(engine, window.viewport);
        SDL_RenderPresent(window.renderer);
        if (!window.vsync) {
          // Without vertical sync, hold the target frame rate ourselves.
          const double budget = 1.0 / std::max(engine.targetFrameRate() > 0 ? engine.targetFrameRate() : 60, 1);
          const double spent = static_cast<double>(SDL_GetPerformanceCounter() - now) / frequency;
          // With no target rate the budget is 1/60 second, about 16.7 ms. After 10 ms of work the
          // remaining 6.7 is cut to a 6 ms sleep. A frame over budget does not wait.
          if (spent < budget) SDL_Delay(static_cast<Uint32>((budget - spent) * 1000));
        }
      }
      // Called while the engine is still whole, before the audio system is taken out of it.
      if (hooks.stopping) hooks.stopping(engine);
      engine.RemoveSystem(&audio);
    }  // the engine goes first: its sources stop their clips through the audio output
    // Cleared while audio still exists, so the registered pointer does not outlive its object.
    SetAudioOutput(nullptr);
  }
  SDL_Quit();
  return code;
}

int RenderScreenshot(const ScreenshotOptions& options, Engine& engine, const ScreenshotHooks& hooks) {
  if (options.file.empty()) {
    Say("--screenshot needs a file name");
    return 1;
  }
  // Set before prepare runs, so whatever the hook lays out already sees the picture's size. The
  // offscreen target below uses the same numbers.
  engine.SetScreenSize(options.width, options.height);
  std::string error;
  if (hooks.prepare && !hooks.prepare(engine, error)) {
    Say(error);
    return 1;
  }
  OffscreenRenderer offscreen(options.width, options.height, options.assetsDir + "/art");
  if (!offscreen.ok()) {
    Say(std::string("cannot render offscreen: ") + SDL_GetError());
    return 1;
  }
  // Must come before the check of problems: art that fails to load while drawing would otherwise
  // go unnoticed.
  offscreen.Render(engine);
  // A frame with art missing is not the picture asked for: say which files, and write nothing.
  if (const auto& problems = offscreen.pictures().problems(); !problems.empty()) {
    for (const std::string& problem : problems) Say("missing or unreadable art: " + problem);
    return 1;
  }
  if (!offscreen.SavePng(options.file)) {
    Say("cannot write " + options.file + ": " + IMG_GetError());
    return 1;
  }
  return 0;
}

}  // namespace woffin
