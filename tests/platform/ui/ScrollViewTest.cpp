// The scrolling list: dragging moves the content with the finger, a quick release flings it on
// until it slows to a stop, the ends hold it back and spring it home, a press that drags clicks
// nothing, and items outside the viewport neither draw nor take presses.

#include <gtest/gtest.h>

#include <vector>

#include "WidgetFixture.h"
#include "platform/ui/GridLayout.h"
#include "platform/ui/ScrollView.h"

namespace woffin {
namespace {

using widget_test::UiScene;

// A 600 x 800 list centred on the canvas (x 240..840, y 560..1360) of 20 rows 120 tall with 10
// between them: 2590 long, so it scrolls 1790.
struct ListScene : UiScene {
  ScrollView* view = nullptr;
  std::vector<Button*> rows;
  std::vector<int> clicks = std::vector<int>(20, 0);

  ListScene() {
    RectTransform& viewport = Element("List", nullptr, {0.5f, 0.5f}, {0, 0}, {600, 800});
    BuildScope scope(host.engine());
    viewport.gameObject().AddComponent<Image>().SetColor({1, 1, 1, 0});
    view = &viewport.gameObject().AddComponent<ScrollView>();
    GameObject& content = GameObject::Create("Content", &viewport.gameObject());
    auto& contentRect = content.AddComponent<RectTransform>();
    auto& grid = content.AddComponent<GridLayout>();
    grid.columns = 1;
    grid.cellSize = {560, 120};
    grid.spacing = {0, 10};
    for (int i = 0; i < 20; ++i) {
      GameObject& row = GameObject::Create("Row" + std::to_string(i), &content);
      row.AddComponent<RectTransform>();
      row.AddComponent<Image>();
      auto& button = row.AddComponent<Button>();
      button.onClick().Add(Delegate<>::Keyed(&button, [this, i] { ++clicks[static_cast<std::size_t>(i)]; }));
      rows.push_back(&button);
    }
    grid.Rebuild();
    view->SetContent(&contentRect);
  }
  int TotalClicks() const {
    int n = 0;
    for (int c : clicks) n += c;
    return n;
  }
};

TEST(ScrollView, TheContentFollowsTheFingerAndAQuickReleaseFlingsOn) {
  ListScene list;
  EXPECT_FLOAT_EQ(list.view->maxOffset(), 1790);
  // Up 300 in 5 frames: 3600 units a second.
  list.Drag({540, 800}, {540, 1100}, 5);
  const float released = list.view->offset();
  EXPECT_GT(released, 250);
  EXPECT_GT(list.view->velocity(), 1000);
  list.Frames(5);
  const float later = list.view->offset();
  EXPECT_GT(later, released + 100) << "the fling carries the list on";
  list.Frames(240);
  EXPECT_EQ(list.view->velocity(), 0) << "the fling slows to a stop";
  const float stopped = list.view->offset();
  EXPECT_GT(stopped, later);
  EXPECT_LE(stopped, list.view->maxOffset());
  list.Frames(30);
  EXPECT_FLOAT_EQ(list.view->offset(), stopped);
}

TEST(ScrollView, AFingerHeldStillBeforeReleaseDoesNotFling) {
  ListScene list;
  list.Press({540, 800});
  for (int i = 1; i <= 5; ++i) list.Move({540, 800.0f + 60.0f * static_cast<float>(i)});
  list.Frames(20);  // held still
  const float held = list.view->offset();
  list.Release({540, 1100});
  list.Frames(60);
  EXPECT_NEAR(list.view->offset(), held, 5);
}

TEST(ScrollView, PastAnEndTheListIsHeldBackAndSpringsHome) {
  struct Case {
    const char* name;
    float startOffset;
    float dragY;   // finger movement, up is positive
    float rest;    // where it settles
  };
  const Case cases[] = {
      {"pulled down past the start", 0, -300, 0},
      {"pushed up past the end", 1790, 300, 1790},
  };
  for (const Case& c : cases) {
    ListScene list;
    list.view->SetOffset(c.startOffset);
    list.Press({540, 900});
    for (int i = 1; i <= 30; ++i) list.Move({540, 900 + c.dragY * static_cast<float>(i) / 30});
    list.Frames(10);
    const float beyond = list.view->offset() - c.rest;
    // Half the finger's way past the end.
    EXPECT_NEAR(std::abs(beyond), 150, 2) << c.name;
    list.Release({540, 900 + c.dragY});
    list.Frames(60);
    EXPECT_FLOAT_EQ(list.view->offset(), c.rest) << c.name;
  }
}

TEST(ScrollView, APressThatDragsClicksNothingAndATapClicksOnce) {
  struct Case {
    const char* name;
    std::vector<float> moves;  // finger heights above the press, one a frame; released at the last
    int expectedClicks;
  };
  const Case cases[] = {
      {"tap", {}, 1},
      {"a wobble under the drag threshold", {10, 15}, 1},
      {"a drag", {100, 200}, 0},
      {"a drag that comes back to the press point", {100, 200, 0}, 0},
  };
  for (const Case& c : cases) {
    ListScene list;
    // Row 1 sits at y = 1360 - 130 - 60 = 1170.
    const Vector2 row{540, 1170};
    list.Press(row);
    float last = 0;
    for (float dy : c.moves) {
      list.Move({row.x, row.y + dy});
      last = dy;
    }
    list.Release({row.x, row.y + last});
    EXPECT_EQ(list.TotalClicks(), c.expectedClicks) << c.name;
    if (c.expectedClicks == 1) {
      EXPECT_EQ(list.clicks[1], 1) << c.name;
    }
    EXPECT_FALSE(list.rows[1]->pressed()) << c.name;
  }
}

TEST(ScrollView, RowsOutsideTheViewportTakeNoPress) {
  ListScene list;
  // Row 7 lies at y = 1360 - 7 * 130 - 60 = 390, below the viewport's bottom edge (560).
  list.Tap({540, 390});
  EXPECT_EQ(list.clicks[7], 0);
  // Scrolled so that it shows, the same row is reachable.
  list.view->ScrollTo(*list.rows[7]->gameObject().GetComponent<RectTransform>());
  list.Frames(1);
  const Vector2 centre = list.rows[7]->gameObject().GetComponent<RectTransform>()->CanvasCentre();
  EXPECT_GE(centre.y, 560 + 60 - 1);
  EXPECT_LE(centre.y, 1360);
  list.Tap(centre);
  EXPECT_EQ(list.clicks[7], 1);
}

}  // namespace
}  // namespace woffin
