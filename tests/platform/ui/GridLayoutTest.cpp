// When the grid lays its cells out: after the frame's changes, so a cell made during a frame is
// in place when that frame is drawn, and without the children on their way out.

#include <gtest/gtest.h>

#include "WidgetFixture.h"
#include "platform/ui/GridLayout.h"

namespace woffin {
namespace {

using widget_test::UiScene;

// Two columns of 100 x 100 cells in a 500 x 400 box.
struct GridScene : UiScene {
  GridLayout* grid = nullptr;

  GridScene() {
    RectTransform& box = Element("Grid", nullptr, {0.5f, 0.5f}, {0, 0}, {500, 400});
    BuildScope scope(host.engine());
    grid = &box.gameObject().AddComponent<GridLayout>();
    grid->columns = 2;
    grid->cellSize = {100, 100};
    grid->sizeToContent = false;
  }
  GameObject& Cell(const std::string& name) {
    GameObject& cell = GameObject::Create(name, &grid->gameObject());
    cell.AddComponent<RectTransform>();
    return cell;
  }
  Vector2 PlaceOf(const GameObject& cell) const { return cell.GetComponent<RectTransform>()->anchoredPosition(); }
};

// Makes one cell in its first Update, as a screen fills its list when it is shown.
class CellMaker : public Component {
 public:
  GridScene* scene = nullptr;
  GameObject* made = nullptr;
  void Update() override {
    if (made == nullptr) made = &scene->Cell("Made");
  }
};

TEST(GridLayout, ACellMadeDuringTheFrameIsInPlaceWhenTheFrameEnds) {
  GridScene scene;
  CellMaker* maker = nullptr;
  {
    BuildScope scope(scene.host.engine());
    // Added after the grid, so its Update comes after the grid's would.
    maker = &GameObject::Create("Maker").AddComponent<CellMaker>();
    maker->scene = &scene;
  }
  scene.host.Step();
  ASSERT_NE(maker->made, nullptr);
  const Vector2 first = scene.grid->CellPosition(0);
  EXPECT_EQ(scene.PlaceOf(*maker->made), first) << "the frame that made it drew it in its cell";
  EXPECT_NE(first, (Vector2{0, 0}));
}

TEST(GridLayout, AChildOnItsWayOutTakesNoCell) {
  GridScene scene;
  GameObject* leaving = nullptr;
  GameObject* staying = nullptr;
  {
    BuildScope scope(scene.host.engine());
    leaving = &scene.Cell("Leaving");
    staying = &scene.Cell("Staying");
  }
  scene.grid->Rebuild();
  ASSERT_EQ(scene.PlaceOf(*staying), scene.grid->CellPosition(1));
  scene.host.engine().Destroy(leaving);
  scene.grid->Rebuild();
  EXPECT_EQ(scene.PlaceOf(*staying), scene.grid->CellPosition(0)) << "moved up while the other waits to go";
}

}  // namespace
}  // namespace woffin
