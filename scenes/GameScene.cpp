#include "scenes/GameScene.h"

namespace woffin {

void BuildGameScene(Engine& /*engine*/) { GameObject::Create("GameScene"); }

void RegisterScenes(Engine& engine) {
  engine.RegisterScene(kLoadingSceneIndex, [](Engine&) { GameObject::Create("LoadingScene"); });
  engine.RegisterScene(kGameSceneIndex, BuildGameScene);
}

}  // namespace woffin
