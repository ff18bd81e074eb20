#include "platform/tween/detail/TweenCore.h"

#include <algorithm>
#include <cmath>

namespace woffin::detail {

namespace {
// Stands in for the length of an endless tween; far beyond any real play time.
constexpr double kEndless = 1e300;
}  // namespace

void TweenCore::Bind(const Object& object) {
  target_ = &object;
  targetLife_ = object.lifeToken();
  bound_ = true;
}

double TweenCore::FullDuration() const {
  if (endless()) return kEndless;
  return static_cast<double>(duration) * loops;
}

float TweenCore::EaseValue(float t) const {
  if (customEase) return customEase(t);
  return EvaluateEase(ease, t, overshootOrAmplitude, period);
}

const TweenCore& TweenCore::Root() const {
  const TweenCore* t = this;
  while (t->parent != nullptr) t = t->parent;
  return *t;
}

bool TweenCore::Fire(const TweenCallback& callback) {
  if (!callback) return !killed;
  const unsigned jumps = jumps_;
  // A copy: the callback may replace itself (or kill the tween and free its captures).
  const TweenCallback call = callback;
  call();
  // Objects are normally destroyed at the end of the frame, but an immediate scene load from a
  // callback destroys them now: stop before touching a target that is gone.
  if (!killed && !TargetsAlive()) DieSilently();
  return !killed && jumps == jumps_;
}

bool TweenCore::Start() {
  if (!Startup()) {
    DieSilently();
    return false;
  }
  started = true;
  return Fire(onStart);
}

void TweenCore::Advance(double dt) {
  if (killed || !playing || complete) return;
  const auto keepAlive = shared_from_this();
  if (!TargetsAlive()) {
    DieSilently();
    return;
  }
  if (!delayDone) {
    delayElapsed += dt;
    if (delayElapsed + kTimeEpsilon < delay) return;
    dt = std::max(0.0, delayElapsed - delay);
    delayDone = true;
  }
  if (!started && !Start()) return;
  if (!playing) return;  // paused by OnStart
  MoveTo(elapsed + dt, true);
}

bool TweenCore::GotoSlotTime(double t, bool fireCallbacks) {
  if (!started) {
    if (t + kTimeEpsilon < delay) return true;
    if (!Start()) return false;
  }
  return MoveTo(std::max(0.0, t - delay), fireCallbacks);
}

bool TweenCore::FinishLoop(bool fireCallbacks, bool& finished) {
  const bool forwardLeg = LegForward(completedLoops);
  ++completedLoops;
  elapsed = static_cast<double>(duration) * completedLoops;
  const unsigned jumps = jumps_;
  // A zero-length loop is rendered at its end by a position past it.
  Render(duration > kTimeEpsilon ? duration : 1.0, forwardLeg, fireCallbacks);
  if (killed || jumps != jumps_) return false;
  finished = !endless() && completedLoops >= loops;
  if (finished) {
    complete = true;  // before the callbacks: a Complete() from them has nothing left to do
    if (fireCallbacks && !Fire(onUpdate)) return false;
    if (fireCallbacks && !Fire(onStepComplete)) return false;
    if (fireCallbacks && !Fire(onComplete)) return false;
    if (!nested() && autoKill) Kill(false);
    return false;
  }
  if (fireCallbacks && !Fire(onStepComplete)) return false;
  if (loopType == LoopType::Restart) OnRewind();
  return !killed && jumps == jumps_;
}

bool TweenCore::MoveTo(double to, bool fireCallbacks) {
  const double full = FullDuration();
  if (!endless() && to + kTimeEpsilon >= full) to = full;
  if (to + kTimeEpsilon < elapsed || (to < elapsed && complete)) return MoveBack(to, fireCallbacks);
  if (complete) return true;  // already at the end (a nested tween whose slot is over)

  const double d = duration;
  bool finished = false;
  if (d <= kTimeEpsilon) {
    // A zero-length loop is over as soon as it is reached: all of them at once (one per step
    // when endless, so an endless zero-length tween cannot hang the frame).
    const int remaining = endless() ? 1 : loops - completedLoops;
    for (int i = 0; i < remaining; ++i)
      if (!FinishLoop(fireCallbacks, finished)) return false;
    elapsed = 0;
    completedLoops = endless() ? completedLoops : loops;
    return true;
  }
  while (to + kTimeEpsilon >= d * (completedLoops + 1)) {
    if (!FinishLoop(fireCallbacks, finished)) return false;
  }
  elapsed = std::max(to, d * completedLoops);
  const double position = std::clamp(elapsed - d * completedLoops, 0.0, d);
  const unsigned jumps = jumps_;
  Render(position, LegForward(completedLoops), fireCallbacks);
  if (killed || jumps != jumps_) return false;
  return !fireCallbacks || Fire(onUpdate);
}

bool TweenCore::MoveBack(double to, bool fireCallbacks) {
  const double d = duration;
  to = std::max(0.0, to);
  int loop = d > kTimeEpsilon ? static_cast<int>(std::floor(to / d)) : 0;
  if (!endless()) loop = std::min(loop, std::max(0, loops - 1));
  completedLoops = loop;
  complete = false;
  elapsed = to;
  const double position = d > kTimeEpsilon ? std::clamp(to - d * loop, 0.0, d) : 0.0;
  const unsigned jumps = jumps_;
  Render(position, LegForward(loop), fireCallbacks);
  if (killed || jumps != jumps_) return false;
  return !fireCallbacks || Fire(onUpdate);
}

void TweenCore::RewindToStart() {
  if (started) MoveBack(0, false);
  OnRewind();
}

void TweenCore::Kill(bool completeFirst) {
  if (killed) return;
  const auto keepAlive = shared_from_this();
  if (completeFirst) Complete();
  if (killed) return;
  killed = true;
  playing = false;
  OnKilled();
  Fire(onKill);
}

void TweenCore::Complete() {
  if (killed || complete || endless()) return;
  const auto keepAlive = shared_from_this();
  if (!TargetsAlive()) {
    DieSilently();
    return;
  }
  ++jumps_;
  delayDone = true;
  if (!started && !Start()) return;
  if (killed || complete) return;
  MoveTo(FullDuration(), true);
}

void TweenCore::Restart() {
  if (killed) return;
  const auto keepAlive = shared_from_this();
  if (!TargetsAlive()) {
    DieSilently();
    return;
  }
  ++jumps_;
  if (started) {
    MoveBack(0, false);
    OnRewind();
  }
  elapsed = 0;
  completedLoops = 0;
  complete = false;
  delayElapsed = 0;
  delayDone = delay <= 0;
  playing = true;
}

void TweenCore::DieSilently() {
  if (killed) return;
  killed = true;
  playing = false;
  OnKilled();
}

void Tweener::Render(double position, bool forwardLeg, bool /*fireCallbacks*/) {
  double t = duration > kTimeEpsilon ? position / duration : (position > 0 ? 1.0 : 0.0);
  if (!forwardLeg) t = 1.0 - t;
  Write(EaseValue(static_cast<float>(std::clamp(t, 0.0, 1.0))));
}

}  // namespace woffin::detail
