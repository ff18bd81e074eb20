#include "platform/math/Matrix4.h"

#include <cmath>
#include <numbers>

namespace woffin {

Matrix4 Matrix4::Identity() {
  Matrix4 r;
  for (int i = 0; i < 4; ++i) r.at(i, i) = 1;
  return r;
}

Matrix4 Matrix4::Translation(const Vector3& t) {
  Matrix4 r = Identity();
  r.at(0, 3) = t.x;
  r.at(1, 3) = t.y;
  r.at(2, 3) = t.z;
  return r;
}

Matrix4 Matrix4::Scale(const Vector3& s) {
  Matrix4 r = Identity();
  r.at(0, 0) = s.x;
  r.at(1, 1) = s.y;
  r.at(2, 2) = s.z;
  return r;
}

namespace {
Matrix4 AxisRotation(int axis, float degrees) {
  const float rad = degrees * std::numbers::pi_v<float> / 180.0f;
  const float c = std::cos(rad), s = std::sin(rad);
  Matrix4 r = Matrix4::Identity();
  const int a = (axis + 1) % 3, b = (axis + 2) % 3;
  r.at(a, a) = c;
  r.at(a, b) = -s;
  r.at(b, a) = s;
  r.at(b, b) = c;
  return r;
}
}  // namespace

Matrix4 Matrix4::RotationEuler(const Vector3& d) {
  return AxisRotation(1, d.y) * AxisRotation(0, d.x) * AxisRotation(2, d.z);
}

Matrix4 Matrix4::TRS(const Vector3& t, const Vector3& e, const Vector3& s) {
  if (e.x == 0 && e.y == 0) {
    // Only a turn about z (every flat object of the game): the product below written out, the
    // same values without the multiplications by the identity's zeros and ones.
    const float rad = e.z * std::numbers::pi_v<float> / 180.0f;
    const float c = e.z == 0 ? 1.0f : std::cos(rad), sn = e.z == 0 ? 0.0f : std::sin(rad);
    Matrix4 r;
    r.at(0, 0) = c * s.x;
    r.at(1, 0) = sn * s.x;
    r.at(0, 1) = -sn * s.y;
    r.at(1, 1) = c * s.y;
    r.at(2, 2) = s.z;
    r.at(0, 3) = t.x;
    r.at(1, 3) = t.y;
    r.at(2, 3) = t.z;
    r.at(3, 3) = 1;
    return r;
  }
  return Translation(t) * RotationEuler(e) * Scale(s);
}

Matrix4 Matrix4::operator*(const Matrix4& o) const {
  // Column by column: column c of the product is the sum over k of this matrix's column k times
  // o(k, c), four rows at a time (the compiler makes each line one vector operation). The terms
  // are added in the order of k, so every element is the same as that of the row-times-column sum.
  Matrix4 r;
  for (int col = 0; col < 4; ++col) {
    float sum[4] = {0, 0, 0, 0};
    for (int k = 0; k < 4; ++k) {
      const float factor = o.m_[col * 4 + k];
      for (int row = 0; row < 4; ++row) sum[row] += m_[k * 4 + row] * factor;
    }
    for (int row = 0; row < 4; ++row) r.m_[col * 4 + row] = sum[row];
  }
  return r;
}

Vector3 Matrix4::MultiplyPoint(const Vector3& p) const {
  return {at(0, 0) * p.x + at(0, 1) * p.y + at(0, 2) * p.z + at(0, 3),
          at(1, 0) * p.x + at(1, 1) * p.y + at(1, 2) * p.z + at(1, 3),
          at(2, 0) * p.x + at(2, 1) * p.y + at(2, 2) * p.z + at(2, 3)};
}

Vector3 Matrix4::MultiplyVector(const Vector3& v) const {
  return {at(0, 0) * v.x + at(0, 1) * v.y + at(0, 2) * v.z,
          at(1, 0) * v.x + at(1, 1) * v.y + at(1, 2) * v.z,
          at(2, 0) * v.x + at(2, 1) * v.y + at(2, 2) * v.z};
}

Matrix4 Matrix4::InverseAffine() const {
  // Invert the 3x3 linear part by cofactors, then the translation.
  const float a = at(0, 0), b = at(0, 1), c = at(0, 2);
  const float d = at(1, 0), e = at(1, 1), f = at(1, 2);
  const float g = at(2, 0), h = at(2, 1), i = at(2, 2);
  const float det = a * (e * i - f * h) - b * (d * i - f * g) + c * (d * h - e * g);
  if (std::fabs(det) < 1e-12f) return Identity();
  const float inv = 1.0f / det;
  Matrix4 r = Identity();
  r.at(0, 0) = (e * i - f * h) * inv;
  r.at(0, 1) = (c * h - b * i) * inv;
  r.at(0, 2) = (b * f - c * e) * inv;
  r.at(1, 0) = (f * g - d * i) * inv;
  r.at(1, 1) = (a * i - c * g) * inv;
  r.at(1, 2) = (c * d - a * f) * inv;
  r.at(2, 0) = (d * h - e * g) * inv;
  r.at(2, 1) = (b * g - a * h) * inv;
  r.at(2, 2) = (a * e - b * d) * inv;
  const Vector3 t = r.MultiplyVector(GetTranslation());
  r.at(0, 3) = -t.x;
  r.at(1, 3) = -t.y;
  r.at(2, 3) = -t.z;
  return r;
}

}  // namespace woffin
