#pragma once
// The bounds a level file must keep, so that no file can make the game or the tools do unbounded
// work: a level is small (a few dogs, a few dozen pieces) and every number has a range a real
// level uses. docs/level-format.md lists the same bounds.

#include <cstddef>

namespace woffin::LevelLimits {

inline constexpr std::size_t kMaxFileBytes = 256 * 1024;
inline constexpr int kMaxJsonDepth = 16;  // a level nests 6 deep
inline constexpr std::size_t kMaxNameLength = 120;

inline constexpr std::size_t kMaxPieces = 80;  // objects of every kind together
inline constexpr std::size_t kMaxDogs = 5;     // the straight-line check tries every assignment: 5! = 120
inline constexpr std::size_t kMaxHomes = 8;
inline constexpr std::size_t kMaxGuidePoints = 32;
inline constexpr float kMaxGuideLength = 60;  // units: 5 s of drawing at a finger's speed

// The field: no larger than the camera's view, no smaller than a dog and its home.
inline constexpr float kMaxFieldWidth = 10.8f;
inline constexpr float kMaxFieldHeight = 19.2f;
inline constexpr float kMinFieldSide = 2;

// Box pieces (barriers, traps, gates): each side; a side of 0.1 keeps a row of blocks under 200.
inline constexpr float kMinBoxSide = 0.1f;
inline constexpr float kMaxBoxSide = 20;
inline constexpr float kMaxRotation = 360;  // degrees, either way

inline constexpr float kMinRockSize = 0.2f;
inline constexpr float kMaxRockSize = 5;
inline constexpr float kMinSpeed = 0.1f;  // boar, units per second
inline constexpr float kMaxSpeed = 20;
inline constexpr float kMaxDelay = 60;  // seconds
inline constexpr float kMinRadius = 0.1f;
inline constexpr float kMaxRadius = 10;
inline constexpr float kMinBeeDuration = 0.1f;  // seconds per leg
inline constexpr float kMaxBeeDuration = 600;
inline constexpr int kMaxCarDuration = 3599;  // whole seconds per drive

// A car drives in from beyond the field's edge: its ends may lie outside the field, within this
// box around the origin.
inline constexpr float kCarReachX = 15;
inline constexpr float kCarReachY = 20;

}  // namespace woffin::LevelLimits
