/*
 * Keeps the tweens of one engine in two lists and advances them once per step. Adopt puts a new
 * tween in pending_; Step moves pending_ onto the end of active_, walks active_ in order and lets
 * Sweep drop what has died. A killed tween stays in its list until that sweep, and Release can
 * leave an empty slot, so code that looks for live tweens tests for both. Calls that kill,
 * complete, pause or play go through ForEachLive, which works on a copy of the matches because
 * callbacks may change the lists.
 */
#include "platform/tween/TweenManager.h"

#include <algorithm>

#include "platform/scene/GameObject.h"
#include "platform/tween/detail/TweenCore.h"

namespace woffin {

TweenManager& TweenManager::Of(Engine& engine) {
  if (TweenManager* existing = Find(engine)) return *existing;
  return engine.AddExtension(std::unique_ptr<TweenManager>(new TweenManager(engine)));
}

TweenManager* TweenManager::Find(const Engine& engine) { return engine.FindExtension<TweenManager>(); }

TweenManager::TweenManager(Engine& engine) : engine_(engine) { engine.AddSystem(FramePhase::Tweens, this); }

TweenManager::~TweenManager() {
  engine_.RemoveSystem(this);
  // Tweens die with the manager without running callbacks: the engine has already destroyed the
  // objects their callbacks capture.
  for (auto* list : {&active_, &pending_})
    for (auto& tween : *list)
      if (tween) tween->DieSilently();
}

// Goes to pending_ rather than active_, so a callback that makes a tween during Step cannot grow
// the list being walked.
void TweenManager::Adopt(std::shared_ptr<detail::TweenCore> tween) {
  tween->manager = this;
  pending_.push_back(std::move(tween));
}

// Returns null when the tween is in neither list. Otherwise the caller becomes the owner, and the
// cleared manager pointer marks the tween as no longer top-level.
std::shared_ptr<detail::TweenCore> TweenManager::Release(const detail::TweenCore& tween) {
  std::shared_ptr<detail::TweenCore> owned;
  const auto same = [&](const auto& t) { return t.get() == &tween; };
  if (auto it = std::find_if(pending_.begin(), pending_.end(), same); it != pending_.end()) {
    owned = std::move(*it);
    // Erasing is fine here because Step does not walk pending_ while callbacks run.
    pending_.erase(it);
  } else if (auto it2 = std::find_if(active_.begin(), active_.end(), same); it2 != active_.end()) {
    owned = std::move(*it2);  // the slot is swept later: a step may be walking this list
  }
  if (owned) owned->manager = nullptr;
  return owned;
}

void TweenManager::Step(float dt, float unscaledDt) {
  // Tweens made from here on (by callbacks) wait in pending_ for the next step.
  active_.insert(active_.end(), std::make_move_iterator(pending_.begin()), std::make_move_iterator(pending_.end()));
  // The move left empty pointers behind; clearing removes them before callbacks add new tweens.
  pending_.clear();
  for (std::size_t i = 0; i < active_.size(); ++i) {
    // A copy, not a reference: a callback may release this tween and empty the slot while Advance
    // is still running on it.
    const std::shared_ptr<detail::TweenCore> tween = active_[i];
    // The killed test is needed at this point because an earlier tween's callback in the same step
    // may have killed this one.
    if (tween && !tween->killed) tween->Advance(tween->independentUpdate ? unscaledDt : dt);
  }
  Sweep();
}

void TweenManager::Sweep() {
  const auto dead = [](const auto& t) { return !t || t->killed; };
  std::erase_if(active_, dead);
  std::erase_if(pending_, dead);
}

template <class Match, class Action>
int TweenManager::ForEachLive(Match&& match, Action&& action) {
  std::vector<std::shared_ptr<detail::TweenCore>> matching;
  for (auto* list : {&active_, &pending_})
    for (const auto& t : *list)
      if (t && !t->killed && match(*t)) matching.push_back(t);
  int count = 0;
  // Tests killed again, since the action on an earlier match may have killed a later one. If two
  // tweens match and the first one's callback kills the second, the result is 1.
  for (const auto& t : matching)
    if (!t->killed && action(*t)) ++count;
  return count;
}

namespace {
bool Kills(detail::TweenCore& t, bool complete) {
  t.Kill(complete);
  return true;
}
}  // namespace

int TweenManager::Kill(const Object& target, bool complete) {
  return ForEachLive([&](const detail::TweenCore& t) { return t.Targets(target); },
                     [&](detail::TweenCore& t) { return Kills(t, complete); });
}

int TweenManager::Kill(std::string_view id, bool complete) {
  return ForEachLive([&](const detail::TweenCore& t) { return t.id == id; },
                     [&](detail::TweenCore& t) { return Kills(t, complete); });
}

int TweenManager::KillAll(bool complete) {
  return ForEachLive([](const detail::TweenCore&) { return true; },
                     [&](detail::TweenCore& t) { return Kills(t, complete); });
}

int TweenManager::Complete(const Object& target) {
  return ForEachLive([&](const detail::TweenCore& t) { return t.Targets(target); },
                     [](detail::TweenCore& t) {
                       // Finished and endless tweens are left alone and not counted.
                       if (t.complete || t.endless()) return false;
                       t.Complete();
                       return true;
                     });
}

int TweenManager::Pause(const Object& target) {
  // Tweens already paused do not match, so the count covers real changes; a second Pause in a row
  // returns 0.
  return ForEachLive([&](const detail::TweenCore& t) { return t.Targets(target) && t.playing; },
                     [](detail::TweenCore& t) {
                       t.playing = false;
                       return true;
                     });
}

int TweenManager::Play(const Object& target) {
  // A complete tween that was kept alive is left out, so Play does not set it going again past its
  // end.
  return ForEachLive([&](const detail::TweenCore& t) { return t.Targets(target) && !t.playing && !t.complete; },
                     [](detail::TweenCore& t) {
                       t.playing = true;
                       return true;
                     });
}

bool TweenManager::IsTweening(const Object& target) const {
  for (const auto* list : {&active_, &pending_})
    for (const auto& t : *list)
      if (t && !t->killed && t->Targets(target)) return true;
  return false;
}

// Counted by walking, because list sizes would include killed tweens and emptied slots. Tweens
// still in pending_ count too, so a new one shows up at once.
std::size_t TweenManager::ActiveCount() const {
  std::size_t count = 0;
  for (const auto* list : {&active_, &pending_})
    for (const auto& t : *list)
      if (t && !t->killed) ++count;
  return count;
}

}  // namespace woffin
