// The hint guide: the trail's run time (0.25 s per path entry), the hint line's spacing, and the
// hand that loops along the hint on the first five levels only.

#include <gmock/gmock.h>

#include <cmath>

#include "LevelContentFixture.h"
#include "level_content/Guide.h"

namespace woffin::testing {
namespace {

class GuideTest : public LevelContentFixture {
 protected:
  // One dog, its home, and a straight hint up the field through `points`.
  Guide& Load(const std::vector<Vector2>& points, int currentLevel = 5, const char* color = "red") {
    record.manager._playerData.currentLV = currentLevel;
    LoadContent(LevelText().Dog("Male", points.front().x, points.front().y).Home("Male", points.back().x, points.back().y).Hint(points, color));
    Frames(1);
    return dynamic_cast<Guide&>(*level->Guides()[0]);
  }
  static float SpacingXY(const Vector3& a, const Vector3& b) { return std::hypot(a.x - b.x, a.y - b.y); }
};

TEST_F(GuideTest, AGuideStaysHiddenAndIdleUntilShown) {
  Guide& guide = Load({{0, -6}, {0, 6}});
  Seconds(2);
  EXPECT_FALSE(guide.gameObject().activeSelf());
  EXPECT_TRUE(guide.TestPos().empty()) << "the trail runs only once the guide is shown";
}

// A pool with four points under it: five path entries, a run of 1.25 s.
TEST_F(GuideTest, TheTrailRunsAQuarterSecondPerPathEntryThenTheHandLoopsOnLevelFive) {
  Guide& guide = Load({{0, -6}, {0, -3}, {0, 0}, {0, 3}, {0, 6}});
  level->ShowGuides();
  Seconds(1.2f);
  EXPECT_TRUE(guide.AddPoint());
  EXPECT_FALSE(guide.Hand()->activeSelf());
  Seconds(0.1f);
  EXPECT_FALSE(guide.AddPoint()) << "the hint line is complete";
  EXPECT_THAT(guide.Trail()->transform().position(), Near(Vector3{0, 6, -0.05f}));
  EXPECT_TRUE(guide.Hand()->activeSelf());
  EXPECT_TRUE(guide.HandLoops());
  const std::size_t points = guide.TestPos().size();

  // Along the straight hint line at 1 unit a second, with the default out-quad easing.
  // The loop starts where the hand stands, on the guide's first point.
  const float from = guide.Hand()->transform().position().y;
  const float length = guide.TestPos().back().y - from;
  const float t = 6 - kFrame;  // the loop started in the frame the trail ended
  Seconds(6);
  const float f = t / length;
  EXPECT_NEAR(guide.Hand()->transform().position().y, from + (1 - (1 - f) * (1 - f)) * length, 0.05f);
  Seconds(length - 6 + 0.1f);
  EXPECT_LT(guide.Hand()->transform().position().y, from + 0.5f) << "starting over from the start";
  EXPECT_EQ(guide.TestPos().size(), points) << "the line no longer grows";
}

// The hint line stays while the player draws and goes when the dogs start walking: with two
// dogs, the first accepted line leaves it, the second (which starts the walk) clears it.
TEST_F(GuideTest, TheHintClearsWhenTheDogsStartWalking) {
  record.manager._playerData.currentLV = 3;
  LoadContent(LevelText()
                  .Dog("Male", -3, -6)
                  .Home("Male", -3, 6)
                  .Dog("Female", 3, -6)
                  .Home("Female", 3, 6)
                  .Hint({{-3, -6}, {-3, 6}})
                  .Hint({{3, -6}, {3, 6}}, "blue"));
  Frames(1);
  level->ShowGuides();
  Seconds(1);
  ASSERT_EQ(level->Guides().size(), 2u);
  auto shown = [this] {
    int n = 0;
    for (const Ref<HintGuide>& guide : level->Guides()) n += guide->gameObject().activeInHierarchy();
    return n;
  };
  EXPECT_EQ(shown(), 2);
  Draw({{-3, -6, 0}, {-3, 6, 0}});
  ASSERT_TRUE(UnitAt(0).PathAlreadyExist());
  EXPECT_EQ(shown(), 2) << "still drawing: the hint stays";
  Draw({{3, -6, 0}, {3, 6, 0}});
  EXPECT_EQ(shown(), 0) << "walking: the hint is gone";
  for (const Ref<HintGuide>& guide : level->Guides())
    EXPECT_FALSE(dynamic_cast<Guide&>(*guide).Hand()->activeInHierarchy());
}

TEST_F(GuideTest, OnLevelSixTheHandIsShownAndHiddenAgainAtOnce) {
  Guide& guide = Load({{0, -6}, {0, 6}}, 6);
  level->ShowGuides();
  Seconds(0.6f);
  EXPECT_FALSE(guide.AddPoint());
  EXPECT_FALSE(guide.Hand()->activeSelf());
  EXPECT_FALSE(guide.HandLoops());
}

// Four entries over 10 units take 1 s, 50 updates of 0.2 units: a point every second update.
TEST_F(GuideTest, TheHintLineGrowsBehindTheTrailWithPointsAtLeastThreeTenthsApart) {
  Guide& guide = Load({{0, -5}, {0, -5 + 10.0f / 3}, {0, 5 - 10.0f / 3}, {0, 5}});
  level->ShowGuides();
  Seconds(1.1f);
  const std::vector<Vector3>& points = guide.TestPos();
  ASSERT_GE(points.size(), 24u);
  EXPECT_LE(points.size(), 27u);
  for (std::size_t i = 1; i < points.size(); ++i) {
    EXPECT_GE(SpacingXY(points[i], points[i - 1]), 0.3f - 1e-4f) << i;
    EXPECT_LT(SpacingXY(points[i], points[i - 1]), 0.45f) << i;
  }
  EXPECT_EQ(guide.HintLine()->positions(), points);
  EXPECT_EQ(guide.HintLine()->startWidth(), 0.2f);
}

TEST_F(GuideTest, StartingALineWhileTheTrailRunsLeavesTheHandToComeAndLoop) {
  Guide& guide = Load({{0, -6}, {0, 0}, {0, 6}});
  level->ShowGuides();
  Seconds(0.3f);
  Press({0, -6, 0});
  EXPECT_FALSE(guide.Hand()->activeSelf());
  Seconds(0.6f);
  EXPECT_TRUE(guide.Hand()->activeSelf());
  EXPECT_TRUE(guide.HandLoops());
  guide.StopAnimTut();
  EXPECT_FALSE(guide.Hand()->activeSelf());
  EXPECT_FALSE(guide.HandLoops());
}

TEST_F(GuideTest, ShowingAGuideAgainDoesNotRestartItsRun) {
  Guide& guide = Load({{0, -6}, {0, 6}});
  level->ShowGuides();
  Seconds(0.7f);
  const std::vector<Vector3> drawn = guide.TestPos();
  guide.gameObject().SetActive(false);
  level->ShowGuides();
  Seconds(0.7f);
  EXPECT_EQ(guide.TestPos(), drawn);
}

TEST_F(GuideTest, AGreenGuideUsesTheFourthGradient) {
  Guide& guide = Load({{0, -6}, {0, 6}}, 5, "green");
  level->ShowGuides();
  Frames(1);
  const Color c = guide.HintLine()->startColor();
  EXPECT_NEAR(c.r, 0.30f, 1e-4f);
  EXPECT_NEAR(c.g, 0.78f, 1e-4f);
  EXPECT_NEAR(c.b, 0.35f, 1e-4f);
}

}  // namespace
}  // namespace woffin::testing

