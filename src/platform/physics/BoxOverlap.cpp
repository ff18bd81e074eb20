#include "platform/physics/BoxOverlap.h"

#include <cmath>

namespace woffin {

namespace {
// Added to the absolute rotation terms, so that an axis made of two nearly parallel edges (a
// cross product close to zero) cannot report a separation that rounding invented.
constexpr float kParallelTolerance = 1e-6f;
}  // namespace

bool BoxesOverlap(const OrientedBox& a, const OrientedBox& b) {
  const float ha[3] = {a.half.x, a.half.y, a.half.z};
  const float hb[3] = {b.half.x, b.half.y, b.half.z};
  // r[i][j]: b's axis j in a's frame; t: b's centre in a's frame.
  float r[3][3], absR[3][3], t[3];
  const Vector3 d = b.centre - a.centre;
  for (int i = 0; i < 3; ++i) {
    t[i] = Vector3::Dot(d, a.axis[i]);
    for (int j = 0; j < 3; ++j) {
      r[i][j] = Vector3::Dot(a.axis[i], b.axis[j]);
      absR[i][j] = std::fabs(r[i][j]) + kParallelTolerance;
    }
  }
  // a's axes.
  for (int i = 0; i < 3; ++i) {
    const float rb = hb[0] * absR[i][0] + hb[1] * absR[i][1] + hb[2] * absR[i][2];
    if (std::fabs(t[i]) > ha[i] + rb) return false;
  }
  // b's axes.
  for (int j = 0; j < 3; ++j) {
    const float ra = ha[0] * absR[0][j] + ha[1] * absR[1][j] + ha[2] * absR[2][j];
    const float tb = t[0] * r[0][j] + t[1] * r[1][j] + t[2] * r[2][j];
    if (std::fabs(tb) > ra + hb[j]) return false;
  }
  // Cross products of a's axis i and b's axis j.
  for (int i = 0; i < 3; ++i) {
    const int i1 = (i + 1) % 3, i2 = (i + 2) % 3;
    for (int j = 0; j < 3; ++j) {
      const int j1 = (j + 1) % 3, j2 = (j + 2) % 3;
      const float ra = ha[i1] * absR[i2][j] + ha[i2] * absR[i1][j];
      const float rb = hb[j1] * absR[i][j2] + hb[j2] * absR[i][j1];
      const float tl = t[i2] * r[i1][j] - t[i1] * r[i2][j];
      if (std::fabs(tl) > ra + rb) return false;
    }
  }
  return true;
}

}  // namespace woffin
