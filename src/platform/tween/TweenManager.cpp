#include "platform/tween/TweenManager.h"

#include <algorithm>
#include <unordered_map>

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/detail/TweenCore.h"

namespace woffin {

namespace {
// Engine -> its manager. Entries are added and removed by the holder component, which dies in
// the engine's destructor, so no entry outlives its engine.
std::unordered_map<const Engine*, TweenManager*>& Managers() {
  static std::unordered_map<const Engine*, TweenManager*> managers;
  return managers;
}
}  // namespace

// Keeps an engine's manager alive on a persistent root object and registers it with the frame
// loop. Its constructor and destructor do the work (not Awake / OnDestroy), because a component
// made while a scene is being built is woken only later, and one never woken gets no OnDestroy.
class TweenManagerHolder final : public Component {
 public:
  explicit TweenManagerHolder(Engine& engine) : manager_(new TweenManager(engine)) {
    Managers()[&engine] = manager_.get();
    engine.AddSystem(FramePhase::Tweens, manager_.get());
  }
  ~TweenManagerHolder() override {
    Engine& engine = manager_->engine();
    engine.RemoveSystem(manager_.get());
    Managers().erase(&engine);
  }
  TweenManager& manager() { return *manager_; }

 private:
  std::unique_ptr<TweenManager> manager_;
};

TweenManager& TweenManager::Of(Engine& engine) {
  if (TweenManager* existing = Find(engine)) return *existing;
  auto owned = std::make_unique<GameObject>(engine, "TweenManager");
  GameObject& root = *owned;
  engine.AdoptRoot(std::move(owned));
  engine.DontDestroyOnLoad(root);
  return root.AddComponent<TweenManagerHolder>(engine).manager();
}

TweenManager* TweenManager::Find(const Engine& engine) {
  const auto it = Managers().find(&engine);
  return it == Managers().end() ? nullptr : it->second;
}

TweenManager::TweenManager(Engine& engine) : engine_(engine) {}

TweenManager::~TweenManager() {
  // Tweens die with the manager without running callbacks: the objects their callbacks capture
  // are being destroyed around us.
  for (auto* list : {&active_, &pending_})
    for (auto& tween : *list)
      if (tween) tween->DieSilently();
}

void TweenManager::Adopt(std::shared_ptr<detail::TweenCore> tween) {
  tween->manager = this;
  pending_.push_back(std::move(tween));
}

std::shared_ptr<detail::TweenCore> TweenManager::Release(const detail::TweenCore& tween) {
  std::shared_ptr<detail::TweenCore> owned;
  const auto same = [&](const auto& t) { return t.get() == &tween; };
  if (auto it = std::find_if(pending_.begin(), pending_.end(), same); it != pending_.end()) {
    owned = std::move(*it);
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
  pending_.clear();
  for (std::size_t i = 0; i < active_.size(); ++i) {
    const std::shared_ptr<detail::TweenCore> tween = active_[i];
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
                       if (t.complete || t.endless()) return false;
                       t.Complete();
                       return true;
                     });
}

int TweenManager::Pause(const Object& target) {
  return ForEachLive([&](const detail::TweenCore& t) { return t.Targets(target) && t.playing; },
                     [](detail::TweenCore& t) {
                       t.playing = false;
                       return true;
                     });
}

int TweenManager::Play(const Object& target) {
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

std::size_t TweenManager::ActiveCount() const {
  std::size_t count = 0;
  for (const auto* list : {&active_, &pending_})
    for (const auto& t : *list)
      if (t && !t->killed) ++count;
  return count;
}

}  // namespace woffin
