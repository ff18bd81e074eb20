// The paged grid: a release settles on a page: the next or previous one after a fling or a drag
// past a third of a page, the same one otherwise; the first and last pages stay the ends. The
// grid puts 30 cells on each page.

#include <gtest/gtest.h>

#include "WidgetFixture.h"
#include "platform/ui/GridLayout.h"
#include "platform/ui/PagedView.h"

namespace woffin {
namespace {

using widget_test::UiScene;

// A 1000 x 1200 viewport centred on the canvas, 70 cells of 5 x 6 per page: three pages.
struct PagesScene : UiScene {
  PagedView* view = nullptr;
  GridLayout* grid = nullptr;
  std::vector<int> changes;

  PagesScene() {
    RectTransform& viewport = Element("Pages", nullptr, {0.5f, 0.5f}, {0, 0}, {1000, 1200});
    BuildScope scope(host.engine());
    viewport.gameObject().AddComponent<Image>().SetColor({1, 1, 1, 0});
    view = &viewport.gameObject().AddComponent<PagedView>();
    GameObject& content = GameObject::Create("Grid", &viewport.gameObject());
    auto& contentRect = content.AddComponent<RectTransform>();
    grid = &content.AddComponent<GridLayout>();
    grid->columns = 5;
    grid->rowsPerPage = 6;
    grid->pageWidth = 1000;
    grid->cellSize = {160, 160};
    grid->spacing = {20, 30};
    grid->padding = {0, 20};
    for (int i = 0; i < 70; ++i) {
      GameObject& cell = GameObject::Create("Level" + std::to_string(i + 1), &content);
      cell.AddComponent<RectTransform>();
      cell.AddComponent<Image>();
    }
    view->SetPageCount(3);
    view->SetContent(&contentRect);
    grid->Rebuild();
    view->onPageChanged().Add(Delegate<int>::Keyed(this, [this](int page) { changes.push_back(page); }));
  }
};

TEST(PagedView, AReleaseSettlesOnTheRightPage) {
  struct Case {
    const char* name;
    int startPage;
    float dragX;  // finger movement, right is positive
    int frames;   // of the drag
    int hold;     // frames held still before release
    int expected;
  };
  const Case cases[] = {
      {"a short slow drag goes back", 0, -200, 30, 10, 0},
      {"a long slow drag turns the page", 0, -400, 30, 10, 1},
      {"a quick short flick turns the page", 0, -150, 3, 0, 1},
      {"a flick back turns back", 1, 150, 3, 0, 0},
      {"a flick before the first page stays", 0, 150, 3, 0, 0},
      {"a flick past the last page stays", 2, -150, 3, 0, 2},
      {"a flick then a hold is a slow drag", 0, -150, 3, 20, 0},
  };
  for (const Case& c : cases) {
    PagesScene pages;
    pages.view->SetPage(c.startPage, false);
    pages.changes.clear();
    pages.Press({540, 960});
    for (int i = 1; i <= c.frames; ++i)
      pages.Move({540 + c.dragX * static_cast<float>(i) / static_cast<float>(c.frames), 960});
    pages.Frames(c.hold);
    pages.Release({540 + c.dragX, 960});
    EXPECT_EQ(pages.view->currentPage(), c.expected) << c.name;
    pages.Frames(60);
    EXPECT_FALSE(pages.view->settling()) << c.name;
    EXPECT_FLOAT_EQ(pages.view->position(), static_cast<float>(c.expected)) << c.name;
    const std::vector<int> expectedChanges = c.expected == c.startPage ? std::vector<int>{} : std::vector<int>{c.expected};
    EXPECT_EQ(pages.changes, expectedChanges) << c.name;
  }
}

TEST(GridLayout, ThirtyCellsAPageInRowsOfFive) {
  PagesScene pages;
  struct Case {
    int index;
    Vector2 centre;  // anchored position from the grid's top-left corner
  };
  // Columns are centred: 5 x 160 + 4 x 20 = 880 of 1000, so the first starts at 60.
  const Case cases[] = {
      {0, {140, -100}},             // first cell
      {4, {140 + 4 * 180, -100}},   // end of the first row
      {5, {140, -290}},             // second row
      {29, {860, -(20 + 5 * 190 + 80)}},  // last cell of page 1
      {30, {1140, -100}},           // first cell of page 2
      {69, {2000 + 860, -(20 + 1 * 190 + 80)}},
  };
  for (const Case& c : cases) {
    const Vector2 p = pages.grid->CellPosition(c.index);
    EXPECT_FLOAT_EQ(p.x, c.centre.x) << c.index;
    EXPECT_FLOAT_EQ(p.y, c.centre.y) << c.index;
    const auto* cell = pages.grid->gameObject().children()[static_cast<std::size_t>(c.index)]->GetComponent<RectTransform>();
    EXPECT_FLOAT_EQ(cell->anchoredPosition().x, c.centre.x) << c.index;
  }
  // The grid is as wide as its pages.
  EXPECT_FLOAT_EQ(pages.grid->gameObject().GetComponent<RectTransform>()->rect().width, 3000);
}

}  // namespace
}  // namespace woffin
