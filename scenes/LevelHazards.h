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
#include "level_file/LevelDocument.h"

namespace woffin {

// Gate tints and lever pictures of a pair: entry 0 for blue, entry 1 for every other colour.
const std::array<Color, 2>& GateColors();
const std::array<std::string, 2>& LeverSprites();

// The explosion left at a contact: removes itself after a second; its sound plays only when a
// wall asks for it.
Template MakeBangTemplate();

GameObject& BuildEnemy(GameObject& level, const EnemyPiece& entry);
GameObject& BuildBee(GameObject& level, const BeePiece& entry);
GameObject& BuildCar(GameObject& level, const CarPiece& entry);
GameObject& BuildRock(GameObject& level, const RockPiece& entry);
GameObject& BuildGates(GameObject& level, const GatesPiece& entry);
GameObject& BuildWall(GameObject& level, const WallPiece& entry);
GameObject& BuildCoinBlock(GameObject& level, const CoinBlockPiece& entry);

// The stage's coin effects: a CollectEffect with a pool of `count` sparkles, under `parent`.
GameObject& BuildCollectEffect(GameObject* parent, int count = 4);

}  // namespace woffin
