#pragma once
// What the campaign benchmarks share: the shipped levels, read once, and a fresh game on them: a
// new player on memory stores, the simulated adverts answering, the game's two scenes registered.

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "platform/assets/AssetsDirectory.h"
#include "platform/headless/HeadlessHost.h"
#include "platform/services/SimulatedAdMediation.h"
#include "platform/stores/MemoryPreferencesStore.h"
#include "platform/stores/MemorySaveFileStore.h"
#include "platform/stores/Stores.h"
#include "player_data/IGameCatalogue.h"
#include "player_data/PlayerDataManager.h"
#include "scenes/GameContent.h"
#include "scenes/GameScene.h"

namespace woffin::bench {

inline const GameContent& Content() {
  static const GameContent content = [] {
    std::string error;
    auto loaded = LoadGameContent(AssetsDirectory(), error);
    if (!loaded) {
      std::fprintf(stderr, "%s\n", error.c_str());
      std::abort();
    }
    return std::move(*loaded);
  }();
  return content;
}

// A fresh player on memory stores and the simulated adverts, on a host of 1080 x 1920 pixels.
// By default the game scene is loaded at once, behind the loading scene's managers; with
// `throughLoadingScreen`, only the loading scene is, and its bar loads the game scene as on a
// device.
struct Game {
  explicit Game(bool throughLoadingScreen = false)
      : manager(preferences, saveFile, Catalogue()), sdks(&mediation, &network) {
    Stores::Use(&preferences, &saveFile);
    manager.Start();
    host = std::make_unique<HeadlessHost>();
    host->engine().SetScreenSize(1080, 1920);
    mediation.Attach(host->engine());
    GameSceneSetup setup;
    setup.content = &Content();
    RegisterScenes(host->engine(), setup);
    host->engine().LoadSceneImmediately(kLoadingSceneIndex);
    if (throughLoadingScreen) return;
    host->engine().LoadScene(kGameSceneIndex);
    host->Step();
  }
  ~Game() {
    host.reset();
    Stores::Use(nullptr, nullptr);
  }
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  static const StaticGameCatalogue& Catalogue() {
    static const StaticGameCatalogue catalogue = [] {
      StaticGameCatalogue c;
      c.normalLevels = static_cast<int>(Content().levels._levels.size());
      c.bonusLevels = static_cast<int>(Content().levels._levelsBonus.size());
      c.characterSkinNames = StaticGameCatalogue::NumberedNames("dog", 2);
      c.houseSkinNames = StaticGameCatalogue::NumberedNames("house", 1);
      c.backgroundSkinNames = StaticGameCatalogue::NumberedNames("bg", 1);
      return c;
    }();
    return catalogue;
  }

  MemoryPreferencesStore preferences;
  MemorySaveFileStore saveFile;
  PlayerDataManager manager;
  SimulatedAdMediation mediation{AdFill::Fill};
  SimulatedAdNetwork network;
  ScopedAdSdks sdks;
  std::unique_ptr<HeadlessHost> host;
};

}  // namespace woffin::bench
