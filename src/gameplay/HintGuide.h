#pragma once
// What the level needs of a hint guide: the level shows and hides the guide's object and turns
// off its tutorial hand; tools read the solution path it shows. The hint guide of the level contents implements it.

#include <optional>
#include <vector>

#include "platform/math/Vector3.h"
#include "platform/scene/Component.h"

namespace woffin {

// How fast a finger draws a line, in world units per second (about 5 cm a second on a phone,
// 400 px a second on a 540 × 960 window): the speed at which the hint's hand draws a timed line
// and at which the tools' finger draws every hint.
inline constexpr float kFingerSpeed = 8;

class HintGuide : public Component {
 public:
  // Stops the tutorial hand's animation and hides it.
  virtual void StopAnimTut() = 0;
  // The world points of the solution path, from the character to its home.
  virtual std::vector<Vector3> PathPositions() = 0;
  // For a line whose moment matters: the game seconds from now until the hint's hand next lifts
  // at the home (the moment to let the line go); nothing when any moment will do.
  virtual std::optional<double> SecondsUntilRelease() const = 0;
};

}  // namespace woffin
