/*
 * Assembles hazards and props from the pieces of a level document. The level builders create
 * objects under the level's root, give them pictures and boxes in local coordinates, then add the
 * behaviour components and connect them by pointer. BlockRow and Track lay tiled strips, and
 * MakeBangTemplate supplies the explosion handed to the components that need one. Since the
 * components hold plain pointers to each other, the objects made by one builder have to live and
 * go together.
 */
#include "scenes/LevelHazards.h"

#include <algorithm>
#include <cmath>

#include "gameplay/GameLayers.h"
#include "level_content/Bang.h"
#include "level_content/Bee.h"
#include "level_content/BeeEnemy.h"
#include "level_content/Car.h"
#include "level_content/CoinBlock.h"
#include "level_content/CollectEffect.h"
#include "level_content/DetectorUnits.h"
#include "level_content/EffectLifetime.h"
#include "level_content/Enemy.h"
#include "level_content/EnemyAnimator.h"
#include "level_content/EnemyMovement.h"
#include "level_content/EnemyRigStates.h"
#include "level_content/Gate.h"
#include "level_content/Gates.h"
#include "level_content/HideWhenPlayed.h"
#include "level_content/Lever.h"
#include "level_content/Rock.h"
#include "level_content/Wall.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/Animator.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SkeletonAnimation.h"
#include "level_file/PieceFootprints.h"
#include "scenes/LevelObjects.h"
#include "scenes/LevelParts.h"

