/*
 * Builds shapes as plain triangle lists: every three vertices appended to `out` form one triangle,
 * with a colour on each vertex and no index buffer. The functions add to what `out` already holds,
 * so several shapes can share one list. AppendQuad is the base of the straight parts, and
 * AppendPolyline combines tapered quads with discs for its ends, joins and dashes. Sizes are taken
 * as pixels: the overlaps, join threshold and disc detail rely on that.
 */
#include "platform/sdl/Geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace woffin {

namespace {

Vector2 Add(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
Vector2 Sub(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
Vector2 Mul(Vector2 a, float s) { return {a.x * s, a.y * s}; }
float Length(Vector2 a) { return std::sqrt(a.x * a.x + a.y * a.y); }

PolylinePoint Lerp(const PolylinePoint& a, const PolylinePoint& b, float t) {
  return {Add(a.position, Mul(Sub(b.position, a.position), t)), a.width + (b.width - a.width) * t,
          Color::Lerp(a.color, b.color, t)};
}

// A quad from a to b, reaching one pixel past both ends so that neighbouring quads overlap
// instead of leaving a crack where the rasteriser rounds their shared edge.
void AppendSegment(const PolylinePoint& a, const PolylinePoint& b, std::vector<MeshVertex>& out) {
  const Vector2 d = Sub(b.position, a.position);
  const float len = Length(d);
  // Points that practically coincide have no direction, and dividing by their distance would spoil
  // the vertices.
  if (len < 1e-4f) return;
  const Vector2 u{d.x / len, d.y / len};
  const Vector2 n{-u.y, u.x};
  // Half the width to each side, taken separately at both ends so the quad tapers. From (0,0) to
  // (10,0) with width 4 the corners are (-1,2), (11,2), (11,-2) and (-1,-2).
  const Vector2 na = Mul(n, a.width / 2), nb = Mul(n, b.width / 2);
  const Vector2 pa = Sub(a.position, u), pb = Add(b.position, u);
  AppendQuad(Add(pa, na), Add(pb, nb), Sub(pb, nb), Sub(pa, na), a.color, b.color, b.color, a.color, out);
}

}  // namespace

// The corners must follow the outline in order, as the quad is cut along a-c into abc and acd;
// swapping two neighbours would fold it into a bow tie.
void AppendQuad(Vector2 a, Vector2 b, Vector2 c, Vector2 d, const Color& ca, const Color& cb, const Color& cc,
                const Color& cd, std::vector<MeshVertex>& out) {
  out.push_back({a.x, a.y, ca});
  out.push_back({b.x, b.y, cb});
  out.push_back({c.x, c.y, cc});
  out.push_back({a.x, a.y, ca});
  out.push_back({c.x, c.y, cc});
  out.push_back({d.x, d.y, cd});
}

void AppendDisc(Vector2 centre, float radius, const Color& color, std::vector<MeshVertex>& out) {
  if (radius <= 0) return;
  // Larger discs get more slices: radius 20 gives 16, while small ones stay at 8 and large ones
  // stop at 40.
  const int segments = std::clamp(static_cast<int>(radius * 0.8f), 8, 40);
  const float step = 2 * std::numbers::pi_v<float> / static_cast<float>(segments);
  for (int i = 0; i < segments; ++i) {
    // The end angle is computed just like the next slice's start angle, so neighbours share
    // identical points and no crack opens.
    const float a0 = step * static_cast<float>(i), a1 = step * static_cast<float>(i + 1);
    out.push_back({centre.x, centre.y, color});
    out.push_back({centre.x + radius * std::cos(a0), centre.y + radius * std::sin(a0), color});
    out.push_back({centre.x + radius * std::cos(a1), centre.y + radius * std::sin(a1), color});
  }
}

// A solid line with a single point draws as a dot, since that point counts as an end.
void AppendPolyline(const std::vector<PolylinePoint>& points, bool dashed, std::vector<MeshVertex>& out) {
  if (points.empty()) return;
  if (!dashed) {
    for (std::size_t i = 0; i + 1 < points.size(); ++i) AppendSegment(points[i], points[i + 1], out);
    // Round ends, and round joins wherever the quads would leave a visible wedge on the outer
    // side of a turn (more than the pixel by which quads overlap). Points repeated in place
    // count once.
    Vector2 incoming{};
    bool haveIncoming = false;
    for (std::size_t i = 0; i < points.size(); ++i) {
      const bool end = i == 0 || i + 1 == points.size();
      Vector2 outgoing{};
      bool haveOutgoing = false;
      // Looks ahead to the first point at least half a pixel away, so repeated points still get a
      // usable direction. The repeats then see the same direction coming in and going out, and add
      // no join.
      for (std::size_t j = i + 1; j < points.size() && !haveOutgoing; ++j) {
        const Vector2 d = Sub(points[j].position, points[i].position);
        const float len = Length(d);
        if (len >= 0.5f) outgoing = Mul(d, 1 / len), haveOutgoing = true;
      }
      bool join = end;
      if (!end && haveIncoming && haveOutgoing) {
        // Rounding can push the product slightly past 1, where acos would return NaN.
        const float cosine = std::clamp(incoming.x * outgoing.x + incoming.y * outgoing.y, -1.0f, 1.0f);
        // Half the width times the turn angle is the arc to fill on the outer side. At width 20 a
        // turn of 0.05 radians leaves 0.5 pixels and gets no disc; 0.2 radians leaves 2 and does.
        join = points[i].width / 2 * std::acos(cosine) >= 1.0f;
      }
      if (join) AppendDisc(points[i].position, points[i].width / 2, points[i].color, out);
      if (haveOutgoing) incoming = outgoing, haveIncoming = true;
    }
    return;
  }
  // Dashes of 1.5 widths and gaps of 2.2 widths between their centre lines: with the round ends
  // each dash shows 2.5 widths long and the gaps 1.2 widths.
  bool on = true;
  // What remains of the current dash or gap. It carries over from one segment to the next, so the
  // pattern runs on around corners. With width 10 on a 100-pixel segment, dashes cover 0-15, 37-52
  // and 74-89, and 11 pixels of gap pass to the next segment.
  float left = points.front().width * 1.5f;
  for (std::size_t i = 0; i + 1 < points.size(); ++i) {
    const PolylinePoint& a = points[i];
    const PolylinePoint& b = points[i + 1];
    const float len = Length(Sub(b.position, a.position));
    float at = 0;
    while (len > 1e-4f && at < len) {
      const float take = std::min(left, len - at);
      const PolylinePoint p0 = Lerp(a, b, at / len), p1 = Lerp(a, b, (at + take) / len);
      if (on) {
        AppendSegment(p0, p1, out);
        AppendDisc(p0.position, p0.width / 2, p0.color, out);
        AppendDisc(p1.position, p1.width / 2, p1.color, out);
      }
      at += take;
      left -= take;
      if (left <= 1e-4f) {
        on = !on;
        // The floor of 1 keeps the next stretch above zero; with zero widths `take` would stay 0
        // and the loop would never advance.
        left = (on ? 1.5f : 2.2f) * std::max(p1.width, 1.0f);
      }
    }
  }
}

void AppendRoundedRect(float x, float y, float width, float height, float radius, const Color& color,
                       std::vector<MeshVertex>& out) {
  // A radius above half the shorter side would make the corners cross: 100 by 30 with radius 40 is
  // cut to 15, giving a pill shape.
  radius = std::clamp(radius, 0.0f, std::min(width, height) / 2);
  // A full-height middle and two shorter side strips that only touch, leaving a square of side
  // `radius` open at each corner.
  AppendQuad({x + radius, y}, {x + width - radius, y}, {x + width - radius, y + height}, {x + radius, y + height},
             color, color, color, color, out);
  AppendQuad({x, y + radius}, {x + radius, y + radius}, {x + radius, y + height - radius}, {x, y + height - radius},
             color, color, color, color, out);
  AppendQuad({x + width - radius, y + radius}, {x + width, y + radius}, {x + width, y + height - radius},
             {x + width - radius, y + height - radius}, color, color, color, color, out);
  // Quarter discs at the corners (whole discs overlap only inside the straight parts' corners).
  const Vector2 corners[] = {{x + radius, y + radius},
                             {x + width - radius, y + radius},
                             {x + width - radius, y + height - radius},
                             {x + radius, y + height - radius}};
  const int segments = std::clamp(static_cast<int>(radius * 0.5f), 4, 16);
  for (int k = 0; k < 4; ++k) {
    // Each corner's arc starts a quarter turn after the previous one, beginning at pi, which
    // points to smaller x. The order of `corners` must match: the first arc covers the corner at
    // the smallest x and y.
    const float start = std::numbers::pi_v<float> * (1.0f + 0.5f * static_cast<float>(k));
    const float step = std::numbers::pi_v<float> / 2 / static_cast<float>(segments);
    for (int i = 0; i < segments; ++i) {
      const float a0 = start + step * static_cast<float>(i), a1 = a0 + step;
      out.push_back({corners[k].x, corners[k].y, color});
      out.push_back({corners[k].x + radius * std::cos(a0), corners[k].y + radius * std::sin(a0), color});
      out.push_back({corners[k].x + radius * std::cos(a1), corners[k].y + radius * std::sin(a1), color});
    }
  }
}

}  // namespace woffin
