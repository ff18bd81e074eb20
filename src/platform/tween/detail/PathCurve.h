#pragma once
// A path through points, measured along its length so that it can be travelled at constant
// speed: straight segments, or a Catmull-Rom curve through every point (measured by sampling
// each segment `resolution` times; the positions themselves lie exactly on the curve).

#include <cstddef>
#include <vector>

#include "platform/math/Vector3.h"
#include "platform/tween/Tween.h"

namespace woffin::detail {

class PathCurve {
 public:
  // Consecutive repeated points are dropped (they would make a Catmull-Rom curve loop on itself).
  void Build(const std::vector<Vector3>& points, PathType type, int resolution);

  float length() const { return length_; }
  // The point at this distance from the start along the path (clamped to the path's ends).
  Vector3 PointAtDistance(float distance) const;

 private:
  struct Sample {
    float distance;    // from the start of the path
    std::size_t segment;
    float u;           // curve parameter within the segment
  };

  Vector3 Evaluate(std::size_t segment, float u) const;

  std::vector<Vector3> points_;
  std::vector<Sample> samples_;
  PathType type_ = PathType::Linear;
  float length_ = 0;
};

}  // namespace woffin::detail
