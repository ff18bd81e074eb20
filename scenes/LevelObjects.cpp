/*
 * Builds the play field, the characters, their homes, the barriers and the drawn guides from the
 * pieces of a level document. The builders create the child objects first, then the components,
 * and connect them last, since the wiring takes pointers to parts that must already exist. Looks
 * come from the current skin catalogue, which therefore has to be installed before a level is
 * built. Collider depths along z decide which parts can meet.
 */
#include "scenes/LevelObjects.h"

#include <algorithm>
#include <cmath>

#include "gameplay/GameLayers.h"
#include "gameplay/ToiletEditor.h"
#include "gameplay/Unit.h"
#include "gameplay/UnitAnimator.h"
#include "gameplay/UnitCollisionHandler.h"
#include "gameplay/UnitEditor.h"
#include "gameplay/UnitMovement.h"
#include "gameplay/UnitSound.h"
#include "level_content/Cloud.h"
#include "level_content/Guide.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Collider.h"
#include "platform/render/Animator.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SkeletonAnimation.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "level_file/PieceFootprints.h"
#include "scenes/LevelParts.h"
#include "skins/ChosenSkin.h"
#include "skins/GameSkins.h"

namespace woffin {

namespace {

// Just off the face of the field at depth 0, on the side where the characters' boxes lie.
constexpr float kGuideDepth = -0.05f;

// The animations every dog rig holds.
const std::vector<std::string>& DogAnimations() {
  // One list serves both the starter rig and the rigs handed to the editor, so a rig lacking one
  // of these animations does not fit.
  static const std::vector<std::string> names{"idle", "move", "win", "khoc"};
  return names;
}

}  // namespace

const std::array<Color, 2>& UnitColorsLines() {
  static const std::array<Color, 2> colors{Color{0.16f, 0.47f, 0.93f, 1}, Color{0.95f, 0.36f, 0.62f, 1}};
  return colors;
}

GameObject& BuildField(GameObject& level, Vector2 size) {
  GameObject& field = Child(level, "Field");
  field.SetLayer(GameLayers::Ground);
  // Spans depth 0 to 1, so the field's face is at 0, where the characters' contact boxes end.
  Box(field, {0, 0, 0.5f}, {size.x, size.y, 1}, false);
  const std::string* background = ChosenLook(CurrentSkinConfig().listSpriteBG, SkinChoice::Background);
  // ChosenLook may give null. The sprite is then still made at the field's size, with an empty
  // picture name.
  Sprite(field, background != nullptr ? *background : std::string(), size, Sorting::Background);
  return field;
}

GameObject& BuildUnit(GameObject& level, const UnitPiece& entry) {
  // The gender's number is the index into characterRigs, so the list has to follow the order of
  // the enum. at() throws when the list is too short.
  const SkinConfig& skins = CurrentSkinConfig();
  // The starter rig of the gender until the character's skin set-up puts the chosen one.
  const std::string& skin = skins.characterRigs.at(static_cast<std::size_t>(entry.gender));
  GameObject& dog = Child(level, "Unit " + std::string(ToString(entry.gender)), {entry.position.x, entry.position.y, 0});
  dog.SetLayer(GameLayers::Unit);

  // First child: the visuals, mirrored to face the home. The rig under it is drawn at the size
  // of the dog's contact box, centred on it, so that dogs look touching exactly when they touch.
  GameObject& visual = Child(dog, "Visual");
  GameObject& rig = Child(visual, "Rig", {PieceArt::kDogArtOffset.x, PieceArt::kDogArtOffset.y, 0});
  rig.transform().SetLocalScale({PieceArt::kDogArtScale, PieceArt::kDogArtScale, 1});
  auto& skeleton = rig.AddComponent<SkeletonAnimation>();
  skeleton.SetSkeletonData({skin, DogAnimations()});
  skeleton.state().SetAnimation(0, "idle", true);
  skeleton.SetSortingOrder(Sorting::Unit);
  auto& animator = rig.AddComponent<Animator>();
  animator.SetController("dogs/unit");

  GameObject& shadow = Child(dog, "Shadow", {0, PieceArt::kDogShadowY, 0});
  // The shadow picture is looked up under the starter rig's name. The sprite is also given to the
  // unit and the editor below.
  SpriteRenderer& shadowSprite = Sprite(shadow, skin + "/shadow", PieceArt::kDogShadow, Sorting::Shadow);

  GameObject& confettiObject = Child(dog, "Confetti", {0, 0.6f, 0});
  auto& confetti = confettiObject.AddComponent<ParticleSystem>();
  confetti.SetEffect("confetti");
  confetti.SetDuration(2.0f);
  confetti.SetSortingOrder(Sorting::Confetti);

  GameObject& cloudObject = Child(dog, "Cloud", {0, 0.3f, 0});
  Sprite(cloudObject, "effects/fight_cloud", {2.6f, 2.1f}, Sorting::Cloud);
  auto& fightSound = cloudObject.AddComponent<AudioSource>();
  fightSound.SetClip("fight");
  auto& cloud = cloudObject.AddComponent<Cloud>();
  cloud.SetFightSound(&fightSound);
  // The cloud starts switched off; the collision handler receives it further down.
  cloudObject.SetActive(false);

  // Solid, at depths -2 to -1.5. It is larger than the dog's middle and set 0.1 up, so it reaches
  // from 0.75 below the dog's position to 0.95 above it.
  BoxCollider& picking = Box(dog, {0, 0.1f, -1.75f}, {1.6f, 1.7f, 0.5f}, false);
  // A trigger at depths -1 to 0, half a unit away from the picking box. Barriers, homes and
  // hazards reach into this range but not into the picking box's, so they meet only the contact
  // box.
  BoxCollider& contact = Box(dog, {0, 0, -0.5f}, {PieceArt::kDogContact.x, PieceArt::kDogContact.y, 1.0f}, true);
  auto& handler = dog.AddComponent<UnitCollisionHandler>();
  // Contact first, picking second: both are of the same type, so the compiler would not notice a
  // swap.
  handler.SetColliders(&contact, &picking);
  handler.SetCloud(&cloud);

  auto& movement = dog.AddComponent<UnitMovement>();
  // The dog carries two audio sources, a looping one for walking and one for the confetti. Each is
  // passed on by pointer, because a lookup by type could not tell them apart.
  auto& walkAudio = dog.AddComponent<AudioSource>();
  walkAudio.SetClip("walk");
  walkAudio.SetLoop(true);
  auto& confettiSound = dog.AddComponent<AudioSource>();
  confettiSound.SetClip("confetti");

  auto& unit = dog.AddComponent<Unit>();
  auto& unitAnimator = dog.AddComponent<UnitAnimator>();
  // The unit and its animator hold pointers to each other, so both components are added before
  // either is wired.
  unitAnimator.Wire(&unit, &animator, &skeleton);
  dog.AddComponent<UnitSound>().Wire(&unit, &walkAudio);
  unit.Wire({&movement, &handler, &unitAnimator, &shadowSprite, &confetti, &confettiSound});

  auto& editor = dog.AddComponent<UnitEditor>();
  editor.skeletonSkin = &skeleton;
  // Keeps the order of characterRigs, so an index means the same rig in both lists.
  for (const std::string& rig : skins.characterRigs) editor.skeletonDataAssets.push_back({rig, DogAnimations()});
  editor._shadow = &shadowSprite;
  editor._gender = entry.gender;
  editor._unit = &unit;
  editor._unitColorsLines = UnitColorsLines();
  // Called last, when all the fields above are set.
  editor.Author();
  return dog;
}

GameObject& BuildToilet(GameObject& level, const ToiletPiece& entry) {
  GameObject& home = Child(level,
                           "ToiletEditor " + std::string(ToString(entry.gender)) + " " + std::string(ToString(entry.type)),
                           {entry.position.x, entry.position.y, 0});
  home.SetLayer(GameLayers::Toilet);
  using namespace PieceArt;
  GameObject& shadow = Child(home, "Shadow", {0, kHomeShadowY, 0});
  Sprite(shadow, "homes/shadow", kHomeShadow, Sorting::Shadow);
  GameObject& picture = Child(home, "Picture");
  // The width is common to all homes. Only ToiletType::Toilet takes kHouseHeight; any other type
  // takes kCabinHeight.
  SpriteRenderer& pictureSprite =
      Sprite(picture, "", {kHomeWidth, entry.type == ToiletType::Toilet ? kHouseHeight : kCabinHeight}, Sorting::Home);

  // Gender marks above the roof, large enough to read on a small window: the first alone over a
  // single-gender home; on a home for both the parent moves left so that the two stand side by
  // side, kHomeMarkGap either side of the centre. The home's look set-up places and fills them.
  GameObject& marks = Child(home, "GenderParent", {0, kHomeMarkY, 0});
  const Vector2 markSize{kHomeMarkSize, kHomeMarkSize};
  SpriteRenderer& first = Sprite(Child(marks, "GenderLogo1"), "", markSize, Sorting::HomeMark);
  // Placed two gaps to the right of the first. With a gap of 0.5 the marks are at 0 and 1, and a
  // parent shift of -0.5 puts them at -0.5 and 0.5.
  SpriteRenderer& second = Sprite(Child(marks, "GenderLogo2", {2 * kHomeMarkGap, 0, 0}), "", markSize, Sorting::HomeMark);

  // Solid, at depths -1.2 to 0: it covers the whole depth of a character's contact box and stops
  // 0.3 short of the picking box.
  Box(home, {0, 0, -0.6f}, {2.0f, 2.0f, 1.2f}, false);
  const SkinConfig& skins = CurrentSkinConfig();
  auto& toilet = home.AddComponent<ToiletEditor>();
  toilet.SetIdentity(entry.gender, entry.type);
  toilet._genderParent = &marks;
  toilet._genderMaleLogo = &first;
  toilet._genderFemaleLogo = &second;
  toilet._currentToiletType = &pictureSprite;
  // The home receives the complete set of icons and packs, not the ones for its own gender and
  // type; SetIdentity above tells it which it is.
  toilet._genderIcons = skins.genderIcons;
  toilet.housePacks = skins.housePacks;
  toilet.shadow = &shadow;
  // The shadow picture carries its own colour: every mark keeps it untinted.
  toilet.ShadowColor = {Color{}, Color{}, Color{}};
  // Has to stay the negative of the gap used for the second mark, or the two marks are no longer
  // centred over the home.
  toilet._universalMarkShift = -kHomeMarkGap;
  return home;
}

GameObject& BuildBarrier(GameObject& level, const BarrierPiece& entry) {
  GameObject& barrier = Child(level, "Barrier", {entry.position.x, entry.position.y, 0});
  barrier.transform().SetLocalEulerAngles({0, 0, entry.rotation});
  barrier.SetLayer(GameLayers::Barrier);
  // Depths -1 to 0.5: the box covers the contact boxes and sinks half a unit into the field, and
  // it ends half a unit before the picking boxes.
  Box(barrier, {0, 0, -0.25f}, {entry.size.x, entry.size.y, 1.5f}, false);

  // A row of square blocks along the long side.
  const bool alongX = entry.size.x >= entry.size.y;
  const float side = std::min(entry.size.x, entry.size.y);
  const float length = std::max(entry.size.x, entry.size.y);
  // Rounded to whole blocks, then fitted to the length. A barrier of 0.5 by 2.2 runs along y: 4.4
  // rounds to 4 blocks, each 0.55 long. The shorter side is the divisor and must be above zero.
  const int blocks = std::max(1, static_cast<int>(std::lround(length / side)));
  const float step = length / static_cast<float>(blocks);
  for (int i = 0; i < blocks; ++i) {
    // Centre of block i from the middle of the barrier; the four blocks of a 2.2 length sit at
    // -0.825, -0.275, 0.275 and 0.825.
    const float offset = -length / 2 + step * (static_cast<float>(i) + 0.5f);
    GameObject& block = Child(barrier, "Block", alongX ? Vector3{offset, 0, 0} : Vector3{0, offset, 0});
    Sprite(block, "barriers/" + std::string(ToString(entry.look)), alongX ? Vector2{step, side} : Vector2{side, step}, Sorting::Barrier);
  }
  return barrier;
}

GameObject& BuildGuide(GameObject& level, const GuidePiece& entry) {
  GameObject& guideObject = Child(level, "Guide");
  // Needs at least one point, as front() of an empty list is undefined. The pool, the trail and
  // the hand all start here.
  const Vector3 first{entry.points.front().x, entry.points.front().y, kGuideDepth};

  GameObject& pool = Child(guideObject, "PathPool", first);
  pool.AddComponent<PathPool>();
  // Starts at 1 because the pool's own position stands for the first point. A guide with a single
  // point gets a pool without children.
  for (std::size_t i = 1; i < entry.points.size(); ++i) {
    const Vector3 p{entry.points[i].x, entry.points[i].y, kGuideDepth};
    // Relative to the pool: with the first point at (1, 2), a point at (4, 6) is stored as (3, 4,
    // 0).
    Child(pool, "PathPoint", p - first).AddComponent<PathPoint>();
  }
  GameObject& trail = Child(guideObject, "Trail", first);
  auto& guideTrail = trail.AddComponent<GuideTrail>();
  GameObject& hand = Child(guideObject, "Hand", first);
  // The glove's fingertip, 0.12 right of and 0.10 below the picture's top-left corner, sits on
  // the hand's position: the point it shows.
  GameObject& glove = Child(hand, "Picture", {0.6f - 0.12f, -(0.7f - 0.10f), 0});
  Sprite(glove, "ui/hand", {1.2f, 1.4f}, Sorting::Confetti);
  // The hand is hidden at first; the guide gets a pointer to it below.
  hand.SetActive(false);

  auto& line = guideObject.AddComponent<LineRenderer>();
  line.SetWidth(0.2f);
  line.SetMaterial("dashed");
  line.SetSortingOrder(Sorting::Guide);
  auto& guide = guideObject.AddComponent<Guide>();
  guide.Wire({&guideTrail, &line, &hand});
  guide.SetColor(entry.color);
  const float a = 0.75f;
  // Both ends of each gradient are the same, so a line has one flat colour at three-quarter
  // opacity. The order is red, blue, yellow, green.
  guide.SetColorsLineHint({Gradient({0.93f, 0.26f, 0.22f, a}, {0.93f, 0.26f, 0.22f, a}),
                           Gradient({0.20f, 0.50f, 0.95f, a}, {0.20f, 0.50f, 0.95f, a}),
                           Gradient({0.98f, 0.80f, 0.18f, a}, {0.98f, 0.80f, 0.18f, a}),
                           Gradient({0.30f, 0.78f, 0.35f, a}, {0.30f, 0.78f, 0.35f, a})});
  // The same width as the one set on the line renderer above; change both together.
  guide.SetLineWidth(0.2f);
  guide.SetRelease(entry.release);
  return guideObject;
}

}  // namespace woffin
