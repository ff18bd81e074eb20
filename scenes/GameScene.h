#pragma once
// Builders of the game's scenes, registered with the engine by index. The window and the
// headless runs load the same two scenes.
//
// The loading scene starts the managers that outlive scene changes (audio, remote configuration,
// the ad manager). The game scene holds the gameplay stage, the transition overlay, the screens
// (for now the stand-in that plays the hub's part), the level counter and the level sequence;
// its screens' first frame spawns the player's current level.

#include <functional>
#include <string>

#include "platform/scene/Engine.h"
#include "scenes/LevelStage.h"
#include "scenes/StandInScreens.h"

namespace woffin {

struct GameContent;
class LevelHandler;

inline constexpr int kLoadingSceneIndex = 0;
inline constexpr int kGameSceneIndex = 1;

struct GameSceneSetup {
  // The levels and the account; must outlive the engine.
  const GameContent* content = nullptr;
  StandInScreens::BonusChoice bonus = StandInScreens::BonusChoice::Decline;
  std::function<void(const std::string&)> notes;
};

// The game scene's parts, found in the running scene (null members before it is built).
struct GameSceneParts {
  LevelStage stage;
  LevelHandler* levelHandler = nullptr;
  StandInScreens* screens = nullptr;
};
GameSceneParts FindGameScene(Engine& engine);

void BuildLoadingScene(Engine& engine, const GameSceneSetup& setup);
void BuildGameScene(Engine& engine, const GameSceneSetup& setup);

// Registers both builders with the engine; `setup` is copied.
void RegisterScenes(Engine& engine, const GameSceneSetup& setup);

}  // namespace woffin
