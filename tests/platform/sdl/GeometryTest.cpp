// Meshes for thick lines: a sharp turn must leave no notch at the joint (the seam a line of
// separate quads shows), dashes must leave gaps, and rounded boxes must not overlap themselves
// (a translucent toast would show darker seams).

#include "DesktopFixture.h"
#include "platform/sdl/Geometry.h"

namespace woffin {
namespace {

float Cross(Vector2 o, Vector2 a, Vector2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

// How many triangles of the mesh cover the point.
int Coverage(const std::vector<MeshVertex>& mesh, Vector2 p) {
  int n = 0;
  for (std::size_t i = 0; i + 2 < mesh.size(); i += 3) {
    const Vector2 a{mesh[i].x, mesh[i].y}, b{mesh[i + 1].x, mesh[i + 1].y}, c{mesh[i + 2].x, mesh[i + 2].y};
    const float d1 = Cross(a, b, p), d2 = Cross(b, c, p), d3 = Cross(c, a, p);
    const bool hasNeg = d1 < 0 || d2 < 0 || d3 < 0, hasPos = d1 > 0 || d2 > 0 || d3 > 0;
    if (!(hasNeg && hasPos)) ++n;
  }
  return n;
}

std::vector<PolylinePoint> Points(std::initializer_list<Vector2> ps, float width) {
  std::vector<PolylinePoint> out;
  for (Vector2 p : ps) out.push_back({p, width, {1, 0, 0, 1}});
  return out;
}

TEST(PolylineMesh, SharpTurnsAreFilledRoundAtTheJoint) {
  // A right angle at (100, 0): the outer corner region just beyond the two quads.
  std::vector<MeshVertex> mesh;
  AppendPolyline(Points({{0, 0}, {100, 0}, {100, 100}}, 20), false, mesh);
  EXPECT_GT(Coverage(mesh, {107, -7}), 0);   // within the round join, outside both quads
  EXPECT_GT(Coverage(mesh, {50, 9}), 0);     // inside the first segment's width
  EXPECT_EQ(Coverage(mesh, {50, 11}), 0);
  EXPECT_GT(Coverage(mesh, {-8, 0}), 0);     // round end
}

TEST(PolylineMesh, WidthAndColourFollowThePoints) {
  std::vector<PolylinePoint> points{{{0, 0}, 10, {1, 0, 0, 1}}, {{100, 0}, 30, {0, 0, 1, 1}}};
  std::vector<MeshVertex> mesh;
  AppendPolyline(points, false, mesh);
  EXPECT_EQ(Coverage(mesh, {5, 7}), 0);  // thin end
  EXPECT_GT(Coverage(mesh, {95, 13}), 0);  // thick end
  bool red = false, blue = false;
  for (const MeshVertex& v : mesh) {
    if (v.x < 1 && v.color.r == 1) red = true;
    if (v.x > 99 && v.color.b == 1) blue = true;
  }
  EXPECT_TRUE(red && blue);
}

TEST(PolylineMesh, DashedLinesLeaveGaps) {
  std::vector<MeshVertex> solid, dashed;
  AppendPolyline(Points({{0, 0}, {200, 0}}, 10), false, solid);
  AppendPolyline(Points({{0, 0}, {200, 0}}, 10), true, dashed);
  int solidCovered = 0, dashedCovered = 0;
  for (float x = 0; x <= 200; x += 1) {
    solidCovered += Coverage(solid, {x, 0}) > 0;
    dashedCovered += Coverage(dashed, {x, 0}) > 0;
  }
  EXPECT_EQ(solidCovered, 201);
  EXPECT_LT(dashedCovered, 180);
  EXPECT_GT(dashedCovered, 80);
}

TEST(PolylineMesh, SinglePointIsADotAndNoPointsNothing) {
  std::vector<MeshVertex> mesh;
  AppendPolyline({}, false, mesh);
  EXPECT_TRUE(mesh.empty());
  AppendPolyline(Points({{50, 50}}, 12), false, mesh);
  EXPECT_GT(Coverage(mesh, {55, 50}), 0);
  EXPECT_EQ(Coverage(mesh, {57, 50}), 0);
}

TEST(RoundedRect, CoversItsBoxOnceWithRoundCorners) {
  std::vector<MeshVertex> mesh;
  AppendRoundedRect(0, 0, 200, 80, 20, {0, 0, 0, 0.5f}, mesh);
  // Points off the triangles' shared edges, so that each counts once when covered once.
  for (Vector2 p : {Vector2{100, 30}, Vector2{5, 40}, Vector2{100, 5}, Vector2{188, 72}, Vector2{9, 7}})
    EXPECT_EQ(Coverage(mesh, p), 1) << p.x << "," << p.y;
  EXPECT_EQ(Coverage(mesh, {2, 2}), 0);  // the cut corner
}

}  // namespace
}  // namespace woffin
