#pragma once
// Builders of the game's scenes, registered with the engine by index. The window and the
// headless runs load the same two scenes.
//
// The loading scene starts the managers that outlive scene changes (audio, remote configuration,
// the ad manager, the language manager) and shows the loading screen, which loads the game scene when its bar is full.
// The game scene holds the gameplay stage, the transition overlay, the screens with their hub,
// the level counter and the level sequence; the hub's first frame spawns the player's current
// level.

#include <functional>
#include <string>

#include "platform/scene/Engine.h"
#include "scenes/LevelStage.h"

namespace woffin {

struct GameContent;
class LevelHandler;
class UIHandler;

inline constexpr int kLoadingSceneIndex = 0;
inline constexpr int kGameSceneIndex = 1;

struct GameSceneSetup {
  // The levels and the account; must outlive the engine.
  const GameContent* content = nullptr;
};

// The game scene's parts, found in the running scene (null members before it is built).
struct GameSceneParts {
  LevelStage stage;
  LevelHandler* levelHandler = nullptr;
  UIHandler* screens = nullptr;
};
GameSceneParts FindGameScene(Engine& engine);

void BuildLoadingScene(Engine& engine, const GameSceneSetup& setup);
void BuildGameScene(Engine& engine, const GameSceneSetup& setup);

// Registers both builders with the engine; `setup` is copied.
void RegisterScenes(Engine& engine, const GameSceneSetup& setup);

}  // namespace woffin
