#pragma once
// Triangle meshes for what SDL cannot draw directly: thick polylines with round joins and round
// ends (a disc at every vertex, so separate quads show no seams at the joints), dashed polylines,
// discs and rounded rectangles. Coordinates are pixels; no SDL here, so tests can check shapes.

#include <cstdint>
#include <vector>

#include "platform/math/Vector3.h"

namespace woffin {

struct MeshVertex {
  float x = 0, y = 0;
  Color color;
};

struct PolylinePoint {
  Vector2 position;
  float width = 1;  // full width in pixels at this point
  Color color;
};

// Appends triangles (three vertices each) to `out`.
void AppendPolyline(const std::vector<PolylinePoint>& points, bool dashed, std::vector<MeshVertex>& out);
void AppendDisc(Vector2 centre, float radius, const Color& color, std::vector<MeshVertex>& out);
void AppendQuad(Vector2 a, Vector2 b, Vector2 c, Vector2 d, const Color& ca, const Color& cb, const Color& cc,
                const Color& cd, std::vector<MeshVertex>& out);
void AppendRoundedRect(float x, float y, float width, float height, float radius, const Color& color,
                       std::vector<MeshVertex>& out);

}  // namespace woffin
