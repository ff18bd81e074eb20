#pragma once
// Handles to tweens. A tween animates one value (a position, a scale, an alpha, a counter...) from
// its value when the tween starts to an end value over a duration, shaped by an ease.
//
// Ownership: the engine's TweenManager owns every tween; game code keeps a Tween handle. A handle
// never dangles: once its tween is killed (by Kill, by finishing with autoKill on, with its target,
// or with the engine) the handle reads as inactive and every call on it is a no-op.
//
// Timing (stepped once per frame in the engine's tween phase, after routines):
//   - a tween made during a frame is first stepped in that frame's tween phase (or the next
//     frame's when made during the tween phase itself, e.g. from a tween callback);
//   - each step adds the phase's delta time (game time, or real time with SetUpdate(true)) to the
//     tween's elapsed time; the delay is used up first, and the value first changes in the step
//     that passes it (the start value is read from the target in that step);
//   - the end value is reached in the first step where the elapsed time is at least the duration
//     (times the loops); OnComplete then fires once and, with autoKill on (the default), the tween
//     is killed.
// Loops: Restart jumps back to the start value; Yoyo plays the next loop backwards; -1 loops run
// for ever (such a tween never completes). OnStepComplete fires at the end of every loop,
// OnComplete only after the last one.
//
// Targets: a tween bound to a scene object (every transform tween, and value tweens given a
// target or SetTarget) dies silently once the object is destroyed: it never touches the object
// again and runs none of its callbacks (they usually capture the object).
//
// Callbacks may kill, complete or start tweens and destroy objects; a tween stops processing a
// step as soon as a callback has killed, completed or restarted it.

#include <functional>
#include <memory>
#include <string>

#include "platform/tween/Ease.h"

namespace woffin {

class Object;
namespace detail {
class TweenCore;
}

enum class LoopType { Restart, Yoyo };

// How waypoints are joined: straight segments, or a Catmull-Rom curve through every waypoint.
enum class PathType { Linear, CatmullRom };

// Fast turns each Euler axis the short way round (at most 180 degrees); FastBeyond360 turns by
// the whole difference, so several full turns are possible.
enum class RotateMode { Fast, FastBeyond360 };

using TweenCallback = std::function<void()>;

class Tween {
 public:
  Tween() = default;

  // ---- State
  // False once the tween is killed (an auto-killed tween is killed as it completes).
  bool IsActive() const;
  explicit operator bool() const { return IsActive(); }
  // Active, not paused, not yet complete (a tween inside a sequence follows its sequence).
  bool IsPlaying() const;
  // Reached its end (only observable with SetAutoKill(false), or from OnComplete).
  bool IsComplete() const;
  // One loop, or all loops (-1 for endless ones). A speed-based tween knows it once started.
  float Duration(bool includeLoops = true) const;
  // Time played past the delay, within the current loop or in total.
  float Elapsed(bool includeLoops = true) const;
  int CompletedLoops() const;
  int Loops() const;
  float Delay() const;
  // The bound object (nullptr when none or when it has been destroyed).
  const Object* target() const;
  std::string id() const;

  // ---- Settings. Each returns the handle, for chaining. Delay, loops, speed basis, relative and
  // From are fixed once the tween has started or has joined a sequence (later calls log a warning).
  Tween SetEase(Ease ease) const;
  Tween SetEase(Ease ease, float overshootOrAmplitude, float period = 0) const;
  Tween SetEase(EaseFunction curve) const;
  Tween SetDelay(float seconds) const;
  // loops: number of plays (1 = once), -1 for endless.
  Tween SetLoops(int loops, LoopType type = LoopType::Restart) const;
  // true: steps by real time, unaffected by the time scale (0 pauses game time, not this tween).
  Tween SetUpdate(bool independentOfTimeScale) const;
  // The end value is an offset from the start value (waypoints too).
  Tween SetRelative(bool relative = true) const;
  // The duration argument is a speed: units per second of the distance to cover (path length).
  Tween SetSpeedBased(bool speedBased = true) const;
  // Plays from the given value to the current one: the target jumps to the given value now.
  Tween From(bool relative = false) const;
  // true (default): killed as soon as it completes. false: stays, complete, until killed.
  Tween SetAutoKill(bool autoKill) const;
  // Binds the tween to an object: it dies with it, and Kill(target) finds it.
  Tween SetTarget(const Object& target) const;
  Tween SetId(std::string id) const;

  // ---- Callbacks (one of each; setting again replaces).
  Tween OnStart(TweenCallback callback) const;         // when the delay is over, before the first change
  Tween OnUpdate(TweenCallback callback) const;        // after every change of the value
  Tween OnStepComplete(TweenCallback callback) const;  // at the end of every loop
  Tween OnComplete(TweenCallback callback) const;      // at the end of the last loop
  Tween OnKill(TweenCallback callback) const;          // when killed (not when dying with its target)

  // ---- Control. No-ops on an inactive handle; a tween inside a sequence is controlled by the
  // sequence (calls on it log a warning and do nothing).
  // complete=true first jumps to the end value and fires OnComplete (endless tweens just die).
  void Kill(bool complete = false) const;
  // Jumps to the end value, fires OnComplete, then is killed when autoKill is on. Endless tweens
  // cannot complete: nothing happens.
  void Complete() const;
  void Pause() const;
  void Play() const;
  void TogglePause() const;
  // Back to the start value (the delay runs again) and playing.
  void Restart() const;

  friend bool operator==(const Tween& a, const Tween& b) {
    return !a.core_.owner_before(b.core_) && !b.core_.owner_before(a.core_);
  }

 protected:
  explicit Tween(const std::shared_ptr<detail::TweenCore>& core) : core_(core) {}
  std::shared_ptr<detail::TweenCore> Lock() const { return core_.lock(); }

 private:
  friend class Tweens;
  friend class TweenFactory;
  std::weak_ptr<detail::TweenCore> core_;
};

}  // namespace woffin
