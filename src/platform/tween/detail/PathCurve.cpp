#include "platform/tween/detail/PathCurve.h"

#include <algorithm>

namespace woffin::detail {

void PathCurve::Build(const std::vector<Vector3>& points, PathType type, int resolution) {
  type_ = type;
  points_.clear();
  for (const Vector3& p : points)
    if (points_.empty() || (p - points_.back()).SqrMagnitude() > 1e-12f) points_.push_back(p);

  samples_.clear();
  length_ = 0;
  if (points_.empty()) return;
  samples_.push_back({0, 0, 0});
  // Straight segments are measured exactly; curves by a polyline of `resolution` chords each.
  const int steps = type_ == PathType::Linear ? 1 : std::max(1, resolution);
  for (std::size_t segment = 0; segment + 1 < points_.size(); ++segment) {
    Vector3 previous = points_[segment];
    for (int k = 1; k <= steps; ++k) {
      const float u = static_cast<float>(k) / static_cast<float>(steps);
      const Vector3 p = k == steps ? points_[segment + 1] : Evaluate(segment, u);
      length_ += Vector3::Distance(previous, p);
      samples_.push_back({length_, segment, u});
      previous = p;
    }
  }
}

Vector3 PathCurve::Evaluate(std::size_t segment, float u) const {
  const Vector3& p1 = points_[segment];
  const Vector3& p2 = points_[segment + 1];
  if (type_ == PathType::Linear) return Vector3::Lerp(p1, p2, u);
  // The ends get mirrored phantom neighbours, so the curve leaves the first point and reaches
  // the last one heading along their segments.
  const Vector3 p0 = segment > 0 ? points_[segment - 1] : p1 * 2 - p2;
  const Vector3 p3 = segment + 2 < points_.size() ? points_[segment + 2] : p2 * 2 - p1;
  const float u2 = u * u;
  const float u3 = u2 * u;
  return ((p1 * 2) + (p2 - p0) * u + (p0 * 2 - p1 * 5 + p2 * 4 - p3) * u2 + (p1 * 3 - p0 - p2 * 3 + p3) * u3) * 0.5f;
}

Vector3 PathCurve::PointAtDistance(float distance) const {
  if (points_.empty()) return {};
  if (points_.size() == 1 || distance <= 0) return points_.front();
  if (distance >= length_) return points_.back();
  // First sample at or beyond the distance; the one before it starts the chord we are on.
  const auto after = std::lower_bound(samples_.begin(), samples_.end(), distance,
                                      [](const Sample& s, float d) { return s.distance < d; });
  const Sample& b = *after;
  const Sample& a = *(after - 1);
  const float chord = b.distance - a.distance;
  const float share = chord > 0 ? (distance - a.distance) / chord : 0;
  // The chord before b may start at the end of the previous segment (u = 1 there).
  const float ua = a.segment == b.segment ? a.u : 0;
  return Evaluate(b.segment, ua + (b.u - ua) * share);
}

}  // namespace woffin::detail
