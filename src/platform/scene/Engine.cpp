/*
 * Drives the scene: components enter the phase lists through Register, wake in Activate, queue for
 * Start in EnableComponent, and are called by Frame only once RunPendingStarts has marked them
 * started. Destroy requests and scene loads asked for during a frame are only recorded, then
 * carried out at its end, so that the phases do not walk lists that are being torn down. The
 * registry, phase lists and start queue hold plain pointers while the object tree owns the memory,
 * so both DestroyNow overloads clear those lists before they free anything.
 */
#include "platform/scene/Engine.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <string>

#include "platform/log/Log.h"

namespace woffin {

namespace {
Engine* g_currentEngine = nullptr;

// Visits an object and every descendant whose own active flag is set (the subtree that follows
// the object's activation), depth-first, children in order.
template <class F>
void ForEachFollowing(GameObject& object, F&& f) {
  // The visitor runs hooks that may append children, so the loop below goes by index and reads the
  // size again on each turn.
  f(object);
  for (std::size_t i = 0; i < object.children().size(); ++i) {
    GameObject& child = *object.children()[i];
    if (child.activeSelf()) ForEachFollowing(child, f);
  }
}
}  // namespace

// Engines nest like a stack: each remembers the one it found and puts it back when it goes, so
// they must be destroyed in reverse order of creation.
Engine::Engine() : previous_(g_currentEngine) { g_currentEngine = this; }

Engine::~Engine() {
  tearingDown_ = true;
  // Every object gets its OnDisable and OnDestroy, so listeners unsubscribe before memory goes.
  while (!roots_.empty()) {
    GameObject* last = roots_.back().get();
    DestroyNow(*last);
    // DestroyNow normally takes the root out of the list itself, but returns early for one already
    // being destroyed; popping it here keeps the loop advancing.
    if (!roots_.empty() && roots_.back().get() == last) roots_.pop_back();
  }
  // Moved out first, so that an extension going away no longer finds itself or the others.
  auto extensions = std::move(extensions_);
  while (!extensions.empty()) extensions.pop_back();
  // Restored last, so that the OnDestroy hooks and extension destructors above still get this
  // engine from Current.
  g_currentEngine = previous_;
}

Engine& Engine::Current() {
  if (g_currentEngine == nullptr) throw std::logic_error("no engine is running");
  return *g_currentEngine;
}

bool Engine::HasCurrent() { return g_currentEngine != nullptr; }

// ---------------------------------------------------------------------------------------------
// Frame loop

void Engine::Frame(float realDelta) {
  if (realDelta < 0) realDelta = 0;
  time_.realtimeSinceStartup += realDelta;
  // Only realtimeSinceStartup takes the whole delta. With a maximum of 0.1 s, a frame of 2 s adds
  // 2 to it but 0.1 to unscaledTime, which is also the clock that WaitRealtime measures against.
  time_.unscaledDeltaTime = std::min(realDelta, time_.maximumDeltaTime);
  time_.unscaledTime += time_.unscaledDeltaTime;
  time_.deltaTime = time_.unscaledDeltaTime * time_.timeScale;
  const double frameTime = time_.time + time_.deltaTime;
  ++time_.frameCount;
  routines_.SetClocks(time_.time, time_.unscaledTime);

  input_.Sample();
  queue_.Drain();
  RunPendingStarts();

  time_.inFixedStep = true;
  // Catches up in whole steps and leaves the rest for later frames: with steps of 0.02, fixedTime
  // 0.10 and frameTime 0.15, it runs 0.12 and 0.14 and stops before 0.16. The small tolerance
  // keeps rounding from postponing a step that is exactly due. fixedDeltaTime must be above zero
  // or the loop would not end.
  while (time_.fixedTime + time_.fixedDeltaTime <= frameTime + 1e-9) {
    time_.fixedTime += time_.fixedDeltaTime;
    // Hooks in a fixed step read that step's time as the game time; the frame's own time is set
    // after the loop.
    time_.time = time_.fixedTime;
    ForEachLive(fixedUpdaters_, Component::kIdleFixedUpdate, [](Component& c) { c.FixedUpdate(); });
    StepSystems(FramePhase::Physics, time_.fixedDeltaTime, time_.fixedDeltaTime);
  }
  time_.inFixedStep = false;
  time_.time = frameTime;
  time_.timeSinceLevelLoad = time_.time - time_.levelLoadTime;
  routines_.SetClocks(time_.time, time_.unscaledTime);

  // Run again for components enabled during the fixed steps, so that they get Start before this
  // frame's Update.
  RunPendingStarts();
  ForEachLive(updaters_, Component::kIdleUpdate, [](Component& c) { c.Update(); });
  routines_.Tick(time_.time, time_.unscaledTime);
  StepSystems(FramePhase::Tweens, time_.deltaTime, time_.unscaledDeltaTime);
  ForEachLive(lateUpdaters_, Component::kIdleLateUpdate, [](Component& c) { c.LateUpdate(); });
  StepSystems(FramePhase::Render, time_.deltaTime, time_.unscaledDeltaTime);
  ProcessDestroys();
  LoadPendingScene();
}

template <class F>
void Engine::ForEachLive(std::vector<Component*>& callees, std::uint8_t idleBit, F&& hook) {
  // Components added during the phase first run in the next one (after their Start).
  const std::size_t count = callees.size();
  // The base hook bodies set the idle bit when called, so a component that inherits one is called
  // once and then dropped. Erasing waits until after the loop because it shifts the indices. An
  // override must not call the base body, or it is dropped as well.
  bool idleFound = false;
  for (std::size_t i = 0; i < count && i < callees.size(); ++i) {
    Component* c = callees[i];
    if (c->destroyed_ || !c->started_ || !c->isActiveAndEnabled()) continue;
    hook(*c);
    idleFound = idleFound || (c->idleHooks_ & idleBit) != 0;
  }
  if (idleFound) std::erase_if(callees, [idleBit](Component* c) { return (c->idleHooks_ & idleBit) != 0; });
}

void Engine::RunPendingStarts() {
  while (!pendingStarts_.empty()) {
    // Start may enable further components, which queue in the emptied list and are started by the
    // next turn of the outer loop. A component skipped below for being inactive is queued again by
    // EnableComponent when it comes back.
    std::vector<Component*> batch;
    batch.swap(pendingStarts_);
    for (Component* c : batch) {
      // A component destroyed before its first frame never starts.
      if (c->destroyed_ || c->started_ || c->destroyRequested_ || !c->isActiveAndEnabled()) continue;
      if (c->owner_->destroyPending()) continue;
      // Set before the call, so that a component switched off and on inside Start is not queued
      // again. It also skips the second entry of one that was toggled while waiting.
      c->started_ = true;
      c->Start();
    }
  }
}

void Engine::StepSystems(FramePhase phase, float dt, float unscaledDt) {
  // A copy of the phase's systems, since a system may add or remove systems as it steps.
  steppingSystems_ = systems_[static_cast<std::size_t>(phase)];
  // A system removed during this loop is still in the copy and may be stepped once more, so it
  // must stay alive until the phase ends.
  for (std::size_t i = 0; i < steppingSystems_.size(); ++i) steppingSystems_[i]->Step(dt, unscaledDt);
}

void Engine::AddSystem(FramePhase phase, FrameSystem* system) {
  systems_[static_cast<std::size_t>(phase)].push_back(system);
}

void Engine::RemoveSystem(FrameSystem* system) {
  for (auto& phase : systems_) std::erase(phase, system);
}

// ---------------------------------------------------------------------------------------------
// Lifecycle

void Engine::Register(Component& component) {
  component.order_ = nextOrder_++;
  registry_.push_back(&component);
  // idleHooks_ must be filled from the role type before this point: a value of 6 (2 for
  // FixedUpdate, 4 for LateUpdate) puts the component in updaters_ alone.
  if (!(component.idleHooks_ & Component::kIdleFixedUpdate)) fixedUpdaters_.push_back(&component);
  if (!(component.idleHooks_ & Component::kIdleUpdate)) updaters_.push_back(&component);
  if (!(component.idleHooks_ & Component::kIdleLateUpdate)) lateUpdaters_.push_back(&component);
}

void Engine::AdoptRoot(std::unique_ptr<GameObject> root) { roots_.push_back(std::move(root)); }

// Hands ownership to the caller, so dropping the result deletes the object; null when it is not a
// root.
std::unique_ptr<GameObject> Engine::ReleaseRoot(GameObject& root) {
  auto it = std::find_if(roots_.begin(), roots_.end(), [&](const auto& r) { return r.get() == &root; });
  if (it == roots_.end()) return nullptr;
  std::unique_ptr<GameObject> owned = std::move(*it);
  roots_.erase(it);
  return owned;
}

void Engine::EndBuild() {
  if (buildDepth_ == 0) throw std::logic_error("EndBuild without BeginBuild");
  if (--buildDepth_ > 0) return;
  // Visits roots that were awake before the build too; the awoken_ and onEnableCalled_ flags keep
  // their hooks from running twice.
  for (std::size_t i = 0; i < roots_.size(); ++i)
    if (roots_[i]->activeSelf()) Activate(*roots_[i]);
}

void Engine::Activate(GameObject& object) {
  if (building() || !object.activeInHierarchy()) return;
  ForEachFollowing(object, [this](GameObject& go) {
    for (std::size_t i = 0; i < go.components_.size(); ++i) {
      Component* c = go.components_[i].get();
      if (c->destroyed_) continue;
      if (!c->awoken_) {
        c->awoken_ = true;
        c->Awake();
      }
      // Asked again because Awake may have switched the object off. A disabled component still
      // gets Awake, but no OnEnable. Since both hooks run per component, one component's OnEnable
      // can precede the next one's Awake.
      if (go.activeInHierarchy() && c->enabled_ && !c->onEnableCalled_) EnableComponent(*c);
    }
  });
}

void Engine::Deactivate(GameObject& object) {
  ForEachFollowing(object, [this](GameObject& go) {
    for (std::size_t i = 0; i < go.components_.size(); ++i) {
      Component* c = go.components_[i].get();
      DisableComponent(*c);
      // Comes after OnDisable, so that a routine started by that hook ends too. DisableComponent
      // alone leaves routines running.
      routines_.StopAll(c);
    }
  });
}

void Engine::EnableComponent(Component& c) {
  if (c.onEnableCalled_ || c.destroyed_) return;
  c.onEnableCalled_ = true;
  c.OnEnable();
  if (!c.started_) pendingStarts_.push_back(&c);
}

void Engine::DisableComponent(Component& c) {
  // OnDisable runs only to match an earlier OnEnable, so repeated calls do nothing.
  if (!c.onEnableCalled_) return;
  c.onEnableCalled_ = false;
  c.OnDisable();
}

void Engine::SetApplicationFocus(bool hasFocus) {
  const std::size_t count = registry_.size();
  for (std::size_t i = 0; i < count && i < registry_.size(); ++i)
    if (!registry_[i]->destroyed_ && registry_[i]->isActiveAndEnabled()) registry_[i]->OnApplicationFocus(hasFocus);
}

void Engine::SetApplicationPause(bool paused) {
  const std::size_t count = registry_.size();
  for (std::size_t i = 0; i < count && i < registry_.size(); ++i)
    if (!registry_[i]->destroyed_ && registry_[i]->isActiveAndEnabled()) registry_[i]->OnApplicationPause(paused);
  applicationPaused_.Invoke(paused);
}

// ---------------------------------------------------------------------------------------------
// Destroy

void Engine::Destroy(GameObject* object, float delay) {
  if (object == nullptr || !object->alive()) return;
  if (delay <= 0) object->destroyPending_ = true;
  // A due time of -1 has already passed, so the request is met at the next ProcessDestroys; a
  // delay of 0.5 at game time 10 gives 10.5. The life token lets a request outlast its object
  // without the pointer being used.
  destroys_.push_back({object->lifeToken(), object, nullptr, delay > 0 ? time_.time + delay : -1.0});
}

void Engine::Destroy(Component* component, float delay) {
  if (component == nullptr || !component->alive()) return;
  if (delay <= 0) component->destroyRequested_ = true;
  destroys_.push_back({component->lifeToken(), nullptr, component, delay > 0 ? time_.time + delay : -1.0});
}

void Engine::ProcessDestroys() {
  // OnDestroy may ask for more destroys; those due now are handled in the same frame.
  for (int pass = 0; pass < 16 && !destroys_.empty(); ++pass) {
    std::vector<DelayedDestroy> due;
    std::vector<DelayedDestroy> later;
    for (auto& d : destroys_) {
      if (d.life.expired()) continue;
      (d.due <= time_.time + 1e-9 ? due : later).push_back(d);
    }
    // Put back before any hook runs, so that new requests join this list and are seen by the next
    // pass.
    destroys_.swap(later);
    if (due.empty()) break;
    for (auto& d : due) {
      // Checked a second time because an earlier destroy in this pass may have taken this one
      // along, as when a parent and its child are both due.
      if (d.life.expired()) continue;
      if (d.object) DestroyNow(*d.object);
      else DestroyNow(*d.component);
    }
  }
}

void Engine::EndLifeOf(GameObject& object) {
  object.ForEachInHierarchy([this](GameObject& go) {
    for (auto& c : go.components_) {
      routines_.StopAll(c.get());
      // Also marks components that never woke: they get no OnDestroy, yet the clean-up in
      // DestroyNow finds its entries by this flag.
      c->destroyed_ = true;
      c->EndLife();
    }
    go.transform_.End();
    go.EndLife();
  });
}

void Engine::DestroyNow(GameObject& object) {
  if (!object.alive() || object.destroyRequested_) return;
  // The whole tree is marked before any hook runs, so a hook that destroys an object of the same
  // tree returns at the guard above.
  object.ForEachInHierarchy([](GameObject& go) { go.destroyRequested_ = true; });
  if (object.activeInHierarchy()) Deactivate(object);
  object.ForEachInHierarchy([](GameObject& go) {
    for (std::size_t i = 0; i < go.components_.size(); ++i) {
      Component* c = go.components_[i].get();
      if (c->awoken_ && !c->destroyed_) {
        c->destroyed_ = true;  // OnDestroy runs once
        c->OnDestroy();
      }
    }
  });
  EndLifeOf(object);
  std::erase_if(registry_, [](Component* c) { return c->destroyed_; });
  for (auto* callees : {&fixedUpdaters_, &updaters_, &lateUpdaters_})
    std::erase_if(*callees, [](Component* c) { return c->destroyed_; });
  std::erase_if(pendingStarts_, [](Component* c) { return c->destroyed_; });

  // Keeps the object alive until the function returns, by which time its parent or the root list
  // no longer refers to it.
  std::unique_ptr<GameObject> owned;
  if (GameObject* parent = object.parent_) {
    auto& siblings = parent->children_;
    auto it = std::find_if(siblings.begin(), siblings.end(), [&](const auto& s) { return s.get() == &object; });
    owned = std::move(*it);
    siblings.erase(it);
  } else {
    owned = ReleaseRoot(object);
  }
}

void Engine::DestroyNow(Component& component) {
  if (!component.alive() || component.destroyed_) return;
  DisableComponent(component);
  component.destroyed_ = true;
  if (component.awoken_) component.OnDestroy();
  routines_.StopAll(&component);
  component.EndLife();
  std::erase_if(registry_, [&](Component* c) { return c == &component; });
  for (auto* callees : {&fixedUpdaters_, &updaters_, &lateUpdaters_})
    std::erase_if(*callees, [&](Component* c) { return c == &component; });
  std::erase_if(pendingStarts_, [&](Component* c) { return c == &component; });
  auto& list = component.owner_->components_;
  // Frees the component, so it must stay the last step.
  std::erase_if(list, [&](const auto& c) { return c.get() == &component; });
}

// ---------------------------------------------------------------------------------------------
// Scenes and lookup

void Engine::DontDestroyOnLoad(GameObject& object) { object.root().persistent_ = true; }

// Replaces an earlier builder at the same index. The index must not be negative, since
// LoadPendingScene reads that as no request.
void Engine::RegisterScene(int index, SceneBuilder builder) { scenes_[index] = std::move(builder); }

// Only the index is kept, so the last request in a frame wins.
void Engine::LoadScene(int index) { pendingScene_ = index; }

void Engine::LoadSceneImmediately(int index) {
  // Objects are freed during this call, so it must not be made from a hook of an object that would
  // leave.
  pendingScene_ = index;
  LoadPendingScene();
}

void Engine::LoadPendingScene() {
  if (pendingScene_ < 0) return;
  const int index = pendingScene_;
  // Cleared first, so that a LoadScene made by a hook, the builder or a listener survives as a new
  // request.
  pendingScene_ = -1;
  auto builder = scenes_.find(index);
  if (builder == scenes_.end()) {
    // An unknown index leaves the current scene in place.
    Log::Error("no scene is registered at index " + std::to_string(index));
    return;
  }
  // Collected beforehand because DestroyNow removes entries from roots_.
  std::vector<GameObject*> leaving;
  for (auto& r : roots_)
    if (!r->persistent_) leaving.push_back(r.get());
  for (GameObject* r : leaving) DestroyNow(*r);
  // Delayed destroys of the objects that stay are kept; those of the objects gone have expired.

  activeScene_ = index;
  time_.levelLoadTime = time_.time;
  time_.timeSinceLevelLoad = 0;
  {
    // The scope closes before sceneLoaded is raised, so listeners find the new objects awake,
    // though their Starts are still pending.
    BuildScope scope(*this);
    builder->second(*this);
  }
  sceneLoaded_.Invoke(index);
}

GameObject* Engine::FindRoot(std::string_view name) const {
  for (auto& r : roots_)
    if (r->name() == name) return r.get();
  return nullptr;
}

GameObject* Engine::Find(std::string_view name) const {
  GameObject* found = nullptr;
  for (auto& r : roots_) {
    r->ForEachInHierarchy(
        [&](GameObject& go) {
          // The walk cannot be cut short, so the null test keeps the first match within a root.
          if (found == nullptr && go.name() == name) found = &go;
        },
        false);
    if (found) break;
  }
  return found;
}

}  // namespace woffin
