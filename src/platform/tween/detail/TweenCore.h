#pragma once
// The tween machinery behind the handles (private to platform/tween).
//
// TweenCore keeps the settings and the clock of one tween and turns time into calls of Render:
// the delay first, then loops of `duration` seconds. Kinds implement Startup (read start values
// from the target) and Render (show the state at a position within one loop). Tweener is the
// base of tweens that write one value; SequenceCore (SequenceCore.h) renders nested tweens.

#include <memory>
#include <string>

#include "platform/scene/Object.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"

namespace woffin {

class TweenManager;

namespace detail {

// Two times closer than this count as equal: a tween of duration d ends in the step where the
// summed frame times reach d, even when float rounding leaves them a hair short.
inline constexpr double kTimeEpsilon = 1e-5;

class TweenCore : public std::enable_shared_from_this<TweenCore> {
 public:
  TweenCore() = default;
  TweenCore(const TweenCore&) = delete;
  TweenCore& operator=(const TweenCore&) = delete;
  virtual ~TweenCore() = default;

  // ---- Settings
  float duration = 0;  // one loop; for a speed-based tween the speed until Startup
  float delay = 0;
  int loops = 1;  // -1: endless
  LoopType loopType = LoopType::Restart;
  Ease ease = Ease::OutQuad;
  float overshootOrAmplitude = kDefaultOvershoot;
  float period = 0;
  EaseFunction customEase;
  bool independentUpdate = false;
  bool relative = false;
  bool speedBased = false;
  bool autoKill = true;
  std::string id;
  TweenCallback onStart, onUpdate, onStepComplete, onComplete, onKill;

  // ---- State
  TweenManager* manager = nullptr;
  TweenCore* parent = nullptr;  // the sequence that owns it, if any
  bool started = false;         // start values read, OnStart fired
  bool playing = true;
  bool complete = false;
  bool killed = false;
  bool delayDone = false;
  double delayElapsed = 0;
  double elapsed = 0;  // time played past the delay, over all loops
  int completedLoops = 0;

  // ---- Target
  void Bind(const Object& object);
  const Object* target() const { return TargetAlive() ? target_ : nullptr; }
  bool Targets(const Object& object) const { return target_ == &object && TargetAlive(); }
  bool TargetAlive() const { return !bound_ || !targetLife_.expired(); }
  // Own target and, for sequences, every nested target.
  virtual bool TargetsAlive() const { return TargetAlive(); }

  bool nested() const { return parent != nullptr; }
  bool endless() const { return loops < 0; }
  // Delay, loops, speed basis, relative and From are fixed from here on.
  bool settingsLocked() const { return started || nested(); }
  double FullDuration() const;  // all loops (a very large number when endless)
  // Length a nested tween takes in its sequence: delay plus all loops.
  double SlotLength() const { return delay + static_cast<double>(duration) * (loops < 1 ? 1 : loops); }
  float EaseValue(float t) const;
  // The outermost sequence containing this tween (itself when top-level).
  const TweenCore& Root() const;

  // ---- Top-level control (the handle refuses these for nested tweens)
  void Advance(double dt);
  void Kill(bool complete);
  void Complete();
  void Restart();
  // Killed without touching the target and without callbacks.
  void DieSilently();

  // ---- Nested: puts the tween at time `t` of its slot in the sequence (delay included).
  // Returns false when callbacks have killed or moved the tween.
  bool GotoSlotTime(double t, bool fireCallbacks);
  // Nested: back to the start value without callbacks (the sequence moved before its slot).
  void RewindToStart();

  // ---- Per kind of tween
  // Reads start values (and, when speed-based, turns the speed into a duration).
  virtual bool Startup() = 0;
  // Shows the state at `position` seconds into a loop, played forwards or (Yoyo) backwards.
  virtual void Render(double position, bool forwardLeg, bool fireCallbacks) = 0;
  // From(): jumps the target to the start value now. False when the kind cannot play From.
  virtual bool ApplyFrom() { return false; }
  virtual bool SupportsSpeedBased() const { return true; }
  // At the wrap of a Restart loop, and on Restart.
  virtual void OnRewind() {}
  virtual void OnKilled() {}

 protected:
  bool Start();
  // Moves the tween's clock to `to` (past the delay), firing callbacks when asked. Returns false
  // when processing must stop (completed, killed, or moved by a callback).
  bool MoveTo(double to, bool fireCallbacks);
  bool MoveBack(double to, bool fireCallbacks);
  bool LegForward(int loopIndex) const { return loopType != LoopType::Yoyo || loopIndex % 2 == 0; }
  // Runs a callback; false when it has killed the tween or jumped its clock.
  bool Fire(const TweenCallback& callback);

  unsigned jumps_ = 0;  // bumped by Complete and Restart, so running steps notice

 private:
  bool FinishLoop(bool fireCallbacks, bool& finished);

  const Object* target_ = nullptr;
  std::weak_ptr<const int> targetLife_;
  bool bound_ = false;
};

// A tween that writes one value: Render eases the loop position and calls Write.
class Tweener : public TweenCore {
 public:
  void Render(double position, bool forwardLeg, bool fireCallbacks) override;

 protected:
  virtual void Write(float easedShare) = 0;
};

}  // namespace detail

// Builds handles from cores and reads cores from handles (for the factories in this folder).
class TweenFactory {
 public:
  static Tween Make(const std::shared_ptr<detail::TweenCore>& core) { return Tween(core); }
  static std::shared_ptr<detail::TweenCore> CoreOf(const Tween& tween) { return tween.Lock(); }
};

}  // namespace woffin
