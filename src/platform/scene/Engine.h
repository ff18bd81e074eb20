#pragma once
// The frame loop and everything it owns: the scene's root objects, the component registry, time,
// input, routines, the main-thread queue, destroys, scene loading, and the seams where physics,
// tweens and rendering plug in.
//
// One frame, in order:
//   sample input -> drain the main-thread queue -> pending Starts -> fixed steps of 0.02 s game
//   time (FixedUpdate, then physics and trigger reports) -> pending Starts -> Update -> routines
//   -> tweens -> LateUpdate -> render -> end-of-frame destroys -> pending scene load.

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/events/Event.h"
#include "platform/input/Input.h"
#include "platform/routines/RoutineRunner.h"
#include "platform/scene/GameObject.h"
#include "platform/tasks/MainThreadQueue.h"
#include "platform/time/Time.h"

namespace woffin {

// A subsystem stepped by the frame loop at one of its seams.
class FrameSystem {
 public:
  virtual ~FrameSystem() = default;
  // dt is the step's game time (the fixed step for physics), unscaledDt its real time.
  virtual void Step(float dt, float unscaledDt) = 0;
};

enum class FramePhase { Physics, Tweens, Render };
inline constexpr std::size_t kFramePhases = 3;

// A subsystem the engine owns for its whole life (the tween manager, for one): made on first use,
// destroyed after every scene object, so that OnDestroy hooks can still reach it.
class EngineExtension {
 public:
  virtual ~EngineExtension() = default;
};

class Engine {
 public:
  Engine();
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // The engine game code runs in (the most recently created one still alive).
  static Engine& Current();
  static bool HasCurrent();

  // Runs one frame that took realDelta seconds of real time.
  void Frame(float realDelta);

  // Scene.
  const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }
  GameObject* FindRoot(std::string_view name) const;
  // Finds the first active object with this name, depth-first over the roots.
  GameObject* Find(std::string_view name) const;
  void Destroy(GameObject* object, float delay = 0);
  void Destroy(Component* component, float delay = 0);
  void DontDestroyOnLoad(GameObject& object);

  // Scenes are built by registered builders; LoadScene takes effect at the end of the frame.
  using SceneBuilder = std::function<void(Engine&)>;
  void RegisterScene(int index, SceneBuilder builder);
  void LoadScene(int index);
  // For hosts at start-up: loads at once instead of at the end of a frame.
  void LoadSceneImmediately(int index);
  int activeSceneIndex() const { return activeScene_; }
  Event<int>& sceneLoaded() { return sceneLoaded_; }

  // While a build scope is open, new objects and components wait; when the outermost scope
  // closes, each one wakes (Awake, then OnEnable) in hierarchy order, as a template would.
  void BeginBuild() { ++buildDepth_; }
  void EndBuild();
  bool building() const { return buildDepth_ > 0; }

  // Application state, forwarded to every active component. A pause (the application went to
  // the background, true, or came back, false) is then raised on applicationPaused, where what
  // lives outside the scene (the advert SDKs) hears it.
  void SetApplicationFocus(bool hasFocus);
  void SetApplicationPause(bool paused);
  Event<bool>& applicationPaused() { return applicationPaused_; }

  // The extension of type T, or null; extensions are few, so a scan is cheap.
  template <class T>
  T* FindExtension() const {
    for (const auto& e : extensions_)
      if (auto* t = dynamic_cast<T*>(e.get())) return t;
    return nullptr;
  }
  template <class T>
  T& AddExtension(std::unique_ptr<T> extension) {
    T& ref = *extension;
    extensions_.push_back(std::move(extension));
    return ref;
  }

  void AddSystem(FramePhase phase, FrameSystem* system);
  void RemoveSystem(FrameSystem* system);

  TimeState& time() { return time_; }
  InputState& input() { return input_; }
  RoutineRunner& routines() { return routines_; }
  MainThreadQueue& mainThread() { return queue_; }
  int screenWidth() const { return screenWidth_; }
  int screenHeight() const { return screenHeight_; }
  void SetScreenSize(int width, int height) {
    screenWidth_ = width;
    screenHeight_ = height;
  }
  int targetFrameRate() const { return targetFrameRate_; }
  void SetTargetFrameRate(int fps) { targetFrameRate_ = fps; }

