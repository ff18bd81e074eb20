#include "scenes/GameScene.h"

#include <string>

#include "ads/AdsManager.h"
#include "audio/AudioConfig.h"
#include "audio/AudioManager.h"
#include "gameplay/GameStateHandler.h"
#include "gameplay/LevelHandler.h"
#include "gameplay/MouseInput.h"
#include "gameplay/SpawnerLines.h"
#include "localisation/LanguageManager.h"
#include "platform/log/Log.h"
#include "platform/render/Camera.h"
#include "player_data/SaveOnSuspend.h"
#include "player_data/SaveRetry.h"
#include "scenes/GameContent.h"
#include "platform/assets/AssetsDirectory.h"
#include "scenes/ui/LoadingScreen.h"
#include "scenes/ui/PlayScene.h"
#include "services/RemoteConfig.h"
#include "ui/LoseLevelPanel.h"
#include "rewards/PopupSpin.h"
#include "ui/MainMenu.h"
#include "ui/UIHandler.h"

namespace woffin {

void BuildLoadingScene(Engine& engine, const GameSceneSetup& setup) {
  GameObject::Create("LoadingScene");
  // The record's saves are written off the frame: losing focus or being suspended puts them on
  // the disk before the system may kill the game.
  SaveOnSuspend::AttachTo(engine);
  // A save that failed (a full disk) is tried again every few seconds while the game plays.
  SaveRetry::AttachTo(engine);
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
  // The screens' language before the first screen.
  if (setup.content && setup.content->languages) CreateLanguageManager(setup.content->languages);
  BuildLoadingScreen();
}

void BuildGameScene(Engine& /*engine*/, const GameSceneSetup& setup) {
  const PlayScene scene = BuildPlayScene(setup.content ? &setup.content->levels : nullptr);
  if (setup.content == nullptr) return;
  // The pages the screens link to are settings of the account file.
  scene.screens.menu->policyLink = setup.content->adsAccount.privacyPolicyLink;
  scene.screens.fail->moreGameLink = setup.content->adsAccount.moreGamesLink;
  scene.screens.spin->SetWheel(setup.content->spinWheel);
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
  // Comes from the hub's static instance rather than a search below the root, yet stays null when
  // there is no root.
  parts.screens = UIHandler::instance.get();
  return parts;
}

void RegisterScenes(Engine& engine, const GameSceneSetup& setup) {
  engine.RegisterScene(kLoadingSceneIndex, [setup](Engine& e) { BuildLoadingScene(e, setup); });
  engine.RegisterScene(kGameSceneIndex, [setup](Engine& e) { BuildGameScene(e, setup); });
}

}  // namespace woffin
