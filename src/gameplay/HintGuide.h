#pragma once
// What the level needs of a hint guide: the level shows and hides the guide's object and turns
// off its tutorial hand; tools read the solution path it shows. The hint guide of the level contents implements it.

#include <vector>

#include "platform/math/Vector3.h"
#include "platform/scene/Component.h"

namespace woffin {

class HintGuide : public Component {
 public:
  // Stops the tutorial hand's animation and hides it.
  virtual void StopAnimTut() = 0;
  // The world points of the solution path, from the character to its home.
  virtual std::vector<Vector3> PathPositions() = 0;
};

}  // namespace woffin
