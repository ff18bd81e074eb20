#pragma once
// The gameplay objects that outlive levels: the portrait camera, the pointer source, the drawing
// controller and the line spawner with its line template. The game scene builds them once; the
// level tools and tests build the same stage on the headless back end.

#include "platform/scene/Template.h"

namespace woffin {

class Camera;
class GameStateHandler;
class GameObject;
class Level;
class MouseInput;
class SpawnerLines;

struct LevelStage {
  Camera* camera = nullptr;
  MouseInput* mouseInput = nullptr;
  GameStateHandler* gameStateHandler = nullptr;
  SpawnerLines* spawnerLines = nullptr;
};

// The template copied for every new line: a polyline in the default mode and, on a hidden child,
// the straight segment of the beyond-barrier mode; barriers block both.
Template MakeLineTemplate();

// Builds the stage under `parent` (roots when null): "Main Camera" at (0, 0, -10) seeing the
// 10.8 x 19.2 portrait world, and "Gameplay" with the pointer source, the drawing controller,
// on its child "Lines" the line spawner, on "RefusedLines" the flash, badges, sound and shake
// of a thrown-away line, and on "CollectEffect" the coin sparkles.
LevelStage BuildLevelStage(GameObject* parent = nullptr);

// Hands a level copy's characters and hazards to the drawing controller.
void AttachLevel(const LevelStage& stage, Level& level);

}  // namespace woffin
