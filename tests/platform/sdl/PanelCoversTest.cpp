// Boxes and the world layer's copy are left out under the opaque middle of a panel drawn after
// them (SceneRenderer::SetCoversEnabled): popups of the screen gallery, opening and then standing,
// and the lucky wheel turning and paying, give the very pixels of a renderer that draws
// everything.

#include "TwoRenderers.h"

namespace woffin {
namespace {

TEST(PanelCovers, PopupsDrawTheSamePixelsWithWhatTheirPanelsHideLeftOut) {
  std::int64_t covered = 0;
  // Past the frames in which a growing panel is drawn as its nine pieces, into the frames that
  // copy its put-together picture.
  for (const char* screenName : {"select", "daily-bonus-wait", "spin-turning", "spin-reward", "free-coins",
                                 "remove-ads-running", "not-enough-coins", "complete"}) {
    desktop_test::ExpectSamePixelsEachFrame(
        screenName, 45, [](SceneRenderer& full) { full.SetCoversEnabled(false); },
        [&covered](const SceneRenderer& covering, const SceneRenderer& full) {
          EXPECT_EQ(full.coveredPixels(), 0);
          covered += covering.coveredPixels();
        });
  }
  EXPECT_GT(covered, 0) << "no panel hid anything: the comparison shows nothing";
}

}  // namespace
}  // namespace woffin
