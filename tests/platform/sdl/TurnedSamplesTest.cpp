// Turned UI pictures that hold still are drawn from upright copies (TurnedSamples.h): the lucky
// wheel's popup at rest, its segment icons and values turned, gives the very pixels of a
// renderer that turns every picture every frame, both at rest and while the wheel turns.

#include <string>

#include "DesktopFixture.h"
#include "drivers/ScreenGallery.h"
#include "platform/headless/HeadlessHost.h"
#include "platform/sdl/Offscreen.h"
#include "platform/sdl/SceneRenderer.h"

namespace woffin {
namespace {

TEST(TurnedSamples, AWheelAtRestAndTurningDrawsTheSamePixelsAsTurningEveryPicture) {
  desktop_test::UseDummyDrivers();
  for (const char* screenName : {"spin-wait", "spin-turning"}) {
    SCOPED_TRACE(screenName);
    HeadlessHost host;
    host.engine().SetScreenSize(540, 960);
    PreparedScreen screen;
    std::string error;
    ASSERT_TRUE(PrepareScreen(host, screenName, screen, error)) << error;
    OffscreenRenderer sampled(540, 960, desktop_test::ArtDir()), turned(540, 960, desktop_test::ArtDir());
    turned.scene().SetTurnedSamplesEnabled(false);
    for (int frame = 0; frame < 6; ++frame) {
      host.Step();
      sampled.Render(host.engine());
      turned.Render(host.engine());
      ASSERT_EQ(desktop_test::DifferingPixels(sampled, turned), 0) << "frame " << frame;
    }
    if (std::string(screenName) == "spin-wait") {
      EXPECT_GT(sampled.scene().turnedSamples().samplesMade(), 0u) << "the wheel's turned icons are kept once still";
    }
  }
}

}  // namespace
}  // namespace woffin
