#pragma once
// The game scene as the screens play it: the gameplay stage, the level sequence over the
// catalogue, and every screen wired to them; adverts go through `UiAdverts::current`, which
// falls back to simulated ones (an interstitial passes at once, a rewarded advert pays at once,
// with a toast) when nothing else was put in place.

#include "scenes/LevelStage.h"
#include "scenes/ui/GameScreens.h"

namespace woffin {

class CatalogueLevelSequence;

struct PlayScene {
  LevelStage stage;
  CatalogueLevelSequence* levels = nullptr;
  GameScreens screens;
};

// Builds the scene into the current engine (inside its own build scope). Without a usable level
// catalogue the screens still build, and the error is logged.
PlayScene BuildPlayScene();

}  // namespace woffin
