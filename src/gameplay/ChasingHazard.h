#pragma once
// What the level and the drawing controller need of a hazard that chases the characters: it is
// started when the characters start walking and halted when the level ends. The level gathers
// every one in its copy; the chasing enemy of the level contents implements it.

#include "platform/scene/Component.h"

namespace woffin {

class ChasingHazard : public Component {
 public:
  virtual void StartMove() = 0;
  virtual void StopMove() = 0;
};

}  // namespace woffin
