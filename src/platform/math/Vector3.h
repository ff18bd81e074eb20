/*
 * Small value types whose arithmetic works component by component and returns new values. The
 * compound operators, Distance and Lerp are built from the basic operators, so a change to those
 * reaches them too. Equality is exact, with no tolerance; the physics world's Placement uses it to
 * notice that a box's centre or size changed.
 */
#pragma once
// Value types of the engine layer: vectors in world units (or screen pixels for pointer
// positions), colours in 0..1, rays.

#include <cmath>

namespace woffin {

struct Vector2 {
  float x = 0, y = 0;
  friend bool operator==(const Vector2&, const Vector2&) = default;
};

struct Vector3 {
  float x = 0, y = 0, z = 0;

  constexpr Vector3() = default;
  constexpr Vector3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}

  static constexpr Vector3 zero() { return {0, 0, 0}; }
  static constexpr Vector3 one() { return {1, 1, 1}; }

  constexpr Vector3 operator+(const Vector3& o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vector3 operator-(const Vector3& o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vector3 operator-() const { return {-x, -y, -z}; }
  constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
  constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
  Vector3& operator+=(const Vector3& o) { return *this = *this + o; }
  Vector3& operator-=(const Vector3& o) { return *this = *this - o; }
  Vector3& operator*=(float s) { return *this = *this * s; }
  friend constexpr Vector3 operator*(float s, const Vector3& v) { return v * s; }
  friend constexpr bool operator==(const Vector3&, const Vector3&) = default;

  float SqrMagnitude() const { return x * x + y * y + z * z; }
  float Magnitude() const { return std::sqrt(SqrMagnitude()); }
  Vector3 Normalized() const {
    const float m = Magnitude();
    // A length of 1e-6 or less gives the zero vector instead of a division by almost nothing, so a
    // caller can test the result for zero, as CastThroughBounds does to drop a ray without
    // direction. (3, 0, 4) has length 5 and gives (0.6, 0, 0.8).
    return m > 1e-6f ? *this / m : Vector3{};
  }

  static float Dot(const Vector3& a, const Vector3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
  // The order matters: x cross y gives +z, y cross x gives -z.
  static Vector3 Cross(const Vector3& a, const Vector3& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
  }
  static float Distance(const Vector3& a, const Vector3& b) { return (a - b).Magnitude(); }
  // t is not clamped: between 2 and 6, t = 0.5 gives 4 and t = 1.5 gives 8.
  static Vector3 Lerp(const Vector3& a, const Vector3& b, float t) { return a + (b - a) * t; }
};

struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  friend constexpr bool operator==(const Color&, const Color&) = default;
  static Color Lerp(const Color& p, const Color& q, float t) {
    return {p.r + (q.r - p.r) * t, p.g + (q.g - p.g) * t, p.b + (q.b - p.b) * t, p.a + (q.a - p.a) * t};
  }
};

struct Ray {
  Vector3 origin;
  Vector3 direction;
  // The distance counts in lengths of direction, so it is a world distance only when direction is
  // a unit vector: with (0, 0, 2), GetPoint(3) lies 6 units away.
  Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace woffin
