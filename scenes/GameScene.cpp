#include "scenes/GameScene.h"

#include <string>

#include "ads/AdsManager.h"
#include "audio/AudioConfig.h"
#include "audio/AudioManager.h"
#include "gameplay/CounterLevels.h"
#include "gameplay/GameStateHandler.h"
#include "gameplay/LevelHandler.h"
#include "gameplay/MouseInput.h"
#include "gameplay/SpawnerLines.h"
#include "platform/render/Camera.h"
#include "platform/log/Log.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "scenes/GameContent.h"
#include "scenes/LevelCatalogue.h"
#include "services/RemoteConfig.h"

namespace woffin {

namespace {

constexpr const char* kGameSceneRoot = "GameScene";
// Above every panel: the overlay hides the level while it is swapped.
constexpr int kTransitionSortingOrder = 1000;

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

void BuildLoadingScene(Engine& /*engine*/, const GameSceneSetup& setup) {
  GameObject::Create("LoadingScene");
  std::string error;
  const auto audio = LoadAudioCatalogue(AssetsDirectory() + "/audio/audio.json", error);
  if (audio) CreateAudioManager(*audio);
  else Log::Error("sounds unavailable: " + error);
  GameObject::Create("RemoteConfig").AddComponent<RemoteConfig>();
  if (AdsManager::instance == nullptr) {
    BuildScope scope;
    AdsManager& ads = GameObject::Create("AdsManager").AddComponent<AdsManager>();
    if (setup.content) ads.SetAccount(setup.content->adsAccount);
  }
}

void BuildGameScene(Engine& /*engine*/, const GameSceneSetup& setup) {
  BuildScope scope;
  GameObject& root = GameObject::Create(kGameSceneRoot);
  const LevelStage stage = BuildLevelStage(&root);
  GameObject::Create("EventSystem", &root).AddComponent<EventSystem>();
  CanvasGroup& overlay = BuildTransitionOverlay(root);

  StandInScreens& screens = GameObject::Create("UIHandler", &root).AddComponent<StandInScreens>();
  screens.SetBonusChoice(setup.bonus);
  screens.SetNotes(setup.notes);
  // The level counter listens to "next" before the sequence does, so that it reads the number
  // of the level just won: no interstitial after a level whose number is a multiple of 10.
  GameObject::Create("CounterLevels", &root).AddComponent<CounterLevels>().Wire(&screens);
  LevelHandler& handler = GameObject::Create("LevelHandler", &root).AddComponent<LevelHandler>();
  handler.Wire(setup.content ? &setup.content->levels : nullptr, stage.gameStateHandler, &screens, &overlay);
  screens.Wire(&handler);
}

GameSceneParts FindGameScene(Engine& engine) {
  GameSceneParts parts;
  GameObject* root = engine.FindRoot(kGameSceneRoot);
  if (root == nullptr) return parts;
  parts.stage.camera = root->GetComponentInChildren<Camera>(true);
  parts.stage.mouseInput = root->GetComponentInChildren<MouseInput>(true);
  parts.stage.gameStateHandler = root->GetComponentInChildren<GameStateHandler>(true);
  parts.stage.spawnerLines = root->GetComponentInChildren<SpawnerLines>(true);
  parts.levelHandler = root->GetComponentInChildren<LevelHandler>(true);
  parts.screens = root->GetComponentInChildren<StandInScreens>(true);
  return parts;
}

void RegisterScenes(Engine& engine, const GameSceneSetup& setup) {
  engine.RegisterScene(kLoadingSceneIndex, [setup](Engine& e) { BuildLoadingScene(e, setup); });
  engine.RegisterScene(kGameSceneIndex, [setup](Engine& e) { BuildGameScene(e, setup); });
}

}  // namespace woffin
