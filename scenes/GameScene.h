#pragma once
// Builders of the game's scenes, registered with the engine by index.

#include "platform/scene/Engine.h"

namespace woffin {

inline constexpr int kLoadingSceneIndex = 0;
inline constexpr int kGameSceneIndex = 1;

// The game scene: the root every gameplay object hangs under.
void BuildGameScene(Engine& engine);

// Registers every scene builder with the engine.
void RegisterScenes(Engine& engine);

}  // namespace woffin
