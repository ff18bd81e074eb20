#pragma once
// Tweens of one value reached through a getter and a setter: the value tweens of game code and,
// with getters and setters over a transform, the move, scale and rotate tweens.

#include <functional>
#include <utility>

#include "platform/tween/detail/TweenCore.h"
#include "platform/tween/detail/TweenValues.h"

namespace woffin::detail {

template <class T>
class AccessorTween : public Tweener {
 public:
  AccessorTween(std::function<T()> getter, std::function<void(T)> setter, T endValue)
      : getter_(std::move(getter)), setter_(std::move(setter)), endParam_(endValue) {}

  bool Startup() override {
    if (!TargetAlive()) return false;
    if (!fromApplied_) {
      start_ = getter_();
      end_ = relative ? Add(start_, endParam_) : ResolveEnd(start_, endParam_);
    }
    StartupShape();
    if (speedBased) duration = duration > 0 ? PathLength() / duration : 0;
    return true;
  }

  bool ApplyFrom() override {
    if (!TargetAlive()) return true;
    end_ = getter_();
    start_ = relative ? Add(end_, endParam_) : endParam_;
    fromApplied_ = true;
    setter_(start_);
    return true;
  }

 protected:
  // The end a non-relative tween aims at (rotations pick the short way here).
  virtual T ResolveEnd(const T& /*start*/, const T& endParam) { return endParam; }
  // Kinds that precompute a shape from the start and end values do it here.
  virtual void StartupShape() {}
  // Distance covered, for speed-based tweens.
  virtual float PathLength() const { return Distance(start_, end_); }
  virtual T ValueAt(float easedShare) const { return Interpolate(start_, end_, easedShare); }

  void Write(float easedShare) override { setter_(ValueAt(easedShare)); }

  std::function<T()> getter_;
  std::function<void(T)> setter_;
  T endParam_;
  T start_{};
  T end_{};
  bool fromApplied_ = false;
};

template <class T>
class ValueTween final : public AccessorTween<T> {
 public:
  using AccessorTween<T>::AccessorTween;
};

}  // namespace woffin::detail
