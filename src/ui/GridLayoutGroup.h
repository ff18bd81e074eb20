#pragma once
// Lays its active children out in rows of `columns` cells from its top-left corner, every frame
// (after the frame's changes) and on demand, so a list of items can be created at local
// position zero and find its place.

#include "platform/math/Vector3.h"
#include "platform/scene/Component.h"

namespace woffin {

class GridLayoutGroup : public Component {
 public:
  Vector2 cellSize{150, 150};
  Vector2 spacing{20, 20};
  int columns = 5;

  void LateUpdate() override { Arrange(); }
  void Arrange();
};

}  // namespace woffin
