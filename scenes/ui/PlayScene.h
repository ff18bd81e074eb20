#pragma once
// The game scene: the gameplay stage, the transition overlay, every screen wired to the hub, the
// level counter and the level sequence. The screens' interstitials and rewarded adverts go to the
// ad manager when one runs; without one an interstitial passes at once and a rewarded advert
// never pays (logged). Banners and the app-open advert go through `ads/AdSurfaces.h`.

#include "scenes/LevelStage.h"
#include "scenes/ui/GameScreens.h"

namespace woffin {

class CounterLevels;
class LevelConfig;
class LevelHandler;

inline constexpr const char* kGameSceneRoot = "GameScene";

struct PlayScene {
  LevelStage stage;
  LevelHandler* levels = nullptr;
  CounterLevels* counter = nullptr;
  GameScreens screens;
};

// Builds the scene into the current engine, inside its own build scope, playing `levels` (which
// must outlive the scene; null: no level to play).
PlayScene BuildPlayScene(const LevelConfig* levels);

}  // namespace woffin
