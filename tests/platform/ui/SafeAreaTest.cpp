// Anchoring on screens of any portrait aspect: corners anchored under a SafeArea sit at the safe
// area's corners, clear of the notch, and take presses there.

#include <gtest/gtest.h>

#include "WidgetFixture.h"
#include "platform/ui/SafeArea.h"

namespace woffin {
namespace {

using widget_test::UiScene;

TEST(SafeArea, CornersSitAtTheSafeAreaOfAnyScreen) {
  struct Case {
    const char* name;
    int width, height;
    // Given as left, bottom, right, top: on the tall phone 30 and 60 pixels at half a pixel per
    // unit become 60 units off the bottom and 120 off the top.
    SafeInsets insets;   // screen pixels
    Vector2 topRight;    // the safe area's top-right corner, canvas units
    Vector2 bottomLeft;
  };
  // The canvas is at least 1080 x 1920 units: the tall phone scales by width (540 / 1080), the
  // tablet by height (1024 / 1920), which makes it 768 / 0.5333 = 1440 wide.
  const Case cases[] = {
      {"9:16, no insets", 540, 960, {}, {1080, 1920}, {0, 0}},
      {"tall phone with a notch", 540, 1170, {0, 30, 0, 60}, {1080, 2340 - 120}, {0, 60}},
      {"wide tablet", 768, 1024, {0, 0, 0, 0}, {1440, 1920}, {0, 0}},
      {"rounded corners on the sides", 1080, 2400, {40, 80, 40, 120}, {1080 - 40, 2400 - 120}, {40, 80}},
  };
  for (const Case& c : cases) {
    UiScene scene(c.width, c.height);
    ScreenSafeArea::Of(scene.host.engine()).SetInsets(c.insets);
    RectTransform& safe = scene.Element("Safe", nullptr, {0, 0}, {0, 0}, {0, 0});
    {
      BuildScope scope(scene.host.engine());
      safe.gameObject().AddComponent<SafeArea>();
    }
    int options = 0, home = 0;
    Button& topRight = scene.MakeButton("Options", {0, 0}, {120, 120}, options, &safe.gameObject());
    Button& bottomLeft = scene.MakeButton("Home", {0, 0}, {120, 120}, home, &safe.gameObject());
    auto* tr = topRight.gameObject().GetComponent<RectTransform>();
    // MakeButton anchors at the parent's bottom-left, so this button has to be re-anchored; the
    // other needs only its pivot changed. With the pivot on the same corner as the anchor,
    // position zero puts the button's own corner on the parent's.
    tr->SetAnchors({1, 1}, {1, 1});
    tr->SetPivot({1, 1});
    bottomLeft.gameObject().GetComponent<RectTransform>()->SetPivot({0, 0});
    scene.Frames(1);
    const Rect r = tr->rect();
    const Vector2 corner = tr->LocalToCanvas().Apply({r.x + r.width, r.y + r.height});
    EXPECT_NEAR(corner.x, c.topRight.x, 0.05) << c.name;
    EXPECT_NEAR(corner.y, c.topRight.y, 0.05) << c.name;
    const auto* bl = bottomLeft.gameObject().GetComponent<RectTransform>();
    const Vector2 origin = bl->LocalToCanvas().Apply({bl->rect().x, bl->rect().y});
    EXPECT_NEAR(origin.x, c.bottomLeft.x, 0.05) << c.name;
    EXPECT_NEAR(origin.y, c.bottomLeft.y, 0.05) << c.name;
    // Sixty units in from both edges is the middle of a 120-unit button, so the phone's first tap
    // lands at (1020, 2160).
    scene.Tap({c.topRight.x - 60, c.topRight.y - 60});
    scene.Tap({c.bottomLeft.x + 60, c.bottomLeft.y + 60});
    // Exactly one click each also shows that neither tap reached the other button.
    EXPECT_EQ(options, 1) << c.name;
    EXPECT_EQ(home, 1) << c.name;
  }
}

}  // namespace
}  // namespace woffin
