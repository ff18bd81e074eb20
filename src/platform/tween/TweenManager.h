#pragma once
// Owns and steps every tween of one engine. It is a FrameSystem at FramePhase::Tweens and an
// extension the engine owns, made on first use (TweenManager::Of): it survives scene loads and
// goes away inside the engine's destructor, after the scene objects, so nothing outlives the
// engine. Tween handles then read as inactive.
//
// Game code rarely needs it directly: the tween factories (Tweens::To, DOMove...) find the
// manager of the engine their target lives in, and Tweens::Kill forwards here.

#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/scene/Engine.h"

namespace woffin {

class Object;
namespace detail {
class TweenCore;
}

class TweenManager final : public FrameSystem, public EngineExtension {
 public:
  // The engine's manager, made and registered on first use.
  static TweenManager& Of(Engine& engine);
  // The engine's manager if it has one; never makes one (for kills during shut-down).
  static TweenManager* Find(const Engine& engine);

  TweenManager(const TweenManager&) = delete;
  TweenManager& operator=(const TweenManager&) = delete;
  ~TweenManager() override;

  Engine& engine() const { return engine_; }

  // One tween step: tweens made before this step advance by dt (game time) or unscaledDt (those
  // with SetUpdate(true)), in the order they were made.
  void Step(float dt, float unscaledDt) override;

  // Kill every top-level tween (or sequence) whose target is this object / whose id is this.
  // Tweens nested in a sequence are not looked at. Returns how many were killed.
  int Kill(const Object& target, bool complete = false);
  int Kill(std::string_view id, bool complete = false);
  int KillAll(bool complete = false);
  // Complete / pause / play every top-level tween of this target; returns how many were affected.
  int Complete(const Object& target);
  int Pause(const Object& target);
  int Play(const Object& target);
  // Whether a live top-level tween targets this object (playing or not).
  bool IsTweening(const Object& target) const;
  // Live top-level tweens and sequences.
  std::size_t ActiveCount() const;

  // For the tween factories: takes ownership of a new tween, stepped from the next step on.
  void Adopt(std::shared_ptr<detail::TweenCore> tween);
  // For sequences: hands a not-yet-started top-level tween over to its new owner.
  std::shared_ptr<detail::TweenCore> Release(const detail::TweenCore& tween);

 private:
  explicit TweenManager(Engine& engine);
  // Runs `action` on every live top-level tween that `match` accepts (over a snapshot, since
  // actions run callbacks that may make tweens); counts the tweens for which it returned true.
  template <class Match, class Action>
  int ForEachLive(Match&& match, Action&& action);
  void Sweep();

  Engine& engine_;
  std::vector<std::shared_ptr<detail::TweenCore>> active_;
  std::vector<std::shared_ptr<detail::TweenCore>> pending_;  // made since the last step began
};

}  // namespace woffin
