#pragma once
// The level objects of hazards and props, as the level template builds them: the chasing enemy
// with its detector, bee swarms, cars, rocks, gate-and-lever pairs, walls and coin blocks, and
// the explosion they leave at a contact.
//
// Depth layout (see LevelObjects.h): every hazard box spans -1..0, the depth of a character's
// contact box, and never reaches its picking box (-2..-1.5), so only a walking character touches
// a hazard. The enemy's detector sits at -1.25, a quarter unit from both of a character's boxes,
// so it sees a waiting character (its picking box) and a walking one alike within about its
// radius.

#include <array>
#include <string>

#include "core/Enumerations.h"
#include "platform/math/Vector3.h"
#include "platform/scene/Template.h"
#include "scenes/LevelObjectFactory.h"

namespace woffin {

struct EnemySpec {
  Vector2 position;
  float speed = 1;       // units per second
  float delaytime = 0;   // seconds, waited twice before the chase
  Vector2 detector;      // where the enemy watches
  float radius = 2;      // detection radius
};
struct BeeSpec {
  Vector2 position;
  Vector2 end;
  float duration = 2;  // seconds per leg
};
struct CarSpec {
  Vector2 position;
  Vector2 end;
  int duration = 3;  // seconds per drive
};
struct RockSpec {
  Vector2 position;
  float size = 1.2f;
};
struct GatesSpec {
  ColorType color = ColorType::red;
  Vector2 gatePosition;
  Vector2 gateSize{3, 0.6f};
  float gateRotation = 0;
  Vector2 leverPosition;
};
struct WallSpec {
  Vector2 position;
  Vector2 size{1, 1};
  float rotation = 0;
};
struct CoinBlockSpec {
  Vector2 position;
};

// Gate tints and lever pictures of a pair: entry 0 for blue, entry 1 for every other colour.
const std::array<Color, 2>& GateColors();
const std::array<std::string, 2>& LeverSprites();

// The explosion left at a contact: removes itself after a second; its sound plays only when a
// wall asks for it.
Template MakeBangTemplate();

GameObject& BuildEnemy(GameObject& level, const EnemySpec& entry);
GameObject& BuildBee(GameObject& level, const BeeSpec& entry);
GameObject& BuildCar(GameObject& level, const CarSpec& entry);
GameObject& BuildRock(GameObject& level, const RockSpec& entry);
GameObject& BuildGates(GameObject& level, const GatesSpec& entry);
GameObject& BuildWall(GameObject& level, const WallSpec& entry);
GameObject& BuildCoinBlock(GameObject& level, const CoinBlockSpec& entry);

// The stage's coin effects: a CollectEffect with a pool of `count` sparkles, under `parent`.
GameObject& BuildCollectEffect(GameObject* parent, int count = 4);

// Registers "Enemy", "Bee", "Car", "Rock", "Gates", "Wall" and "CoinBlock".
void RegisterHazardLevelObjects(LevelObjectFactory& factory);

}  // namespace woffin
