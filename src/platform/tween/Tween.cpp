/*
 * Implements the tween handle: each call locks the core, treats a killed one as absent, then reads
 * or changes its fields. On a dead tween, queries return neutral values such as 0 or null, and
 * settings and control calls do nothing, so a handle may be kept after its tween ends.
 * SettingAllowed guards the settings that must be fixed before the tween starts or joins a
 * sequence, and ControlAllowed keeps playback of a nested tween in the hands of its sequence.
 */
#include "platform/tween/Tween.h"

#include <utility>

#include "platform/log/Log.h"
#include "platform/tween/detail/TweenCore.h"

namespace woffin {

using detail::TweenCore;

namespace {

// The core behind a handle while its tween is alive.
std::shared_ptr<TweenCore> Live(const std::shared_ptr<TweenCore>& core) {
  // The returned shared pointer keeps the core in memory while the caller works on it, even if its
  // other owners let go during the call.
  return core && !core->killed ? core : nullptr;
}

bool SettingAllowed(const TweenCore& core, const char* setting) {
  // A refused setting is dropped with a warning and the chain carries on. The message tells a
  // started tween from one that has only joined a sequence.
  if (!core.settingsLocked()) return true;
  Log::Warning(std::string("tween: ") + setting + " ignored, the tween has already " +
               (core.started ? "started" : "joined a sequence"));
  return false;
}

bool ControlAllowed(const TweenCore& core, const char* action) {
  if (!core.nested()) return true;
  Log::Warning(std::string("tween: ") + action + " ignored, the tween is controlled by its sequence");
  return false;
}

}  // namespace

bool Tween::IsActive() const { return Live(Lock()) != nullptr; }

bool Tween::IsPlaying() const {
  const auto core = Live(Lock());
  if (!core) return false;
  // Playback is judged at the root, so a nested tween reports its sequence's state, even while its
  // own part of the timeline is not being played.
  const TweenCore& root = core->Root();
  return !root.killed && root.playing && !root.complete;
}

bool Tween::IsComplete() const {
  const auto core = Live(Lock());
  // Reads the tween's own flag, not the root's, unlike IsPlaying.
  return core && core->complete;
}

float Tween::Duration(bool includeLoops) const {
  const auto core = Live(Lock());
  if (!core) return 0;
  if (!includeLoops) return core->duration;
  // Endless loops have no total, so -1 stands for it. Otherwise 2 s with 3 loops gives 6; the
  // delay is not counted.
  if (core->endless()) return -1;
  return core->duration * static_cast<float>(core->loops);
}

float Tween::Elapsed(bool includeLoops) const {
  const auto core = Live(Lock());
  if (!core) return 0;
  if (includeLoops) return static_cast<float>(core->elapsed);
  // Time within the current loop: 5 s elapsed in a 2 s tween with 2 completed loops gives 1. The
  // subtraction is done in double and narrowed afterwards, which keeps precision on long runs.
  return static_cast<float>(core->elapsed - static_cast<double>(core->duration) * core->completedLoops);
}

int Tween::CompletedLoops() const {
  const auto core = Live(Lock());
  return core ? core->completedLoops : 0;
}

int Tween::Loops() const {
  const auto core = Live(Lock());
  return core ? core->loops : 0;
}

float Tween::Delay() const {
  const auto core = Live(Lock());
  return core ? core->delay : 0;
}

const Object* Tween::target() const {
  const auto core = Live(Lock());
  return core ? core->target() : nullptr;
}

std::string Tween::id() const {
  const auto core = Live(Lock());
  return core ? core->id : std::string();
}

// ---------------------------------------------------------------------------------------------
// Settings

Tween Tween::SetEase(Ease ease) const { return SetEase(ease, kDefaultOvershoot, 0); }

Tween Tween::SetEase(Ease ease, float overshootOrAmplitude, float period) const {
  if (const auto core = Live(Lock())) {
    core->ease = ease;
    // Drops a curve set earlier, so it cannot compete with the named ease.
    core->customEase = nullptr;
    core->overshootOrAmplitude = overshootOrAmplitude;
    core->period = period;
  }
  return *this;
}

Tween Tween::SetEase(EaseFunction curve) const {
  // An empty function leaves the tween without a curve, the same state the named overload sets.
  if (const auto core = Live(Lock())) core->customEase = std::move(curve);
  return *this;
}

Tween Tween::SetDelay(float seconds) const {
  if (const auto core = Live(Lock()); core && SettingAllowed(*core, "SetDelay")) {
    core->delay = seconds > 0 ? seconds : 0;
    // Must follow the delay: without one the wait is already over, and a new positive delay has to
    // be waited out.
    core->delayDone = core->delay <= 0;
  }
  return *this;
}

Tween Tween::SetLoops(int loops, LoopType type) const {
  if (const auto core = Live(Lock()); core && SettingAllowed(*core, "SetLoops")) {
    // Every negative count becomes -1, the endless mark, and 0 becomes a single play: -5 gives -1,
    // 0 gives 1, 3 stays 3.
    core->loops = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
    core->loopType = type;
  }
  return *this;
}

Tween Tween::SetUpdate(bool independentOfTimeScale) const {
  // Not guarded by SettingAllowed, so it can be switched while the tween runs.
  if (const auto core = Live(Lock())) core->independentUpdate = independentOfTimeScale;
  return *this;
}

Tween Tween::SetRelative(bool relative) const {
  if (const auto core = Live(Lock()); core && SettingAllowed(*core, "SetRelative")) core->relative = relative;
  return *this;
}

Tween Tween::SetSpeedBased(bool speedBased) const {
  if (const auto core = Live(Lock()); core && SettingAllowed(*core, "SetSpeedBased")) {
    // Only switching it on needs support from the core; switching it off is accepted for any kind
    // of tween.
    if (speedBased && !core->SupportsSpeedBased()) Log::Warning("tween: a sequence cannot be speed-based");
    else core->speedBased = speedBased;
  }
  return *this;
}

Tween Tween::From(bool relative) const {
  if (const auto core = Live(Lock()); core && SettingAllowed(*core, "From")) {
    // Set first, so a core that reads the flag in ApplyFrom sees the value of this call.
    core->relative = relative;
    if (!core->ApplyFrom()) Log::Warning("tween: this kind of tween cannot play From");
  }
  return *this;
}

Tween Tween::SetAutoKill(bool autoKill) const {
  // Skipped without a warning for a nested tween, which ends with its sequence.
  if (const auto core = Live(Lock()); core && !core->nested()) core->autoKill = autoKill;
  return *this;
}

Tween Tween::SetTarget(const Object& target) const {
  if (const auto core = Live(Lock())) core->Bind(target);
  return *this;
}

Tween Tween::SetId(std::string id) const {
  if (const auto core = Live(Lock())) core->id = std::move(id);
  return *this;
}

Tween Tween::OnStart(TweenCallback callback) const {
  // Each event has one slot, so a second call replaces the earlier callback. The same goes for the
  // four setters below.
  if (const auto core = Live(Lock())) core->onStart = std::move(callback);
  return *this;
}

Tween Tween::OnUpdate(TweenCallback callback) const {
  if (const auto core = Live(Lock())) core->onUpdate = std::move(callback);
  return *this;
}

Tween Tween::OnStepComplete(TweenCallback callback) const {
  if (const auto core = Live(Lock())) core->onStepComplete = std::move(callback);
  return *this;
}

Tween Tween::OnComplete(TweenCallback callback) const {
  if (const auto core = Live(Lock())) core->onComplete = std::move(callback);
  return *this;
}

Tween Tween::OnKill(TweenCallback callback) const {
  if (const auto core = Live(Lock())) core->onKill = std::move(callback);
  return *this;
}

// ---------------------------------------------------------------------------------------------
// Control

void Tween::Kill(bool complete) const {
  if (const auto core = Live(Lock()); core && ControlAllowed(*core, "Kill")) core->Kill(complete);
}

void Tween::Complete() const {
  if (const auto core = Live(Lock()); core && ControlAllowed(*core, "Complete")) core->Complete();
}

void Tween::Pause() const {
  // Only the flag changes; the elapsed time stays, so Play goes on from the same point.
  if (const auto core = Live(Lock()); core && ControlAllowed(*core, "Pause")) core->playing = false;
}

void Tween::Play() const {
  // A completed tween that is still alive is not set playing again.
  if (const auto core = Live(Lock()); core && ControlAllowed(*core, "Play") && !core->complete)
    core->playing = true;
}

void Tween::TogglePause() const {
  if (const auto core = Live(Lock())) {
    // Goes through the public calls, so a nested tween gets their warning and a completed one
    // stays stopped.
    if (core->playing) Pause();
    else Play();
  }
}

void Tween::Restart() const {
  // Has no check for completion, unlike Play, so a finished tween that is still alive reaches the
  // core's Restart.
  if (const auto core = Live(Lock()); core && ControlAllowed(*core, "Restart")) core->Restart();
}

}  // namespace woffin
