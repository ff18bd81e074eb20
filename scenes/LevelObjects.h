#pragma once
// The objects a level is made of, as the level template builds them: the play field, characters,
// homes, barriers and hint guides, each with its components wired as the game expects.
//
// Depth layout (the camera looks along +z from z = -10):
//   play field   surface at z = 0 (its box spans 0..1): gives the drawing ray its hit depth
//   barrier      box spans -1..0.5, so it cuts the line depth -0.05
//   home         picking box spans -1.2..0
//   character    contact box spans -1..0 (off until the walk); picking box spans -2..-1.5,
//                in front of everything, so a character in front of a home hides the home
//                from the pointer, and picking boxes never take part in contacts.

#include <array>
#include <optional>
#include <string_view>
#include <string>
#include <vector>

#include "core/Enumerations.h"
#include "platform/math/Vector3.h"
#include "scenes/LevelObjectFactory.h"

namespace woffin {

class GameObject;

struct UnitSpec {
  Gender gender = Gender::Male;
  Vector2 position;
};
struct ToiletSpec {
  ToiletGender gender = ToiletGender::Male;
  ToiletType type = ToiletType::Toilet;
  Vector2 position;
};
struct BarrierSpec {
  Vector2 position;
  Vector2 size{1, 1};
  float rotation = 0;  // degrees, counter-clockwise
  std::string look = "wall";
};
struct GuideSpec {
  ColorType color = ColorType::red;
  std::vector<Vector2> points;  // from the character to its home
};

// Line colour per gender, as the character's authoring step stores it: 0 male, 1 female.
const std::array<Color, 2>& UnitColorsLines();

GameObject& BuildField(GameObject& level, Vector2 size, const std::string& background);
GameObject& BuildUnit(GameObject& level, const UnitSpec& entry);
GameObject& BuildToilet(GameObject& level, const ToiletSpec& entry);
GameObject& BuildBarrier(GameObject& level, const BarrierSpec& entry);
GameObject& BuildGuide(GameObject& level, const GuideSpec& entry);

// Reads the point `key` of `object` and checks that it lies inside the play field.
std::optional<Vector2> PositionInField(const LevelJson& object, const std::string& path, LevelFields& fields,
                                       const LevelContext& context, std::string_view key = "position");

// Registers "Unit", "ToiletEditor", "Barrier" and "Guide".
void RegisterGameplayLevelObjects(LevelObjectFactory& factory);

}  // namespace woffin
