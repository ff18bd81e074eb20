// Paths through waypoints: they start where the object is, pass through every waypoint, travel
// at constant speed along their length, and speed-based ones last length / speed.
#include <gtest/gtest.h>

#include <cmath>

#include "TweenFixture.h"

namespace woffin {
namespace {

class TweenPaths : public TweenFixture {
 protected:
  // Positions at every frame of the tween, the start included, stepped until it ends.
  std::vector<Vector3> Record(Tween tween, float dt) {
    std::vector<Vector3> points{transform.position()};
    for (int i = 0; i < 10000 && tween.IsActive(); ++i) {
      Step(dt);
      points.push_back(transform.position());
    }
    return points;
  }
  static float ClosestDistance(const std::vector<Vector3>& points, Vector3 p) {
    float best = 1e9f;
    for (const Vector3& q : points) best = std::min(best, Vector3::Distance(p, q));
    return best;
  }
};

TEST_F(TweenPaths, ALinearPathRunsAtConstantSpeedThroughEveryWaypoint) {
  transform.SetPosition({0, 0, 0});
  // Segments of 3, 4 and 5 units: 12 units in 1.5 s, 2 units per 0.25 s step.
  const std::vector<Vector3> waypoints{{3, 0, 0}, {3, 4, 0}, {0, 0, 0}};
  const auto points = Record(DOPath(transform, waypoints, 1.5f).SetEase(Ease::Linear), 0.125f);
  ASSERT_EQ(points.size(), 13u);
  for (std::size_t i = 1; i < points.size(); ++i)
    EXPECT_NEAR(Vector3::Distance(points[i - 1], points[i]), 1, 1e-4f) << "step " << i;
  EXPECT_NEAR(Vector3::Distance(points[3], waypoints[0]), 0, 1e-5f);
  EXPECT_NEAR(Vector3::Distance(points[7], waypoints[1]), 0, 1e-5f);
  EXPECT_EQ(points.back(), waypoints[2]);
}

TEST_F(TweenPaths, ACatmullRomPathPassesThroughEveryWaypointWithoutCorners) {
  const std::vector<Vector3> waypoints{{2, 2, 0}, {4, 0, 0}, {6, 2, 0}, {8, 0, 0}};
  transform.SetPosition({0, 0, 0});
  const auto points = Record(DOPath(transform, waypoints, 2, PathType::CatmullRom, 10).SetEase(Ease::Linear), 0.002f);
  for (const Vector3& w : waypoints) EXPECT_LT(ClosestDistance(points, w), 0.02f) << w.x;
  EXPECT_EQ(points.back(), waypoints.back());
  // At the zigzag's peak (2, 2) the curve runs level on both sides: the way in and the way out
  // point the same way, where straight segments would turn by 90 degrees.
  std::size_t peak = 0;
  for (std::size_t i = 0; i < points.size(); ++i)
    if (Vector3::Distance(points[i], waypoints[0]) < Vector3::Distance(points[peak], waypoints[0])) peak = i;
  const Vector3 in = (points[peak] - points[peak - 5]).Normalized();
  const Vector3 out = (points[peak + 5] - points[peak]).Normalized();
  EXPECT_GT(Vector3::Dot(in, out), 0.99f);
}

TEST_F(TweenPaths, ACatmullRomPathKeepsNearConstantSpeedTheCloserTheHigherItsResolution) {
  const std::vector<Vector3> waypoints{{2, 2, 0}, {4, 0, 0}, {6, 2, 0}, {8, 0, 0}};
  const auto speedSpread = [&](int resolution) {
    transform.SetPosition({0, 0, 0});
    const auto points = Record(DOPath(transform, waypoints, 2, PathType::CatmullRom, resolution).SetEase(Ease::Linear),
                               0.002f);
    std::vector<float> steps;
    for (std::size_t i = 2; i + 1 < points.size(); ++i) steps.push_back(Vector3::Distance(points[i - 1], points[i]));
    const auto [shortest, longest] = std::minmax_element(steps.begin(), steps.end());
    return *longest / *shortest;
  };
  const float coarse = speedSpread(10);
  const float fine = speedSpread(100);
  EXPECT_LT(coarse, 1.25f);
  EXPECT_LT(fine, 1.02f);
}

TEST_F(TweenPaths, ASpeedBasedPathLastsItsLengthOverTheSpeed) {
  transform.SetPosition({1, 1, 0});
  bool done = false;
  // 3 + 4 = 7 units at 2 units per second: 3.5 s.
  Tween tween = DOPath(transform, {{4, 1, 0}, {4, 5, 0}}, 2).SetSpeedBased().SetEase(Ease::Linear).OnComplete([&] {
    done = true;
  });
  Steps(13);
  EXPECT_FLOAT_EQ(tween.Duration(), 3.5f);
  EXPECT_NEAR(transform.position().x, 4, 1e-5f);
  EXPECT_NEAR(transform.position().y, 4.5f, 1e-5f);  // 6.5 of the 7 units
  EXPECT_FALSE(done);
  Step();
  EXPECT_TRUE(done);
  EXPECT_EQ(transform.position(), (Vector3{4, 5, 0}));
}

TEST_F(TweenPaths, LocalAndRelativePathsAndAnEndlessRestartLoop) {
  GameObject& child = GameObject::Create("child", &object);
  transform.SetPosition({10, 0, 0});
  child.transform().SetLocalPosition({1, 0, 0});
  Tween loop = DOLocalPath(child.transform(), {{0, 1, 0}, {0, 1, 0}}, 1).SetRelative().SetLoops(-1).SetEase(Ease::Linear);
  Steps(4);
  EXPECT_NEAR(child.transform().localPosition().x, 1, 1e-5f);
  EXPECT_NEAR(child.transform().localPosition().y, 0, 1e-5f) << "restarted at the path's start";
  Steps(2);
  EXPECT_NEAR(child.transform().localPosition().y, 0.5f, 1e-5f);
  EXPECT_NEAR(child.transform().position().x, 11, 1e-5f);
  EXPECT_TRUE(loop.IsPlaying());
}

TEST_F(TweenPaths, WaypointsOnTheStartPositionAreHarmless) {
  transform.SetPosition({0, 0, 0});
  DOPath(transform, {{0, 0, 0}, {2, 0, 0}, {2, 0, 0}}, 1, PathType::CatmullRom).SetEase(Ease::Linear);
  Steps(2);
  EXPECT_NEAR(transform.position().x, 1, 1e-3f);
  EXPECT_NEAR(transform.position().y, 0, 1e-5f);
  Steps(2);
  EXPECT_EQ(transform.position(), (Vector3{2, 0, 0}));
}

}  // namespace
}  // namespace woffin
