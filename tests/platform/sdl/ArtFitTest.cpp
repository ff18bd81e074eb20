// What looks like a touch is a touch: the picture of every dog and hazard, drawn at the
// reference size, lies inside the box a dog runs into, within a few pixels of a 540 x 960
// window, and does not leave a strip of that box uncovered either.

#include <algorithm>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "DesktopFixture.h"
#include "gameplay/Level.h"
#include "gameplay/UnitCollisionHandler.h"
#include "platform/physics/Collider.h"
#include "platform/sdl/Offscreen.h"
#include "scenes/LevelLoader.h"
#include "scenes/LevelStage.h"
#include "support/LevelText.h"

namespace woffin {
namespace {

using desktop_test::ColourDistance;

// 6 reference pixels: 3 pixels on a 540 x 960 window.
constexpr float kArtSlack = 0.06f;
// The box may reach this far beyond the picture's outline (round shapes leave their corners).
constexpr float kBoxSlack = 0.16f;

struct ArtCase {
  std::string label;
  std::string piece;   // the piece, as a level file writes it
  std::string object;  // the scene object whose picture is measured
};

void PrintTo(const ArtCase& c, std::ostream* os) { *os << c.label; }

struct Bounds {
  float left = 1e9f, right = -1e9f, bottom = 1e9f, top = -1e9f;
  bool empty() const { return left > right; }
};

class ArtFitTest : public ::testing::TestWithParam<ArtCase> {
 protected:
  void SetUp() override { desktop_test::UseDummyDrivers(); }
};

TEST_P(ArtFitTest, ThePictureFillsItsBodyWithinAFewPixels) {
  // The measured piece alone in the middle; the level's dog and home far off in a corner.
  const bool dog = GetParam().label.rfind("dog", 0) == 0;
  testing::LevelText text;
  if (!dog) text.Dog("Male", -4.5f, -8.5f);
  text.Object(GetParam().piece);
  // A dog faces its home: the home far right, or far left for the mirrored picture.
  const bool facingLeft = GetParam().label.find("left") != std::string::npos;
  text.Home("Male", facingLeft ? -4 : 4, 8);
  const LevelLoadResult loaded = ParseLevelText(text.Text(), "art.json");
  ASSERT_TRUE(loaded) << loaded.error;

  HeadlessHost host;
  LevelStage stage;
  {
    BuildScope scope(host.engine());
    stage = BuildLevelStage();
  }
  Level& level = *loaded.level->MakeTemplate().Instantiate().GetComponent<Level>();
  AttachLevel(stage, level);
  host.StepFrames(1);
  GameObject* subject = nullptr;
  level.gameObject().ForEachInHierarchy([&](GameObject& go) {
    if (subject == nullptr && go.name() == GetParam().object) subject = &go;
  });
  ASSERT_NE(subject, nullptr);
  subject->ForEachInHierarchy([](GameObject& go) {
    if (go.name() == "Shadow") go.SetActive(false);
  });
  const BoxCollider* body = nullptr;
  if (auto* handler = subject->GetComponent<UnitCollisionHandler>()) body = handler->ContactCollider();
  else body = subject->GetComponentInChildren<BoxCollider>();
  ASSERT_NE(body, nullptr);

  OffscreenRenderer with(1080, 1920, desktop_test::ArtDir()), without(1080, 1920, desktop_test::ArtDir());
  with.Render(host.engine());
  subject->SetActive(false);
  without.Render(host.engine());

  Bounds art;
  for (int y = 0; y < 1920; ++y)
    for (int x = 0; x < 1080; ++x)
      if (ColourDistance(with.PixelAt(x, y), without.PixelAt(x, y)) > 0.05f) {
        const float wx = (static_cast<float>(x) - 540) / 100, wy = (960 - static_cast<float>(y)) / 100;
        art = {std::min(art.left, wx), std::max(art.right, wx + 0.01f), std::min(art.bottom, wy - 0.01f),
               std::max(art.top, wy)};
      }
  ASSERT_FALSE(art.empty());
  const OrientedBox box = body->WorldBox();
  const float boxLeft = box.centre.x - box.half.x, boxRight = box.centre.x + box.half.x;
  const float boxBottom = box.centre.y - box.half.y, boxTop = box.centre.y + box.half.y;
  const std::string measured = "picture x [" + std::to_string(art.left) + ", " + std::to_string(art.right) + "] y [" +
                               std::to_string(art.bottom) + ", " + std::to_string(art.top) + "], body x [" +
                               std::to_string(boxLeft) + ", " + std::to_string(boxRight) + "] y [" +
                               std::to_string(boxBottom) + ", " + std::to_string(boxTop) + "]";
  EXPECT_GE(art.left, boxLeft - kArtSlack) << measured;
  EXPECT_LE(art.right, boxRight + kArtSlack) << measured;
  EXPECT_GE(art.bottom, boxBottom - kArtSlack) << measured;
  EXPECT_LE(art.top, boxTop + kArtSlack) << measured;
  EXPECT_LE(art.left, boxLeft + kBoxSlack) << measured;
  EXPECT_GE(art.right, boxRight - kBoxSlack) << measured;
  EXPECT_LE(art.bottom, boxBottom + kBoxSlack) << measured;
  EXPECT_GE(art.top, boxTop - kBoxSlack) << measured;
}

INSTANTIATE_TEST_SUITE_P(
    Pieces, ArtFitTest,
    ::testing::Values(
        ArtCase{"dog_male", R"({"Unit": {"gender": "Male", "position": [0, 0]}})", "Unit Male"},
        ArtCase{"dog_female", R"({"Unit": {"gender": "Female", "position": [0, 0]}})", "Unit Female"},
        ArtCase{"dog_facing_left", R"({"Unit": {"gender": "Male", "position": [0, 0]}})", "Unit Male"},
        ArtCase{"boar", R"({"Enemy": {"position": [0, 0], "detector": {"position": [3, 5], "radius": 0.5}}})", "Enemy"},
        ArtCase{"bees", R"({"Bee": {"position": [0, 0], "end": [0, 0.001], "duration": 600}})", "Bee"},
        ArtCase{"car", R"({"Car": {"position": [0, 0], "end": [0.001, 0], "duration": 3599}})", "Car"},
        ArtCase{"rock", R"({"Rock": {"position": [0, 0]}})", "Rock"},
        ArtCase{"big_rock", R"({"Rock": {"position": [0, 0], "size": 2}})", "Rock"},
        ArtCase{"spike_trap", R"({"Wall": {"position": [0, 0], "size": [3, 0.6]}})", "Wall"},
        ArtCase{"gate", R"({"Gates": {"color": "blue", "gate": {"position": [0, 0], "size": [3, 0.6]}, "lever": {"position": [3, 5]}}})", "Gate"}),
    [](const auto& info) { return info.param.label; });

}  // namespace
}  // namespace woffin
