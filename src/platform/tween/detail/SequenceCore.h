#pragma once
// The core of a sequence: a timeline of nested tweens and callbacks, each placed at a time.

#include <memory>
#include <vector>

#include "platform/tween/detail/TweenCore.h"

namespace woffin::detail {

class SequenceCore final : public TweenCore {
 public:
  SequenceCore() { ease = Ease::Linear; }

  // Placement; false (with a warning logged) when the item is refused.
  bool Insert(double at, const std::shared_ptr<TweenCore>& tween);
  bool Prepend(const std::shared_ptr<TweenCore>& tween);
  bool InsertCallback(double at, TweenCallback callback);
  bool AddInterval(double seconds, bool atStart);
  double lastInsertTime() const { return lastInsert_; }

  bool TargetsAlive() const override;
  bool Startup() override;
  void Render(double position, bool forwardLeg, bool fireCallbacks) override;
  bool SupportsSpeedBased() const override { return false; }
  void OnRewind() override;
  void OnKilled() override;

 private:
  struct Item {
    double at = 0;
    double slot = 0;
    std::shared_ptr<TweenCore> tween;  // or a callback
    TweenCallback callback;
    double local = 0;      // slot time the tween was last put at
    bool reached = false;  // the timeline has been at or past `at` since the last rewind
  };

  bool CanEdit(const char* what) const;
  void ShiftAll(double seconds);
  // Moves the timeline to `to`; false when a callback killed or moved the sequence.
  bool PlayTo(double to, bool fireCallbacks);

  std::vector<Item> items_;
  double lastInsert_ = 0;
  double position_ = -1;  // where the timeline was last put; -1 before its start
};

}  // namespace woffin::detail
