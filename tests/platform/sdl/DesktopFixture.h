#pragma once
// Shared set-up of the desktop tests: SDL's dummy drivers (no display or sound device needed),
// the art folder, and a small world builder for scenes drawn offscreen.

#include <cstdlib>
#include <string>

#include "platform/assets/AssetsDirectory.h"
#include "platform/headless/HeadlessHost.h"
#include "platform/math/Vector3.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"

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

// Distance between two colours over r, g, b.
inline float ColourDistance(const Color& a, const Color& b) {
  return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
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
