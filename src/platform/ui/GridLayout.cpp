/*
 * Numbers the children that take a cell, places each through CellPosition, then resizes the object
 * from their count. CellPosition works from the index and the public settings alone, apart from
 * reading the object's own width when centring without a page width.
 */
#include "platform/ui/GridLayout.h"

#include <algorithm>

#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace woffin {

Vector2 GridLayout::CellPosition(int index) const {
  const int cols = std::max(columns, 1);
  const int perPage = rowsPerPage > 0 ? rowsPerPage * cols : 0;
  const int page = perPage > 0 ? index / perPage : 0;
  // With 5 columns and 4 rows per page, index 23 gives page 1, inPage 3, so row 0, column 3.
  const int inPage = perPage > 0 ? index % perPage : index;
  const int row = inPage / cols, col = inPage % cols;
  float left = padding.x;
  if (centred) {
    const RectTransform* own = gameObject().GetComponent<RectTransform>();
    const float width = pageWidth > 0 ? pageWidth : (own ? own->rect().width : 0);
    const float used = static_cast<float>(cols) * cellSize.x + static_cast<float>(cols - 1) * spacing.x;
    // Replaces padding.x: five 160-unit cells with 20-unit gaps use 880, leaving 100 on each side
    // of a 1080 width.
    left = (width - used) / 2;
  }
  const float x = static_cast<float>(page) * pageWidth + left + static_cast<float>(col) * (cellSize.x + spacing.x) + cellSize.x / 2;
  const float y = -(padding.y + static_cast<float>(row) * (cellSize.y + spacing.y) + cellSize.y / 2);
  return {x, y};
}

void GridLayout::Rebuild() {
  int index = 0;
  for (const auto& child : gameObject().children()) {
    // Skipped children don't advance the index, so later ones close up without a gap.
    if (!child->activeSelf() || child->destroyPending()) continue;
    RectTransform* rt = child->GetComponent<RectTransform>();
    if (rt == nullptr) continue;
    rt->SetAnchors({0, 1}, {0, 1});
    rt->SetPivot({0.5f, 0.5f});
    rt->SetSizeDelta(cellSize);
    rt->SetAnchoredPosition(CellPosition(index));
    ++index;
  }
  if (!sizeToContent) return;
  RectTransform* own = gameObject().GetComponent<RectTransform>();
  if (own == nullptr) return;
  const int cols = std::max(columns, 1);
  if (rowsPerPage > 0 && pageWidth > 0) {
    const int perPage = rowsPerPage * cols;
    const int pages = std::max(1, (index + perPage - 1) / perPage);
    // Only the width beyond the anchors counts: anchors at one edge make it the whole width.
    const Vector2 size = own->sizeDelta();
    // What the anchors contribute to the width. Subtracting it keeps repeated rebuilds at the same
    // size instead of growing.
    const float anchorsWidth = own->rect().width - size.x;
    own->SetSizeDelta({static_cast<float>(pages) * pageWidth - anchorsWidth, size.y});
  } else {
    const int rows = (index + cols - 1) / cols;
    // The branch for no rows avoids counting -1 gaps.
    const float height = rows > 0 ? 2 * padding.y + static_cast<float>(rows) * cellSize.y + static_cast<float>(rows - 1) * spacing.y
                                  : 2 * padding.y;
    const Vector2 size = own->sizeDelta();
    const float anchorsHeight = own->rect().height - size.y;
    own->SetSizeDelta({size.x, height - anchorsHeight});
  }
}

}  // namespace woffin
