#pragma once
// A sequence: a timeline of tweens, intervals and callbacks that plays as one tween. Tweens put
// in a sequence are owned and stepped by it (their handles stay readable; Kill, Pause, Complete
// on them do nothing); each one reads its start value when the timeline first reaches it, so a
// tween placed after another starts from where the earlier one left the target.
//
// Placement: Append puts an item at the current end; Join at the start of the item placed last;
// Insert at a given time; Prepend at 0, pushing everything else later. A nested tween occupies its
// delay plus its duration times its loops (endless loops become one). Callbacks fire when the
// timeline passes their time going forward. A sequence must be filled before its first step;
// items added later are refused with a warning. The default ease of a sequence is Linear (an ease
// set on it shapes the whole timeline). A sequence dies silently when its own target or the
// target of any tween inside it is destroyed.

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

 private:
  friend class Tweens;
  explicit Sequence(const std::shared_ptr<detail::TweenCore>& core) : Tween(core) {}
};

}  // namespace woffin
