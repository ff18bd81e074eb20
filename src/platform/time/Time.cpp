/*
 * Reads the clock values of the current engine's TimeState on each call and caches nothing, so
 * results follow whichever engine is current.
 */
#include "platform/time/Time.h"

#include "platform/scene/Engine.h"

namespace woffin {

namespace {
TimeState& State() { return Engine::Current().time(); }
}  // namespace

// Inside a fixed step this is the step length, so the same movement code works in both loops.
float Time::deltaTime() { return State().inFixedStep ? State().fixedDeltaTime : State().deltaTime; }
float Time::unscaledDeltaTime() { return State().unscaledDeltaTime; }
float Time::fixedDeltaTime() { return State().fixedDeltaTime; }
double Time::time() { return State().time; }
double Time::unscaledTime() { return State().unscaledTime; }
double Time::realtimeSinceStartup() { return State().realtimeSinceStartup; }
double Time::timeSinceLevelLoad() { return State().timeSinceLevelLoad; }
float Time::timeScale() { return State().timeScale; }
// Negative scales become 0: -0.5 pauses the game.
void Time::SetTimeScale(float scale) { State().timeScale = scale < 0 ? 0 : scale; }
std::int64_t Time::frameCount() { return State().frameCount; }

}  // namespace woffin
