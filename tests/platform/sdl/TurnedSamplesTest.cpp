// Turned UI pictures that hold still are drawn from upright copies (TurnedSamples.h): the lucky
// wheel's popup at rest, its segment icons and values turned, gives the very pixels of a
// renderer that turns every picture every frame, both at rest and while the wheel turns.

#include <string>

#include "TwoRenderers.h"

namespace woffin {
namespace {

TEST(TurnedSamples, AWheelAtRestAndTurningDrawsTheSamePixelsAsTurningEveryPicture) {
  for (const char* screenName : {"spin-wait", "spin-turning"}) {
    desktop_test::ExpectSamePixelsEachFrame(
        screenName, 6, [](SceneRenderer& full) { full.SetTurnedSamplesEnabled(false); },
        [screenName](const SceneRenderer& sampled, const SceneRenderer&) {
          if (std::string(screenName) == "spin-wait") {
            EXPECT_GT(sampled.turnedSamples().samplesMade(), 0u) << "the wheel's turned icons are kept once still";
          }
        });
  }
}

}  // namespace
}  // namespace woffin
