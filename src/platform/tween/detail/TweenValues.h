#pragma once
// Arithmetic on the value types tweens animate: interpolation (exact at both ends), offsets for
// relative tweens, and distances for speed-based ones.

#include <cmath>
#include <cstdlib>
#include <type_traits>

#include "platform/math/Vector3.h"

namespace woffin::detail {

inline float Add(float a, float b) { return a + b; }
inline int Add(int a, int b) { return a + b; }
inline Vector2 Add(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
inline Vector3 Add(Vector3 a, Vector3 b) { return a + b; }
inline Color Add(Color a, Color b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }

inline float Distance(float a, float b) { return std::fabs(b - a); }
inline float Distance(int a, int b) { return static_cast<float>(std::abs(b - a)); }
inline float Distance(Vector2 a, Vector2 b) { return std::hypot(b.x - a.x, b.y - a.y); }
inline float Distance(Vector3 a, Vector3 b) { return Vector3::Distance(a, b); }
inline float Distance(Color a, Color b) {
  const float r = b.r - a.r, g = b.g - a.g, bl = b.b - a.b, al = b.a - a.a;
  return std::sqrt(r * r + g * g + bl * bl + al * al);
}

// e may leave 0..1 (Back and Elastic eases overshoot); at exactly 0 and 1 the ends are returned
// unchanged, so a finished tween holds exactly its end value.
template <class T>
T Interpolate(const T& a, const T& b, float e) {
  if (e == 0) return a;
  if (e == 1) return b;
  if constexpr (std::is_same_v<T, int>) {
    // Whole steps: the nearest integer, halves to even.
    return static_cast<int>(std::nearbyint(static_cast<double>(a) + (static_cast<double>(b) - a) * e));
  } else if constexpr (std::is_same_v<T, float>) {
    return a + (b - a) * e;
  } else if constexpr (std::is_same_v<T, Vector2>) {
    return {a.x + (b.x - a.x) * e, a.y + (b.y - a.y) * e};
  } else if constexpr (std::is_same_v<T, Vector3>) {
    return Vector3::Lerp(a, b, e);
  } else {
    return Color::Lerp(a, b, e);
  }
}

}  // namespace woffin::detail
