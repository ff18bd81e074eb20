// Lines: the drawn polyline, the walking-path sampler and the switch to and from the
// beyond-barrier mode, sampled once per physics step from the pointer.

#include <gmock/gmock.h>

#include "GameplayFixture.h"
#include "gameplay/DrawPath.h"
#include "platform/render/LineRenderer.h"

namespace woffin::testing {
namespace {

using LineTest = GameplayFixture;

// One run of the sampler: the points offered in order, those it should store, and a label for the
// failure message.
struct SamplingCase {
  const char* what;
  std::vector<Vector3> offered;
  std::vector<Vector3> kept;
};

class PathSamplingTest : public ::testing::TestWithParam<SamplingCase> {};

// A point is kept when it lies more than 0.7 from the reference, depth included, and the reference
// moves only when a point is kept. Kept points get the path's depth of -0.05, but the reference
// sits at -0.2. Half a unit across is thus sqrt(0.25 + 0.04) = 0.54 away and dropped, and a whole
// unit is 1.02 away and kept.
TEST_P(PathSamplingTest, KeepsPointsFartherThanTheSpacingFromTheStoredReference) {
  Draw::Path path(-0.05f);
  for (const Vector3& p : GetParam().offered) path.TryAddPointToMovementPath(p);
  EXPECT_EQ(path.Points(), GetParam().kept) << GetParam().what;
}

// The first reference is the origin at depth 0, not at -0.2: otherwise the point at 0.7 in the
// last case would measure 0.73 and be kept.
INSTANTIATE_TEST_SUITE_P(
    Rules, PathSamplingTest,
    ::testing::Values(
        // The first comparison is made against the origin.
        SamplingCase{"near the origin", {{0.3f, 0, 0}, {0.6f, 0, 0}, {0.8f, 0, 0}}, {{0.8f, 0, -0.05f}}},
        // 0.5 per step on a surface at depth 0: the stored depth -0.2 makes every second step count.
        SamplingCase{"half a unit per step",
                     {{2, 1, 0}, {2.5f, 1, 0}, {3, 1, 0}, {3.5f, 1, 0}, {4, 1, 0}},
                     {{2, 1, -0.05f}, {3, 1, -0.05f}, {4, 1, -0.05f}}},
        // 0.68 across is 0.709 away from the reference stored at -0.2 ...
        SamplingCase{"depth counts", {{2, 0, 0}, {2.68f, 0, 0}}, {{2, 0, -0.05f}, {2.68f, 0, -0.05f}}},
        // ... but only 0.68 from a hit at the reference's own depth.
        SamplingCase{"same depth as the reference", {{2, 0, 0}, {2.68f, 0, -0.2f}}, {{2, 0, -0.05f}}},
        SamplingCase{"exactly 0.7 is not more than 0.7", {{0.7f, 0, 0}}, {}}));

TEST_F(LineTest, AFingerHeldStillAddsOneDrawnPointPerStepAndOneWalkingPointAtMost) {
  Load(LevelText().Dog("Male", -3, -6).Home("Male", 3, 6));
  Press({1, 0, 0});  // on empty ground: no line
  Release({1, 0, 0});
  Press({-3, -6, 0});
  for (int i = 0; i < 10; ++i) Hold({1, -1, 0});
  Line* line = UnitAt(0).LinePath();
  ASSERT_NE(line, nullptr);
  const auto& drawn = line->GetDefaultDrawMode()->Points();
  // The first step still sees the press point (on the dog); every later one the held point.
  ASSERT_EQ(drawn.size(), 10u);
  // Starts at 1 because entry 0 is the press point. The drawn line has no spacing rule, so the
  // same point is stored again on each step.
  for (std::size_t i = 1; i < drawn.size(); ++i) EXPECT_THAT(drawn[i], Near(Vector3{1, -1, -0.05f}));
  const auto& walked = line->MovementPoints();
  // Once the held point is stored, the next sample differs from the reference in depth alone, by
  // 0.2, and stays under the spacing of 0.7.
  EXPECT_LE(std::count_if(walked.begin(), walked.end(), [](const Vector3& p) { return std::fabs(p.x - 1) < 1e-4f; }), 1);
}

TEST_F(LineTest, WalkingPointsFollowTheFingerEverySecondHalfUnitStep) {
  Load(LevelText().Dog("Male", -4, -6).Home("Male", 3, 6));
  Press({-4, -6, 0});
  // Nine positions from x -2 to 2, half a unit apart; five of them, one unit apart, become walking
  // points.
  for (int i = 0; i <= 8; ++i) Hold({-2 + 0.5f * static_cast<float>(i), -3, 0});
  // A step still sees the pointer position of the frame before, so one more frame is needed for
  // the last position to be sampled.
  Frames(1);
  // A copy, because the first entry is erased below and the line's own list must stay whole.
  std::vector<Vector3> walked(UnitAt(0).LinePath()->MovementPoints());
  ASSERT_GE(walked.size(), 2u);
  walked.erase(walked.begin());  // the point on the dog
  EXPECT_THAT(walked, ::testing::ElementsAre(Near(Vector3{-2, -3, -0.05f}), Near(Vector3{-1, -3, -0.05f}),
                                             Near(Vector3{0, -3, -0.05f}), Near(Vector3{1, -3, -0.05f}),
                                             Near(Vector3{2, -3, -0.05f})));
}

TEST_F(LineTest, ABarrierFreezesThePolylineUntilTheFingerSeesItsEndAgain) {
  // The barrier covers x from -4 to 2 and y from -0.4 to 0.4. It blocks the way up along x = 0 and
  // leaves a gap on the right, which the finger uses at x = 3.
  Load(LevelText().Dog("Male", 0, -6).Home("Male", 0, 6).Barrier(-1, 0, 6, 0.8f));
  Press({0, -6, 0});
  MoveTo({0, -6, 0}, {0, -1, 0});
  Line& line = *UnitAt(0).LinePath();
  EXPECT_FALSE(line.IsBeyondBarrierDrawMode());

  MoveTo({0, -1, 0}, {0, 2, 0});  // across the barrier
  ASSERT_TRUE(line.IsBeyondBarrierDrawMode());
  // Copied by value: the list grows again later, and the point is then compared with the entry at
  // its old place.
  const Vector3 lastBefore = line.GetDefaultDrawMode()->Points().back();
  EXPECT_LT(lastBefore.y, -0.4f) << "the polyline stops before the barrier";
  BeyondBarrierDrawMode& beyond = *line.GetBeyondBarrierDrawMode();
  EXPECT_TRUE(beyond.gameObject().activeSelf());
  const auto* segment = beyond.gameObject().GetComponent<LineRenderer>();
  ASSERT_EQ(segment->positionCount(), 2u);
  // The straight segment runs from the frozen end of the polyline to the finger, both at the depth
  // of the lines.
  EXPECT_THAT(segment->GetPosition(0), Near(Vector3{lastBefore.x, lastBefore.y, -0.05f}));
  EXPECT_THAT(segment->GetPosition(1), Near(Vector3{0, 2, -0.05f}));
  const std::size_t drawnWhileCut = line.GetDefaultDrawMode()->Points().size();
  const std::size_t walkedWhileCut = line.MovementPoints().size();
  // Seen from the frozen point the finger is still behind the barrier, so the mode must not
  // change.
  MoveTo({0, 2, 0}, {1, 3, 0});
  EXPECT_EQ(line.GetDefaultDrawMode()->Points().size(), drawnWhileCut) << "nothing is drawn while cut";
  EXPECT_EQ(line.MovementPoints().size(), walkedWhileCut) << "nor walked";

  // Round the barrier's right end: the view to the frozen point clears.
  MoveTo({1, 3, 0}, {3, 1.5f, 0});
  MoveTo({3, 1.5f, 0}, {3, -1.5f, 0});
  EXPECT_FALSE(line.IsBeyondBarrierDrawMode());
  EXPECT_FALSE(beyond.gameObject().activeSelf()) << "the straight segment disappears";
  const auto& drawn = line.GetDefaultDrawMode()->Points();
  ASSERT_GT(drawn.size(), drawnWhileCut);
  EXPECT_EQ(drawn[drawnWhileCut - 1], lastBefore) << "drawing goes on from the frozen point";
  // The next point after the frozen one is where the finger was when the view cleared; nothing is
  // filled in between.
  EXPECT_GT(drawn[drawnWhileCut].x, 2.5f) << "joined straight to the finger, wherever it is";
}

TEST_F(LineTest, AnAcceptedLineIsOpaqueWhateverItsColour) {
  Load(LevelText().Dog("Male", -3, -6).Home("Male", 3, 6));
  // The line is started without a press on a dog, so that a half-transparent colour can be passed
  // in.
  Line* line = stage.spawnerLines->StartDrawNewLine(stage.mouseInput, Color{0.2f, 0.4f, 0.6f, 0.5f});
  const auto* renderer = line->gameObject().GetComponent<LineRenderer>();
  EXPECT_EQ(renderer->startColor(), (Color{0.2f, 0.4f, 0.6f, 1}));
  EXPECT_EQ(renderer->endColor(), (Color{0.2f, 0.4f, 0.6f, 1}));
}

TEST_F(LineTest, ARayMissingEveryColliderAddsNothingInEitherMode) {
  Load(LevelText().Dog("Male", 0, -6).Home("Male", 0, 6).Barrier(0, -3, 4, 0.8f));
  Press({0, -6, 0});
  Hold({0, -5, 0});
  Hold({8, -5, 0});  // off the play field; this frame's step still saw the previous position
  Line& line = *UnitAt(0).LinePath();
  // Counted after the first hold off the field, because that frame still added the point at the
  // earlier position.
  const std::size_t drawn = line.GetDefaultDrawMode()->Points().size();
  for (int i = 0; i < 5; ++i) Hold({8, -5, 0});
  EXPECT_EQ(line.GetDefaultDrawMode()->Points().size(), drawn);

  // The barrier lies between y -3.4 and -2.6, so this move crosses it and switches the mode.
  MoveTo({0, -5, 0}, {0, -1, 0});
  ASSERT_TRUE(line.IsBeyondBarrierDrawMode());
  const auto* segment = line.GetBeyondBarrierDrawMode()->gameObject().GetComponent<LineRenderer>();
  Hold({8, -1, 0});
  // Read after one hold for the same reason as the count above: from then on the ray hits nothing,
  // and the segment must keep its last end.
  const Vector3 end = segment->GetPosition(1);
  for (int i = 0; i < 5; ++i) Hold({8, -1, 0});
  EXPECT_TRUE(line.IsBeyondBarrierDrawMode());
  EXPECT_EQ(segment->GetPosition(1), end);
}

TEST_F(LineTest, DestroyAllLinesTakesAcceptedAndDrawingLines) {
  Load(LevelText().Dog("Male", -3, -6).Dog("Female", 3, -6).Home("Male", -3, 6).Home("Female", 3, 6));
  Draw({{-3, -6, 0}, {-3, 6, 0}});
  Press({3, -6, 0});
  // There is no release, so the second line is still being drawn when all are destroyed, while the
  // first is already accepted.
  Hold({3, -4, 0});
  ASSERT_EQ(Lines().size(), 2u);
  Controller().DestroyAllLines();
  Frames(1);
  EXPECT_TRUE(Lines().empty());
  // The dogs must forget their lines too, or they could not be told from dogs that already have a
  // path.
  EXPECT_FALSE(UnitAt(0).PathAlreadyExist());
  EXPECT_FALSE(UnitAt(1).PathAlreadyExist());
}

}  // namespace
}  // namespace woffin::testing
