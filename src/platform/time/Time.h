#pragma once
// Game time (scaled by timeScale; 0 pauses the game) and real time (never scaled), read by game
// code through the static accessors of the running engine.

#include <cstdint>

namespace woffin {

struct TimeState {
  double time = 0;                 // game time at the start of this frame (or of this fixed step)
  double unscaledTime = 0;         // real time since start, capped per frame like game time
  double realtimeSinceStartup = 0; // real time since start, uncapped
  double timeSinceLevelLoad = 0;
  double levelLoadTime = 0;
  double fixedTime = 0;
  float deltaTime = 0;
  float unscaledDeltaTime = 0;
  float timeScale = 1;
  float fixedDeltaTime = 0.02f;
  float maximumDeltaTime = 1.0f / 3.0f;
  bool inFixedStep = false;
  std::int64_t frameCount = 0;
};

class Time {
 public:
  static float deltaTime();
  static float unscaledDeltaTime();
  static float fixedDeltaTime();
  static double time();
  static double unscaledTime();
  static double realtimeSinceStartup();
  static double timeSinceLevelLoad();
  static float timeScale();
  static void SetTimeScale(float scale);
  static std::int64_t frameCount();
};

}  // namespace woffin
