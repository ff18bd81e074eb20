#include "scenes/GameScene.h"

#include <string>

#include "audio/AudioConfig.h"
#include "audio/AudioManager.h"
#include "platform/log/Log.h"
#include "scenes/LevelCatalogue.h"
#include "scenes/ui/LoadingScreen.h"
#include "scenes/ui/PlayScene.h"
#include "services/RemoteConfig.h"

namespace woffin {

namespace {

// The loading scene: the managers that outlive scene changes start here, and the remote
// configuration reader fetches its values.
void BuildLoadingScene(Engine& /*engine*/) {
  GameObject::Create("LoadingScene");
  std::string error;
  const auto audio = LoadAudioCatalogue(AssetsDirectory() + "/audio/audio.json", error);
  if (audio) CreateAudioManager(*audio);
  else Log::Error("sounds unavailable: " + error);
  GameObject::Create("RemoteConfig").AddComponent<RemoteConfig>();
  BuildLoadingScreen();
}

}  // namespace

void BuildGameScene(Engine& /*engine*/) {
  GameObject::Create("GameScene");
  BuildPlayScene();
}

void RegisterScenes(Engine& engine) {
  engine.RegisterScene(kLoadingSceneIndex, BuildLoadingScene);
  engine.RegisterScene(kGameSceneIndex, BuildGameScene);
}

}  // namespace woffin
