#pragma once
// Shared set-up of the desktop tests: SDL's dummy drivers (no display or sound device needed),
// the art folder, a small world builder for scenes drawn offscreen, SDL mouse events, and a run
// of the game binary.

#include <SDL2/SDL.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/assets/AssetsDirectory.h"
#include "platform/headless/HeadlessHost.h"
#include "platform/math/Vector3.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/sdl/Offscreen.h"
#include "support/CommandRun.h"

namespace woffin::desktop_test {

inline std::string AssetsDir() { return AssetsDirectory(); }
inline std::string ArtDir() { return AssetsDir() + "/art"; }

// Before SDL starts: never need a display or a sound device.
inline void UseDummyDrivers() {
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
}

// The game's camera: orthographic, 19.2 units tall, looking along +z from z = -10.
inline Camera& AddMainCamera(Engine& engine) {
  BuildScope scope(engine);
  GameObject& go = GameObject::Create("Main Camera");
  go.SetTag("MainCamera");
  go.transform().SetPosition({0, 0, -10});
  return go.AddComponent<Camera>();
}

// A left-button mouse event (SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP or SDL_MOUSEMOTION) at a
// point of the window (y down), from the mouse rather than a touch.
inline SDL_Event MouseEvent(Uint32 type, int x, int y) {
  SDL_Event e{};
  e.type = type;
  if (type == SDL_MOUSEMOTION) {
    e.motion.x = x, e.motion.y = y, e.motion.which = 0;
  } else {
    e.button.x = x, e.button.y = y, e.button.button = SDL_BUTTON_LEFT, e.button.which = 0;
  }
  return e;
}

#ifdef WOFFIN_GAME_BINARY
using GameRun = testing::CommandRun;

// Runs the game binary with `arguments` (a shell command line) until it ends.
inline GameRun RunGame(const std::string& arguments) {
  return testing::RunCommandLine(std::string(WOFFIN_GAME_BINARY) + " " + arguments);
}
#endif

// Distance between two colours over r, g, b.
inline float ColourDistance(const Color& a, const Color& b) {
  return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

// Pixels of the last frames of two renderers of one size that differ in any channel.
inline std::int64_t DifferingPixels(const OffscreenRenderer& a, const OffscreenRenderer& b) {
  std::int64_t differing = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) {
      const Color p = a.PixelAt(x, y), q = b.PixelAt(x, y);
      differing += p.r != q.r || p.g != q.g || p.b != q.b || p.a != q.a;
    }
  return differing;
}

}  // namespace woffin::desktop_test

#include <algorithm>

#include "platform/log/Log.h"

namespace woffin::desktop_test {

inline std::size_t Errors(const LogCapture& log) {
  return static_cast<std::size_t>(std::count_if(log.lines().begin(), log.lines().end(),
                                                [](const LogLine& l) { return l.level == LogLevel::Error; }));
}

}  // namespace woffin::desktop_test
