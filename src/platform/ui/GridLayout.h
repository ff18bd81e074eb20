#pragma once
// Lays out the active children of its object in a grid of equal cells, left to right and top to
// bottom, starting at the top-left corner inside the padding; each page of `rowsPerPage` rows
// (0: one endless page) starts `pageWidth` units further right (the pages of a PagedView).
// With `centred` the columns are centred in the width. It also sets its own height (endless) or
// width (paged) to what the cells need, for a scroll view or paged view to scroll over.
//
// The layout is redone each frame after the frame's changes (LateUpdate), so that children
// created at local position zero during the frame are in their cells when it is drawn, and by
// Rebuild(). A child on its way out (destroyed, not yet gone) takes no cell. A child's anchors
// and pivot become the top-left corner and its centre, its size the cell's.

#include "platform/math/Vector3.h"
#include "platform/scene/Component.h"

namespace woffin {

class GridLayout : public Component {
 public:
  Vector2 cellSize{160, 160};
  Vector2 spacing{20, 20};
  int columns = 5;
  int rowsPerPage = 0;
  float pageWidth = 0;
  // Space inside the object's rectangle: left, top (and as much on the right and bottom).
  Vector2 padding{0, 0};
  bool centred = true;
  // Whether the layout sets the object's length (height, or width when paged).
  bool sizeToContent = true;

  void LateUpdate() override { Rebuild(); }
  void Rebuild();
  // Where cell `index` sits, as the anchored position of its centre from the top-left corner.
  Vector2 CellPosition(int index) const;
};

}  // namespace woffin
