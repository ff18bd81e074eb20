// Fitting the portrait picture into windows of any shape, and pointer positions mapped into it.

#include "DesktopFixture.h"
#include "platform/sdl/Letterbox.h"

namespace woffin {
namespace {

TEST(Letterbox, PortraitWindowsUpToTheTallestPhonesAreFilled) {
  struct Case {
    int w, h;
    PixelRect expected;
  };
  const Case cases[] = {
      {540, 960, {0, 0, 540, 960}},       // exact shape
      {1080, 1920, {0, 0, 1080, 1920}},   // HiDPI drawable of the same window
      {1000, 960, {230, 0, 540, 960}},    // too wide: bars left and right
      {540, 1200, {0, 0, 540, 1200}},     // a taller phone (9:20): filled
      {540, 1400, {0, 40, 540, 1320}},    // taller than 9:22: bars above and below
      {1920, 1080, {656, 0, 608, 1080}},  // landscape window
      {0, 500, {}},                       // minimised
  };
  for (const Case& c : cases) {
    const PixelRect r = Letterbox(c.w, c.h);
    EXPECT_EQ(r.x, c.expected.x) << c.w << "x" << c.h;
    EXPECT_EQ(r.y, c.expected.y) << c.w << "x" << c.h;
    EXPECT_EQ(r.width, c.expected.width) << c.w << "x" << c.h;
    EXPECT_EQ(r.height, c.expected.height) << c.w << "x" << c.h;
  }
}

TEST(Letterbox, WindowPointsBecomeScreenPixelsFromTheBottomLeft) {
  const PixelRect viewport{230, 0, 540, 960};
  const Vector2 centre = WindowToScreen({500, 480}, 1, viewport);
  EXPECT_FLOAT_EQ(centre.x, 270);
  EXPECT_FLOAT_EQ(centre.y, 480);
  const Vector2 topLeft = WindowToScreen({230, 0}, 1, viewport);
  EXPECT_FLOAT_EQ(topLeft.x, 0);
  EXPECT_FLOAT_EQ(topLeft.y, 960);
  // On a HiDPI screen the window reports points, the viewport is in pixels.
  const PixelRect hidpi{0, 0, 1080, 1920};
  const Vector2 p = WindowToScreen({270, 480}, 2, hidpi);
  EXPECT_FLOAT_EQ(p.x, 540);
  EXPECT_FLOAT_EQ(p.y, 960);
}

}  // namespace
}  // namespace woffin
