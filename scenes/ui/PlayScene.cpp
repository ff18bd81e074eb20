#include "scenes/ui/PlayScene.h"

#include "platform/log/Log.h"
#include "platform/scene/Engine.h"
#include "platform/services/NativeBridge.h"
#include "platform/services/Services.h"
#include "scenes/LevelCatalogue.h"
#include "scenes/ui/CatalogueLevelSequence.h"
#include "ui/UiAdverts.h"

namespace woffin {

namespace {

class SimulatedAdverts final : public IUiAdverts {
 public:
  void ShowAdUnit(std::function<void()> done, const std::string& /*placement*/) override {
    if (done) done();
  }
  void ShowRewardVideo(std::function<void()> done, const std::string& placement) override {
    Services::nativeBridge().ShowToast("Advert watched: " + placement);
    if (done) done();
  }
};

}  // namespace

PlayScene BuildPlayScene() {
  static SimulatedAdverts simulated;
  if (UiAdverts::current == nullptr) UiAdverts::current = &simulated;

  PlayScene scene;
  BuildScope scope;
  scene.stage = BuildLevelStage();
  scene.levels = &GameObject::Create("LevelHandler").AddComponent<CatalogueLevelSequence>();
  scene.screens = BuildGameScreens(scene.levels);
  std::string error;
  auto levels = LoadCatalogueLevels(AssetsDirectory(), error);
  if (!levels) Log::Error("no levels to play: " + error);
  scene.levels->Wire(levels ? std::move(*levels) : std::vector<LevelFile>{}, scene.stage, scene.screens.hub);
  return scene;
}

}  // namespace woffin
