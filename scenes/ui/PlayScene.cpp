#include "scenes/ui/PlayScene.h"

#include "ads/AdsManager.h"
#include "gameplay/CounterLevels.h"
#include "gameplay/LevelHandler.h"
#include "platform/log/Log.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "ui/ILevelSequence.h"
#include "ui/InGameOverlay.h"
#include "ui/UIHandler.h"
#include "ui/UiAdverts.h"

namespace woffin {

namespace {

// Above every panel: the overlay hides the level while it is swapped.
constexpr int kTransitionSortingOrder = 1000;

// The screens' interstitials and rewarded adverts, answered by the process-wide ad manager when
// one runs (it is looked up at each call: it outlives scenes and may come after them). Without
// one an interstitial passes at once and a rewarded advert never pays (logged). It lives on the
// scene's root, so it goes only with the whole scene, the screens that hold it included.
class GameAdverts final : public Component, public IUiAdverts {
 public:
  void ShowAdUnit(std::function<void()> done, const std::string& placement) override {
    if (AdsManager::instance != nullptr) AdsManager::instance->ShowAdUnit(std::move(done), placement, false);
    else if (done) done();
  }
  void ShowRewardVideo(std::function<void()> done, const std::string& placement) override {
    if (AdsManager::instance != nullptr) AdsManager::instance->ShowRewardVideo(std::move(done), placement);
    else Log::Warning("no ad manager: no rewarded advert at " + placement);
  }
};

// What the screens ask of the level sequence, answered by the scene's LevelHandler.
class LevelHandlerCalls final : public Component, public ILevelSequence {
 public:
  Ref<LevelHandler> handler;
  void SpawnCurrentLevel() override {
    if (handler) handler->SpawnCurrentLevel();
  }
  void DestroyLevel() override {
    if (handler) handler->DestroyLevel();
  }
  void ShowGuides() override {
    if (handler) handler->ShowGuides();
  }
  void OffTut() override {
    if (handler) handler->OffTut();
  }
  int CountLevels() const override { return handler ? handler->CountLevels() : 0; }
};

// The full-screen transition overlay, hidden until a spawn shows it.
CanvasGroup& BuildTransitionOverlay(GameObject& parent) {
  GameObject& canvasObject = GameObject::Create("FxPlay", &parent);
  canvasObject.AddComponent<Canvas>().SetSortingOrder(kTransitionSortingOrder);
  canvasObject.AddComponent<RectTransform>();
  CanvasGroup& group = canvasObject.AddComponent<CanvasGroup>();
  GameObject& cover = GameObject::Create("Cover", &canvasObject);
  cover.AddComponent<RectTransform>().Stretch();
  cover.AddComponent<Image>().SetColor({0.99f, 0.96f, 0.88f, 1});
  canvasObject.SetActive(false);
  return group;
}

}  // namespace

PlayScene BuildPlayScene(const LevelConfig* levels) {
  PlayScene scene;
  BuildScope scope;
  GameObject& root = GameObject::Create(kGameSceneRoot);
  auto& adverts = root.AddComponent<GameAdverts>();
  scene.stage = BuildLevelStage(&root);
  CanvasGroup& transition = BuildTransitionOverlay(root);
  // The level counter listens to "next" before the sequence does, so that it reads the number
  // of the level just won: no interstitial after a level whose number is a multiple of 10. The
  // scope enables objects in hierarchy order, so the counter's object comes first.
  scene.counter = &GameObject::Create("CounterLevels", &root).AddComponent<CounterLevels>();
  GameObject& sequence = GameObject::Create("LevelHandler", &root);
  auto& calls = sequence.AddComponent<LevelHandlerCalls>();
  scene.screens = BuildGameScreens(&calls, adverts, &root);
  UIHandler& hub = *scene.screens.hub;
  scene.counter->Wire(&hub);
  scene.levels = &sequence.AddComponent<LevelHandler>();
  scene.levels->Wire(levels, scene.stage.gameStateHandler, &hub, scene.screens.overlay, &transition);
  calls.handler = scene.levels;
  return scene;
}

}  // namespace woffin