namespace woffin {

namespace {

// Every hazard box spans the depth of a character's contact box (see the header).
constexpr float kHazardBoxCentre = -0.5f;
constexpr float kHazardBoxDepth = 1;
constexpr float kDetectorDepth = -1.25f;
constexpr float kBangSeconds = 1;
constexpr float kSparkleSeconds = 0.8f;

// With `trigger` left false the box is solid; the lever is the one piece here that passes true.
BoxCollider& HazardBox(GameObject& go, Vector2 size, bool trigger = false) {
  return Box(go, {0, 0, kHazardBoxCentre}, {size.x, size.y, kHazardBoxDepth}, trigger);
}

// For pieces whose root carries the hazard box itself. The bee does without it, because there the
// box and the Hazard layer belong to the model child.
GameObject& HazardObject(GameObject& level, const std::string& name, Vector2 position) {
  GameObject& go = Child(level, name, {position.x, position.y, 0});
  go.SetLayer(GameLayers::Hazard);
  return go;
}

// A row of square blocks along the longer side of a box, like a barrier's.
void BlockRow(GameObject& parent, Vector2 size, const std::string& picture, int order) {
  // A square counts as lying along x and gets a single block.
  const bool alongX = size.x >= size.y;
  const float side = std::min(size.x, size.y);
  const float length = std::max(size.x, size.y);
  // The block count is rounded and the blocks are then stretched or squeezed to fill the length
  // exactly. A 3 by 0.8 box gives 3.75, so 4 blocks of 0.75 by 0.8. Both sizes must be above zero,
  // since the shorter one is the divisor.
  const int blocks = std::max(1, static_cast<int>(std::lround(length / side)));
  const float step = length / static_cast<float>(blocks);
  for (int i = 0; i < blocks; ++i) {
    // Centres of the blocks, measured from the middle of the box: for a length of 3 in 4 blocks
    // they are -1.125, -0.375, 0.375 and 1.125.
    const float offset = -length / 2 + step * (static_cast<float>(i) + 0.5f);
    GameObject& block = Child(parent, "Block", alongX ? Vector3{offset, 0, 0} : Vector3{0, offset, 0});
    Sprite(block, picture, alongX ? Vector2{step, side} : Vector2{side, step}, order);
  }
}

// Square tiles of `picture` along the way a body of `body` size travels from `from` to `to` (the
// level's coordinates), ends included, so the player sees the whole of a car's road or a swarm's
// route before anything moves.
void Track(GameObject& level, const std::string& name, Vector2 from, Vector2 to, Vector2 body, const std::string& picture) {
  const float dx = to.x - from.x;
  const float dy = to.y - from.y;
  GameObject& track = Child(level, name, {(from.x + to.x) / 2, (from.y + to.y) / 2, 0});
  // The strip sits at the midpoint and is turned so that its x axis points along the way; the
  // angle is in degrees. From (0, 0) to (3, 4) the centre is (1.5, 2) and the angle about 53
  // degrees.
  track.transform().SetLocalEulerAngles({0, 0, std::atan2(dy, dx) * 180 / 3.14159265f});
  // The body's length is added because the body is centred on each end point and sticks out half
  // its length beyond it. A way of 5 with a body of 2 gives a strip of 7. When both ends coincide,
  // the strip is just the size of the body.
  BlockRow(track, {std::hypot(dx, dy) + body.x, body.y}, picture, Sorting::Track);
}

// The mark a gate and its lever share, a shape and colour of their own for each pair colour;
// one size for both, so the picture is rasterised once.
constexpr float kPairMarkSize = 0.62f;
// The colour's name is part of the picture's name, so a new pair colour needs a picture called
// props/pair_ plus that name. The mark is a child of the piece and turns with it, as on a rotated
// gate.
void PairMark(GameObject& piece, ColorType color, Vector3 at, float size) {
  GameObject& mark = Child(piece, "PairMark", at);
  Sprite(mark, "props/pair_" + std::string(ToString(color)), {size, size}, Sorting::PairMark);
}

}  // namespace

const std::array<Color, 2>& GateColors() {
  static const std::array<Color, 2> tints{Color{0.42f, 0.62f, 1.0f, 1}, Color{1.0f, 0.45f, 0.45f, 1}};
  return tints;
}

const std::array<std::string, 2>& LeverSprites() {
  static const std::array<std::string, 2> sprites{"props/lever_blue", "props/lever_red"};
  return sprites;
}

Template MakeBangTemplate() {
  return Template("Bang", [](GameObject& root) {
    Sprite(root, "hazards/bang", {1.7f, 1.7f}, Sorting::Bang);
    auto& dust = root.AddComponent<ParticleSystem>();
    dust.SetEffect("explosion");
    // The dust gets 0.8 of the bang's second, which leaves it 0.2 seconds before the lifetime
    // below runs out.
    dust.SetDuration(kBangSeconds * 0.8f);
    dust.SetSortingOrder(Sorting::Bang + 1);
    auto& sound = root.AddComponent<AudioSource>();
    sound.SetClip("explosion");
    auto& bang = root.AddComponent<Bang>();
    bang.SetBangSound(&sound);
    bang.SetLifeTime(kBangSeconds);
    // Uses the same constant as the bang's own life time above; change the two together.
    root.AddComponent<EffectLifetime>(kBangSeconds);
  });
}

// The movement component is the hub of the enemy: the contact component, the animator link and the
// detector all receive a pointer to it. That is why it is added before them.
GameObject& BuildEnemy(GameObject& level, const EnemyPiece& entry) {
  GameObject& enemy = HazardObject(level, "Enemy", entry.position);
  GameObject& shadow = Child(enemy, "Shadow", {0, PieceArt::kEnemyShadowY, 0});
  Sprite(shadow, "hazards/shadow", PieceArt::kEnemyShadow, Sorting::Shadow);
  GameObject& visual = Child(enemy, "Visual", {PieceArt::kEnemyArtOffset.x, PieceArt::kEnemyArtOffset.y, 0});
  visual.transform().SetLocalScale({PieceArt::kEnemyArtScale, PieceArt::kEnemyArtScale, 1});
  auto& skeleton = visual.AddComponent<SkeletonAnimation>();
  // Names both animations the rig plays; it starts in a looping idle.
  skeleton.SetSkeletonData({"hazards/enemy", {"idle", "run"}});
  skeleton.state().SetAnimation(0, "idle", true);
  skeleton.SetSortingOrder(Sorting::Enemy);
  auto& animator = visual.AddComponent<Animator>();
  animator.SetController("hazards/enemy");
  visual.AddComponent<EnemyRigStates>().Wire(&animator, &skeleton);

  HazardBox(enemy, PieceArt::kEnemyBody);
  auto& roar = enemy.AddComponent<AudioSource>();
  roar.SetClip("roar");
  auto& movement = enemy.AddComponent<EnemyMovement>();
  movement.delaytime = entry.delaytime;
  movement.SetSpeed(entry.speed);
  movement.SetRoarSound(&roar);
  movement.SetIgnoreDrawing(LayerMask::Of({GameLayers::Barrier}));
  auto& hazard = enemy.AddComponent<Enemy>();
  hazard.SetEnemyMovement(&movement);
  hazard.SetBangTemplate(MakeBangTemplate());
  enemy.AddComponent<EnemyAnimator>().Wire(&movement, &animator);

  // The watch stays where it was placed while the enemy runs.
  GameObject& watch = Child(level, "Detector", {entry.detector.x, entry.detector.y, kDetectorDepth});
  // The sprite's size is a diameter, so the drawn zone matches the detector's radius: a radius of
  // 2.5 gives a picture of 5 by 5.
  Sprite(watch, "hazards/watch_zone", {2 * entry.radius, 2 * entry.radius}, Sorting::WatchZone);
  auto& detector = watch.AddComponent<DetectorUnits>();
  // The watch hangs under the level and not under the enemy, so this pointer is its only link to
  // the movement it drives.
  detector.SetEnemyMovement(&movement);
  detector.SetRadius(entry.radius);
  return enemy;
}

GameObject& BuildBee(GameObject& level, const BeePiece& entry) {
  GameObject& bee = Child(level, "Bee", {entry.position.x, entry.position.y, 0});
  // The end point is stored relative to the bee, while the piece gives both places in the level's
  // coordinates. A bee at (2, 3) with its end at (-1, 5) gets a local end of (-3, 2).
  GameObject& end = Child(bee, "EndPoint", {entry.end.x - entry.position.x, entry.end.y - entry.position.y, 0});
  GameObject& model = Child(bee, "Model");
  // Layer, picture, box and contact component are all on the model, a sibling of the end point.
  // Moving the bee's root instead of the model would carry the end point along with it.
  model.SetLayer(GameLayers::Hazard);
  Sprite(model, "hazards/bee_swarm", PieceArt::kBeePicture, Sorting::Bee);
  HazardBox(model, PieceArt::kBeeSwarm);
  model.AddComponent<BeeEnemy>().SetBangFX(MakeBangTemplate());
  // The route is a child of the level, so it stays put during the flight. It is 0.2 taller than
  // the swarm's box, a margin of 0.1 on either side.
  Track(level, "BeeRoute", entry.position, entry.end, {PieceArt::kBeeSwarm.x, PieceArt::kBeeSwarm.y + 0.2f}, "hazards/bee_route");
  auto& flight = bee.AddComponent<Bee>();
  flight.Wire(&model, &end);
  flight.SetDuration(entry.duration);
  return bee;
}

GameObject& BuildCar(GameObject& level, const CarPiece& entry) {
  // The road is laid under the level and not under the car, or it would travel with the car. It is
  // half a unit wider than the body, a quarter on each side.
  Track(level, "Road", entry.position, entry.end, {PieceArt::kCarBody.x, PieceArt::kCarBody.y + 0.5f}, "hazards/road");
  GameObject& car = HazardObject(level, "Car", entry.position);
  // The picture faces right; a car driving left is mirrored.
  Sprite(car, "hazards/car", PieceArt::kCarPicture, Sorting::Car).SetFlipX(entry.end.x < entry.position.x);
  HazardBox(car, PieceArt::kCarBody);
  auto& drive = car.AddComponent<Car>();
  drive.SetPosition({entry.end.x, entry.end.y, 0});  // the level's root is the car's parent
  drive.SetDuration(entry.duration);
  drive.SetBangTemplate(MakeBangTemplate());
  return car;
}

GameObject& BuildRock(GameObject& level, const RockPiece& entry) {
  GameObject& rock = HazardObject(level, "Rock", entry.position);
  // `entry.size` is a scale and not a width. The picture and the box each multiply it by their own
  // factors, so they grow together but need not have the same outline.
  const float width = entry.size * PieceArt::kRockPictureWidth;
  Sprite(rock, "hazards/rock", {width, width * 0.85f}, Sorting::Prop);
  HazardBox(rock, {entry.size * PieceArt::kRockWidth, entry.size * PieceArt::kRockHeight});
  rock.AddComponent<Rock>().SetBangFX(MakeBangTemplate());
  return rock;
}

GameObject& BuildGates(GameObject& level, const GatesPiece& entry) {
  // The gate and the lever are given level coordinates although they are children of this object.
  // That works only while the pair itself is neither moved, turned nor scaled under the level.
  GameObject& pair = Child(level, "Gates " + std::string(ToString(entry.color)));

  GameObject& gateObject = HazardObject(pair, "Gate", entry.gatePosition);
  // Only the gate turns. Its picture, box and mark are set in its own frame and follow the
  // rotation; the lever is a sibling and stays upright.
  gateObject.transform().SetLocalEulerAngles({0, 0, entry.gateRotation});
  Sprite(gateObject, "props/gate", entry.gateSize, Sorting::Prop);
  HazardBox(gateObject, entry.gateSize);
  gateObject.AddComponent<Gate>().SetBangFX(MakeBangTemplate());
  PairMark(gateObject, entry.color, {}, kPairMarkSize);

  GameObject& leverObject = HazardObject(pair, "Lever", entry.leverPosition);
  // Entry 1 is the picture the lever is built with, whatever the pair's colour. The colour and
  // both pictures go to Gates below.
  Sprite(leverObject, LeverSprites()[1], {0.95f, 0.95f}, Sorting::Prop);
  // A trigger reports a touch without blocking, unlike the solid box of the gate.
  HazardBox(leverObject, PieceArt::kBlock, true);
  leverObject.AddComponent<Lever>();
  PairMark(leverObject, entry.color, {-0.36f, -0.26f, 0}, kPairMarkSize);

  // Added once the gate and the lever, with their components, are in place beneath the pair. It is
  // handed no pointers to them here.
  auto& gates = pair.AddComponent<Gates>();
  gates.SetColor(entry.color);
  gates.SetColors(GateColors());
  gates.SetSprites(LeverSprites());
  return pair;
}

GameObject& BuildWall(GameObject& level, const WallPiece& entry) {
  GameObject& wall = HazardObject(level, "Wall", entry.position);
  // The tiles and the box are laid out for an unturned wall; the rotation of their common object
  // keeps them aligned.
  wall.transform().SetLocalEulerAngles({0, 0, entry.rotation});
  BlockRow(wall, entry.size, "props/spikes", Sorting::Prop);
  HazardBox(wall, entry.size);
  wall.AddComponent<Wall>().SetBangFX(MakeBangTemplate());
  return wall;
}

// The only piece here that takes no bang template. Its box has the same size as the lever's but is
// solid.
GameObject& BuildCoinBlock(GameObject& level, const CoinBlockPiece& entry) {
  GameObject& block = HazardObject(level, "CoinBlock", entry.position);
  Sprite(block, "props/coin_block", {0.95f, 0.95f}, Sorting::Prop);
  HazardBox(block, PieceArt::kBlock);
  block.AddComponent<CoinBlock>();
  return block;
}

GameObject& BuildCollectEffect(GameObject* parent, int count) {
  GameObject& holder = GameObject::Create("CollectEffect", parent);
  std::vector<ParticleSystem*> pool;
  // The number of items is fixed here. A count of zero or less leaves the pool empty.
  for (int i = 0; i < count; ++i) {
    GameObject& item = Child(holder, "CoinSparkle");
    Sprite(item, "props/coin_sparkle", {1.2f, 1.2f}, Sorting::Confetti);
    auto& sparkle = item.AddComponent<ParticleSystem>();
    sparkle.SetEffect("sparkle");
    sparkle.SetDuration(kSparkleSeconds);
    sparkle.SetSortingOrder(Sorting::Confetti + 1);
    item.AddComponent<HideWhenPlayed>();
    // Items wait switched off. The pool keeps a pointer to each one's particle system, so the
    // items must stay alive as long as the effect uses them.
    item.SetActive(false);
    pool.push_back(&sparkle);
  }
  holder.AddComponent<CollectEffect>().SetCoinParticlePool(std::move(pool));
  return holder;
}

}  // namespace woffin
