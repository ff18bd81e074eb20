// Boxes and the world layer's copy are left out under the opaque middle of a panel drawn after
// them (SceneRenderer::SetCoversEnabled): every popup of the screen gallery, opening and then
// standing, and the lucky wheel turning and paying, gives the very pixels of a renderer that
// draws everything.

#include <string>

#include "DesktopFixture.h"
#include "drivers/ScreenGallery.h"
#include "platform/headless/HeadlessHost.h"
#include "platform/sdl/Offscreen.h"
#include "platform/sdl/SceneRenderer.h"

namespace woffin {
namespace {

TEST(PanelCovers, PopupsDrawTheSamePixelsWithWhatTheirPanelsHideLeftOut) {
  desktop_test::UseDummyDrivers();
  std::int64_t covered = 0;
  for (const char* screenName : {"select", "daily-bonus", "daily-bonus-wait", "spin-turning", "spin-reward",
                                 "free-coins", "remove-ads-running", "not-enough-coins", "complete", "options"}) {
    SCOPED_TRACE(screenName);
    HeadlessHost host;
    host.engine().SetScreenSize(540, 960);
    PreparedScreen screen;
    std::string error;
    ASSERT_TRUE(PrepareScreen(host, screenName, screen, error)) << error;
    OffscreenRenderer covering(540, 960, desktop_test::ArtDir()), everything(540, 960, desktop_test::ArtDir());
    everything.scene().SetCoversEnabled(false);
    // Past the frames in which a growing panel is drawn as its nine pieces, into the frames that
    // copy its put-together picture.
    for (int frame = 0; frame < 45; ++frame) {
      host.Step();
      covering.Render(host.engine());
      everything.Render(host.engine());
      ASSERT_EQ(desktop_test::DifferingPixels(covering, everything), 0) << "frame " << frame;
    }
    EXPECT_EQ(everything.scene().coveredPixels(), 0);
    covered += covering.scene().coveredPixels();
  }
  EXPECT_GT(covered, 0) << "no panel hid anything: the comparison shows nothing";
}

}  // namespace
}  // namespace woffin
