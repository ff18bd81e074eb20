// The box overlap test behind trigger contacts, on boxes placed by hand: faces that touch,
// near misses, turned boxes, and two boxes that only an axis made of two edges separates.

#include <gtest/gtest.h>

#include <cmath>

#include "platform/physics/BoxOverlap.h"

namespace woffin {
namespace {

OrientedBox Upright(Vector3 centre, Vector3 half) {
  OrientedBox box;
  box.centre = centre;
  box.half = half;
  return box;
}

// A box turned by `degrees` about the z axis.
OrientedBox TurnedAboutZ(Vector3 centre, Vector3 half, float degrees) {
  const float a = degrees * 3.14159265f / 180;
  OrientedBox box = Upright(centre, half);
  box.axis[0] = {std::cos(a), std::sin(a), 0};
  box.axis[1] = {-std::sin(a), std::cos(a), 0};
  return box;
}

// A unit cube turned 45 degrees about x and then 45 about y: one of its edges points at the
// edge of an upright cube along the diagonal (1, 0, 1).
OrientedBox EdgeOnCube(float along) {
  const float h = std::sqrt(0.5f);
  OrientedBox box = Upright({along, 0, along}, {0.5f, 0.5f, 0.5f});
  box.axis[0] = {h, 0, -h};
  box.axis[1] = {0.5f, h, 0.5f};
  box.axis[2] = {0.5f, -h, 0.5f};
  return box;
}

struct OverlapCase {
  const char* what;
  OrientedBox a, b;
  bool overlap;
};

TEST(BoxOverlapTest, TellsOverlapsTouchesAndMisses) {
  const OrientedBox unit = Upright({0, 0, 0}, {0.5f, 0.5f, 0.5f});
  const OverlapCase cases[] = {
      {"one inside the other", unit, Upright({0.1f, 0, 0}, {0.1f, 0.1f, 0.1f}), true},
      {"faces touching", unit, Upright({1, 0, 0}, {0.5f, 0.5f, 0.5f}), true},
      {"a hair apart", unit, Upright({1.01f, 0, 0}, {0.5f, 0.5f, 0.5f}), false},
      {"apart on depth alone", unit, Upright({0, 0, 1.2f}, {0.5f, 0.5f, 0.5f}), false},
      {"a corner of a turned box dipping in", unit, TurnedAboutZ({1.2f, 0, 0}, {0.5f, 0.5f, 0.5f}, 45), true},
      {"the same corner short of the face", unit, TurnedAboutZ({1.25f, 0, 0}, {0.5f, 0.5f, 0.5f}, 45), false},
      {"a flat box (a sliver) across another", unit, Upright({0, 0, 0}, {2, 1e-4f, 2}), true},
      {"edges crossing", unit, EdgeOnCube(0.9f), true},
      // Every face axis of either box sees the two overlap here; only a cross product of two
      // edges separates them.
      {"edges a little apart", unit, EdgeOnCube(1.1f), false},
  };
  for (const OverlapCase& c : cases) {
    EXPECT_EQ(BoxesOverlap(c.a, c.b), c.overlap) << c.what;
    EXPECT_EQ(BoxesOverlap(c.b, c.a), c.overlap) << c.what << " (the other way round)";
  }
}

}  // namespace
}  // namespace woffin
