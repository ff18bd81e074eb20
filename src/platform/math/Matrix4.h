#pragma once
// Column-major 4x4 affine matrix for transforms (translation, Euler rotation, scale).

#include <array>

#include "platform/math/Vector3.h"

namespace woffin {

class Matrix4 {
 public:
  static Matrix4 Identity();
  static Matrix4 Translation(const Vector3& t);
  static Matrix4 Scale(const Vector3& s);
  // Rotation by Euler angles in degrees, applied about z, then x, then y.
  static Matrix4 RotationEuler(const Vector3& degrees);
  static Matrix4 TRS(const Vector3& t, const Vector3& eulerDegrees, const Vector3& s);

  Matrix4 operator*(const Matrix4& o) const;
  Vector3 MultiplyPoint(const Vector3& p) const;
  Vector3 MultiplyVector(const Vector3& v) const;
  // Inverse of an affine matrix; a singular matrix (a zero scale) gives the identity.
  Matrix4 InverseAffine() const;

  float& at(int row, int col) { return m_[col * 4 + row]; }
  float at(int row, int col) const { return m_[col * 4 + row]; }
  Vector3 GetTranslation() const { return {at(0, 3), at(1, 3), at(2, 3)}; }

 private:
  std::array<float, 16> m_{};
};

}  // namespace woffin