namespace woffin::testing {
namespace {

// A line to let go when a car has passed (release 3 s into each 4 s drive): on any level, the
// hand waits on the dog, draws the 9.5 units at a finger's speed so as to lift at the home at
// 3 s of every loop, and rests there a moment.
TEST_F(GuideTest, TheHandOfATimedLineWaitsForTheTrafficAndLiftsAtItsReleaseMoment) {
  record.manager._playerData.currentLV = 20;
  LoadContent(LevelText()
                  .Dog("Male", 0, -6)
                  .Home("Male", 0, 3.5f)
                  .Object(R"({"Guide": {"color": "blue", "points": [[0, -6], [0, 3.5]], "release": 3}})")
                  .Object(R"({"Car": {"position": [-7.5, -1], "end": [7.5, -1], "duration": 4}})"));
  Frames(1);
  Guide& guide = dynamic_cast<Guide&>(*level->Guides()[0]);
  level->ShowGuides();
  const auto at = [&](double levelTime) {
    Seconds(static_cast<float>(levelTime - level->TimeAlive()));
    return guide.Hand()->transform().position();
  };
  const double draw = 9.5 / kFingerSpeed;
  EXPECT_NEAR(at(1.0).y, -6, 0.01) << "waiting on the dog";
  EXPECT_TRUE(guide.HandLoops());
  EXPECT_NEAR(at(3 - draw / 2).y, -1.25f, 0.15f) << "halfway, drawing at a finger's speed";
  EXPECT_NEAR(at(3.2).y, 3.5f, 0.01) << "lifted at the home";
  EXPECT_NEAR(at(5.0).y, -6, 0.01) << "waiting again for the next loop";
  ASSERT_TRUE(guide.SecondsUntilRelease());
  EXPECT_NEAR(*guide.SecondsUntilRelease(), 2.0, 0.02);
  EXPECT_NEAR(at(7 - draw / 4).y, 3.5f - 9.5f / 4, 0.15f) << "the same in every loop";
  level->TurnOffTut();
  EXPECT_FALSE(guide.HandLoops());
  EXPECT_FALSE(guide.Hand()->activeSelf());
}

}  // namespace
}  // namespace woffin::testing
