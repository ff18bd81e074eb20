/*
 * Plays child tweens and callbacks along one timeline, as a tween whose value is the play
 * position. Before the start, the insert methods take children from their manager and give them a
 * time and a slot length; Startup then sorts the items. Render turns loop time into a timeline
 * position, and PlayTo moves the children from position_ to it, forwards or backwards. Children
 * are driven only from here, and they die with the sequence.
 */
#include "platform/tween/detail/SequenceCore.h"

#include <algorithm>
#include <string>

#include "platform/log/Log.h"
#include "platform/tween/TweenManager.h"

namespace woffin::detail {

bool SequenceCore::CanEdit(const char* what) const {
  if (killed) return false;
  // Adding stops at the start because PlayTo walks the items in sorted order while callbacks run,
  // and at nesting because the parent has already recorded this sequence's slot length.
  if (started || nested()) {
    Log::Warning(std::string("tween sequence: ") + what + " refused, the sequence has already " +
                 (started ? "started" : "been nested in another sequence"));
    return false;
  }
  return true;
}

bool SequenceCore::Insert(double at, const std::shared_ptr<TweenCore>& tween) {
  if (!CanEdit("adding a tween")) return false;
  if (!tween || tween->killed) return false;
  // A null manager means no manager owns the tween, and Release below needs one.
  if (tween.get() == this || tween->started || tween->nested() || tween->manager == nullptr) {
    Log::Warning("tween sequence: only a tween that has not started and is in no other sequence can be added");
    return false;
  }
  // Out of the manager's lists, the tween is no longer stepped by it as well as by this sequence.
  // The item below becomes the new owner.
  tween->manager->Release(*tween);
  tween->parent = this;
  // A child killed at its end could not be played again when the sequence loops or runs backwards.
  tween->autoKill = false;
  if (tween->endless()) {
    Log::Warning("tween sequence: endless loops are not allowed inside a sequence; the tween plays once");
    tween->loops = 1;
  }
  if (tween->speedBased) {
    Log::Warning("tween sequence: a speed-based tween inside a sequence takes its speed as a duration");
    tween->speedBased = false;
  }
  at = std::max(0.0, at);
  Item item;
  item.at = at;
  item.slot = tween->SlotLength();
  item.tween = tween;
  items_.push_back(std::move(item));
  // An insert lengthens the sequence only if it ends later. In a 2 s sequence, a 1 s slot at 1.5
  // gives 2.5, while the same slot at 0.5 leaves 2.
  duration = static_cast<float>(std::max<double>(duration, at + items_.back().slot));
  lastInsert_ = at;
  return true;
}

bool SequenceCore::Prepend(const std::shared_ptr<TweenCore>& tween) {
  if (!CanEdit("prepending a tween") || !tween || tween->killed) return false;
  const double slot = tween->SlotLength();
  // Makes room first, then inserts at 0: items at 0 and 1 move to 0.5 and 1.5 for a 0.5 s slot. If
  // Insert refuses the tween, they are moved back.
  ShiftAll(slot);
  if (Insert(0, tween)) return true;
  ShiftAll(-slot);
  return false;
}

bool SequenceCore::InsertCallback(double at, TweenCallback callback) {
  if (!CanEdit("adding a callback")) return false;
  Item item;
  item.at = std::max(0.0, at);
  item.callback = std::move(callback);
  duration = static_cast<float>(std::max<double>(duration, item.at));
  items_.push_back(std::move(item));
  return true;
}

bool SequenceCore::AddInterval(double seconds, bool atStart) {
  if (!CanEdit("adding an interval") || seconds <= 0) return false;
  // A leading interval moves the items later; a trailing one just adds empty time at the end.
  if (atStart) ShiftAll(seconds);
  else duration = static_cast<float>(duration + seconds);
  return true;
}

void SequenceCore::ShiftAll(double seconds) {
  for (Item& item : items_) item.at += seconds;
  duration = static_cast<float>(duration + seconds);
  lastInsert_ += seconds;
}

// Checks nested sequences too, so one destroyed target anywhere inside makes the whole sequence
// count as dead.
bool SequenceCore::TargetsAlive() const {
  if (!TargetAlive()) return false;
  for (const Item& item : items_)
    if (item.tween && !item.tween->TargetsAlive()) return false;
  return true;
}

bool SequenceCore::Startup() {
  // Items play in time order; those placed at the same time in the order they were added.
  std::stable_sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) { return a.at < b.at; });
  // Before time 0, so that a callback placed at 0 still lies ahead and fires in the first forward
  // play.
  position_ = -1;
  return true;
}

void SequenceCore::Render(double position, bool forwardLeg, bool fireCallbacks) {
  const double length = duration;
  // On a backward leg the timeline is mirrored: 1 s into a 4 s loop plays position 3.
  double p = forwardLeg ? position : length - position;
  const bool linear = !customEase && ease == Ease::Linear;
  // The sequence's own ease bends the whole timeline, on top of the children's eases. The length
  // test avoids dividing by zero.
  if (!linear && length > kTimeEpsilon)
    p = length * EaseValue(static_cast<float>(std::clamp(p / length, 0.0, 1.0)));
  PlayTo(p, fireCallbacks);
}

bool SequenceCore::PlayTo(double to, bool fireCallbacks) {
  const unsigned jumps = jumps_;
  const auto stillHere = [&] {
    if (!killed && !TargetsAlive()) DieSilently();  // a callback destroyed objects at once
    return !killed && jumps == jumps_;
  };
  const double from = position_;
  // Set before any child runs, so a callback that moves the sequence again starts from the new
  // position.
  position_ = to;
  if (to >= from) {
    for (std::size_t i = 0; i < items_.size(); ++i) {
      Item& item = items_[i];
      if (to + kTimeEpsilon < item.at) continue;
      if (!item.tween) {
        // Fires only when the move crosses the callback's time: going from 0.9 to 1.1 fires one at
        // 1, and the next step does not repeat it. Backward moves skip callbacks.
        if (fireCallbacks && item.at > from + kTimeEpsilon && !Fire(item.callback)) return false;
        continue;
      }
      const double local = std::clamp(to - item.at, 0.0, item.slot);
      // Children already at this time are skipped, such as finished ones. The reached flag lets a
      // child's first visit through even at local time 0.
      if (item.reached && local == item.local) continue;
      item.reached = true;
      item.local = local;
      const auto child = item.tween;
      child->GotoSlotTime(local, fireCallbacks);
      if (!stillHere()) return false;
    }
    return true;
  }
  // Walks in reverse so that, when children change the same value, the earliest is undone last.
  // For moves 0 to 5 and then 5 to 10, a full rewind restores 5, then 0.
  for (std::size_t i = items_.size(); i-- > 0;) {
    Item& item = items_[i];
    if (!item.tween || !item.reached) continue;
    const auto child = item.tween;
    if (to + kTimeEpsilon < item.at) {
      // The position is now before this child, so it returns to its start and counts as not yet
      // visited.
      item.reached = false;
      item.local = 0;
      child->RewindToStart();
    } else {
      const double local = std::clamp(to - item.at, 0.0, item.slot);
      if (local == item.local) continue;
      item.local = local;
      child->GotoSlotTime(local, fireCallbacks);
    }
    if (!stillHere()) return false;
  }
  return true;
}

void SequenceCore::OnRewind() {
  if (!started) return;
  // Position -1 is before all items, so visited children rewind, and callbacks at 0 can fire again
  // on the next play.
  PlayTo(-1, false);
}

void SequenceCore::OnKilled() {
  for (Item& item : items_)
    if (item.tween) item.tween->DieSilently();
}

}  // namespace woffin::detail
