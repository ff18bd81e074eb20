#pragma once
// Where each piece of a level shows on the lawn, without the engine: the boxes its pictures
// cover (for the play-area bands) and the boxes of its body (for overlaps between pieces). The
// scene builders draw the pieces at these sizes (PieceArt), so the checks see what a player sees.

#include <string>
#include <vector>

#include "level_file/LevelDocument.h"

namespace woffin {

// The sizes the scene builders give the pieces' pictures and bodies, in world units.
namespace PieceArt {
// A dog: the box it runs into things with, its rig drawn to fill that box (the rig's pictures
// span about 1.8 x 1.6 at scale 1, off centre towards the snout), its body as other pieces must
// keep clear of it, and its shadow under its feet. The picking box is larger, for the finger.
inline constexpr Vector2 kDogContact{0.9f, 0.9f};
inline constexpr float kDogArtScale = 0.56f;
inline constexpr Vector2 kDogArtOffset{-0.085f, 0.04f};
inline constexpr Vector2 kDogBody{1.0f, 1.0f};
inline constexpr float kDogShadowY = -0.47f;
inline constexpr Vector2 kDogShadow{0.9f, 0.25f};
// A home: its picture (a cabin is taller), its shadow, and the gender marks above the roof.
inline constexpr float kHomeWidth = 2.4f;
inline constexpr float kHouseHeight = 2.4f;
inline constexpr float kCabinHeight = 2.6f;
inline constexpr float kHomeShadowY = -1.05f;
inline constexpr Vector2 kHomeShadow{2.4f, 0.64f};
inline constexpr float kHomeMarkY = 1.65f;
inline constexpr float kHomeMarkSize = 0.9f;
inline constexpr float kHomeMarkGap = 0.5f;  // from the centre, for each of the two marks of a home for both
// Hazards and props.
// Each picture is drawn to fill its body within a few pixels (the boar's rig spans about
// 1.65 x 1.1 at scale 1, off centre towards its snout).
inline constexpr Vector2 kEnemyBody{1.1f, 1.0f};
inline constexpr float kEnemyArtScale = 0.65f;
inline constexpr Vector2 kEnemyArtOffset{-0.065f, 0};
inline constexpr float kEnemyShadowY = -0.36f;
inline constexpr Vector2 kEnemyShadow{0.95f, 0.28f};
inline constexpr Vector2 kBeeSwarm{1.1f, 0.9f};
inline constexpr Vector2 kBeePicture{1.35f, 1.17f};
inline constexpr Vector2 kCarBody{2.0f, 1.0f};
inline constexpr Vector2 kCarPicture{2.15f, 1.2f};
inline constexpr float kRockPictureWidth = 0.89f;  // times the rock's size; its height 0.85 of its width
inline constexpr Vector2 kBlock{0.8f, 0.8f};  // coin block and lever
inline constexpr float kRockWidth = 0.8f;     // times the rock's size
inline constexpr float kRockHeight = 0.65f;
}  // namespace PieceArt

// A box on the lawn: centre, half size along its own axes, rotation in degrees.
struct FootprintBox {
  Vector2 centre;
  Vector2 half;
  float rotation = 0;
  // The corners' bounding box.
  Vector2 Min() const;
  Vector2 Max() const;
};

// The separation of two boxes: the largest gap along the axes of either box; negative when
// they overlap (by that much along the axis of least overlap).
float Separation(const FootprintBox& a, const FootprintBox& b);

struct PieceFootprint {
  std::vector<FootprintBox> body;    // what other pieces must not overlap
  std::vector<FootprintBox> extent;  // every picture, shadows and marks included
};

// Nothing for a guide or a car (a car drives in from beyond the field; its path is checked on
// its own).
PieceFootprint FootprintOf(const LevelPiece& piece);

}  // namespace woffin
