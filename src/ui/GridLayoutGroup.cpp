/*
 * Arrange numbers the active children that have a RectTransform and places each by that number, so
 * skipped children leave no gap.
 */
#include "ui/GridLayoutGroup.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace woffin {

void GridLayoutGroup::Arrange() {
  const auto* own = gameObject().GetComponent<RectTransform>();
  if (own == nullptr || columns <= 0) return;
  // With the defaults a row is 5 * 150 + 4 * 20 = 830 wide and starts at -415. Index 6 falls in
  // row 1, column 1, with its centre at x = -415 + 225 + 20 = -170 and y = -225 - 20 = -245.
  const float rowWidth = static_cast<float>(columns) * cellSize.x + static_cast<float>(columns - 1) * spacing.x;
  const float left = -rowWidth / 2;  // rows are centred
  int index = 0;
  for (const auto& child : gameObject().children()) {
    if (!child->activeSelf() || child->destroyPending()) continue;
    auto* rt = child->GetComponent<RectTransform>();
    if (rt == nullptr) continue;
    const int row = index / columns;
    const int column = index % columns;
    rt->SetAnchors({0.5f, 1}, {0.5f, 1});
    rt->SetPivot({0.5f, 0.5f});
    rt->SetSizeDelta(cellSize);
    rt->SetAnchoredPosition({left + (static_cast<float>(column) + 0.5f) * cellSize.x + static_cast<float>(column) * spacing.x,
                             -(static_cast<float>(row) + 0.5f) * cellSize.y - static_cast<float>(row) * spacing.y});
    ++index;
  }
}

}  // namespace woffin
