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
#include <string>

#include "core/Enumerations.h"
#include "platform/math/Vector3.h"
#include "level_file/LevelDocument.h"

namespace woffin {

class GameObject;

// Line colour per gender, as the character's authoring step stores it: 0 male, 1 female.
const std::array<Color, 2>& UnitColorsLines();

// The play field, showing the player's chosen background skin (the level file's background is
// the picture the level was authored on).
GameObject& BuildField(GameObject& level, Vector2 size);
// The looks of characters and homes come from the installed skin catalogue
// (skins/GameSkins.h); each copy of a level takes the player's skin choices when it comes alive.
GameObject& BuildUnit(GameObject& level, const UnitPiece& entry);
GameObject& BuildToilet(GameObject& level, const ToiletPiece& entry);
GameObject& BuildBarrier(GameObject& level, const BarrierPiece& entry);
GameObject& BuildGuide(GameObject& level, const GuidePiece& entry);

}  // namespace woffin