  // Counts changes that can move or reshape a collider (a transform moved, rotated, scaled or
  // reparented; a collider's box, trigger flag or layer set): the collision world skips its
  // sync with the colliders while the count stands still.
  std::uint64_t placementChanges() const { return placementChanges_; }
  void NotePlacementChange() { ++placementChanges_; }
  // Of those, the changes to what a collider is made of besides its transform (its box, trigger
  // flag or layer): while this count stands still, a collider whose transform's world matrix
  // did not change is as it was.
  std::uint64_t colliderChanges() const { return colliderChanges_; }
  void NoteColliderChange() {
    ++colliderChanges_;
    ++placementChanges_;
  }

  // How many components were ever attached in this engine: a value that changes whenever one is
  // added, for callers that keep a list of components and must know when it may be incomplete.
  std::uint64_t componentsAttached() const { return nextOrder_ - 1; }

  // Registry hooks used by GameObject.
  void Register(Component& component);
  void AdoptRoot(std::unique_ptr<GameObject> root);
  std::unique_ptr<GameObject> ReleaseRoot(GameObject& root);
  void Activate(GameObject& object);
  void Deactivate(GameObject& object);
  void EnableComponent(Component& component);
  void DisableComponent(Component& component);

 private:
  void RunPendingStarts();
  // Runs `hook` on every started, active and enabled component whose role overrides the hook
  // (its `idleBit` is not set).
  template <class F>
  void ForEachLive(std::vector<Component*>& callees, std::uint8_t idleBit, F&& hook);
  void ProcessDestroys();
  void DestroyNow(GameObject& object);
  void DestroyNow(Component& component);
  void EndLifeOf(GameObject& object);
  void LoadPendingScene();
  void StepSystems(FramePhase phase, float dt, float unscaledDt);

  struct DelayedDestroy {
    std::weak_ptr<const int> life;
    GameObject* object = nullptr;
    Component* component = nullptr;
    double due = 0;
  };

  std::vector<std::unique_ptr<GameObject>> roots_;
  std::vector<Component*> registry_;  // creation order; destroyed slots become null until compacted
  // The components of the registry whose per-frame hook may do something, in creation order: a
  // component leaves a list once the hook turned out to be the base's no-op.
  std::vector<Component*> fixedUpdaters_, updaters_, lateUpdaters_;
  std::vector<FrameSystem*> steppingSystems_;  // the systems of the phase being stepped
  std::vector<Component*> pendingStarts_;
  std::vector<DelayedDestroy> destroys_;
  std::map<int, SceneBuilder> scenes_;
  std::array<std::vector<FrameSystem*>, kFramePhases> systems_;  // per phase, in the order added
  std::vector<std::unique_ptr<EngineExtension>> extensions_;
  Event<int> sceneLoaded_;
  Event<bool> applicationPaused_;
  TimeState time_;
  InputState input_;
  RoutineRunner routines_;
  MainThreadQueue queue_;
  Engine* previous_ = nullptr;
  std::uint64_t nextOrder_ = 1;
  std::uint64_t placementChanges_ = 0;
  std::uint64_t colliderChanges_ = 0;
  int buildDepth_ = 0;
  int activeScene_ = -1;
  int pendingScene_ = -1;
  int screenWidth_ = 1080;
  int screenHeight_ = 1920;
  int targetFrameRate_ = 60;
  bool tearingDown_ = false;
};

// Shorthands for game code, acting on the current engine.
inline void Destroy(GameObject* object, float delay = 0) { Engine::Current().Destroy(object, delay); }
inline void Destroy(Component* component, float delay = 0) { Engine::Current().Destroy(component, delay); }

// Opens a build scope for as long as it lives.
class BuildScope {
 public:
  explicit BuildScope(Engine& engine = Engine::Current()) : engine_(engine) { engine_.BeginBuild(); }
  ~BuildScope() { engine_.EndBuild(); }
  BuildScope(const BuildScope&) = delete;
  BuildScope& operator=(const BuildScope&) = delete;

 private:
  Engine& engine_;
};

}  // namespace woffin
