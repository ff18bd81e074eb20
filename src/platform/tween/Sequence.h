#pragma once
// A sequence: a timeline of tweens, intervals and callbacks that plays as one tween. Tweens put
// in a sequence are owned and stepped by it (their handles stay readable; Kill, Pause, Complete
// on them do nothing, and they end with the sequence without their own OnKill); each one reads
// its start value when the timeline first reaches it, so a tween placed after another starts
// from where the earlier one left the target.
//
// Placement: Append puts an item at the current end; Join at the start of the item placed last;
// Insert at a given time; Prepend at 0, pushing everything else later. A nested tween occupies its
// delay plus its duration times its loops (endless loops become one). Callbacks fire when the
// timeline passes their time going forward. A sequence must be filled before its first step;
// items added later are refused with a warning. The default ease of a sequence is Linear (an ease
// set on it shapes the whole timeline). A sequence dies silently when its own target or the
// target of any tween inside it is destroyed.

#include <string>
#include <utility>

#include "platform/tween/Tween.h"

namespace woffin {

class Sequence : public Tween {
 public:
  Sequence() = default;

  Sequence Append(const Tween& tween) const;
  Sequence Join(const Tween& tween) const;
  Sequence Insert(float atSeconds, const Tween& tween) const;
  Sequence Prepend(const Tween& tween) const;
  Sequence AppendInterval(float seconds) const;
  Sequence PrependInterval(float seconds) const;
  Sequence AppendCallback(TweenCallback callback) const;
  Sequence InsertCallback(float atSeconds, TweenCallback callback) const;
  Sequence PrependCallback(TweenCallback callback) const;

  // The settings and callbacks of Tween, returning the sequence so chains keep their type.
  Sequence SetEase(Ease ease) const { return Keep(Tween::SetEase(ease)); }
  Sequence SetEase(Ease ease, float overshootOrAmplitude, float period = 0) const {
    return Keep(Tween::SetEase(ease, overshootOrAmplitude, period));
  }
  Sequence SetEase(EaseFunction curve) const { return Keep(Tween::SetEase(std::move(curve))); }
  Sequence SetDelay(float seconds) const { return Keep(Tween::SetDelay(seconds)); }
  Sequence SetLoops(int loops, LoopType type = LoopType::Restart) const { return Keep(Tween::SetLoops(loops, type)); }
  Sequence SetUpdate(bool independentOfTimeScale) const { return Keep(Tween::SetUpdate(independentOfTimeScale)); }
  Sequence SetAutoKill(bool autoKill) const { return Keep(Tween::SetAutoKill(autoKill)); }
  Sequence SetTarget(const Object& target) const { return Keep(Tween::SetTarget(target)); }
  Sequence SetId(std::string id) const { return Keep(Tween::SetId(std::move(id))); }
  Sequence OnStart(TweenCallback callback) const { return Keep(Tween::OnStart(std::move(callback))); }
  Sequence OnUpdate(TweenCallback callback) const { return Keep(Tween::OnUpdate(std::move(callback))); }
  Sequence OnStepComplete(TweenCallback callback) const { return Keep(Tween::OnStepComplete(std::move(callback))); }
  Sequence OnComplete(TweenCallback callback) const { return Keep(Tween::OnComplete(std::move(callback))); }
  Sequence OnKill(TweenCallback callback) const { return Keep(Tween::OnKill(std::move(callback))); }

 private:
  friend class Tweens;
  explicit Sequence(const std::shared_ptr<detail::TweenCore>& core) : Tween(core) {}
  Sequence Keep(const Tween&) const { return *this; }
};

}  // namespace woffin
