#pragma once
// A polyline in world space: its positions, a width that runs linearly from startWidth to
// endWidth along the line, and a colour gradient along its length. Back ends draw it with round
// joins so thick lines show no seams.

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "platform/math/Vector3.h"
#include "platform/render/Gradient.h"
#include "platform/render/Renderer.h"

namespace woffin {

class LineRenderer : public Renderer {
 public:
  // Positions. Growing the count appends copies of the origin; shrinking drops the tail.
  std::size_t positionCount() const { return positions_.size(); }
  void SetPositionCount(std::size_t count) { positions_.resize(count, Vector3{}); }
  const std::vector<Vector3>& positions() const { return positions_; }
  Vector3 GetPosition(std::size_t index) const { return positions_.at(index); }
  // Index must be below positionCount (out_of_range otherwise).
  void SetPosition(std::size_t index, const Vector3& p) { positions_.at(index) = p; }
  // Copies the first positionCount points of `points` (fewer points leave the rest as they were).
  void SetPositions(const std::vector<Vector3>& points) {
    for (std::size_t i = 0; i < positions_.size() && i < points.size(); ++i) positions_[i] = points[i];
  }

  float startWidth() const { return startWidth_; }
  float endWidth() const { return endWidth_; }
  void SetStartWidth(float w) { startWidth_ = w; }
  void SetEndWidth(float w) { endWidth_ = w; }
  void SetWidth(float w) { startWidth_ = endWidth_ = w; }

  const Gradient& colorGradient() const { return gradient_; }
  void SetColorGradient(Gradient g) { gradient_ = std::move(g); }
  Color startColor() const { return gradient_.Evaluate(0); }
  Color endColor() const { return gradient_.Evaluate(1); }
  void SetStartColor(const Color& c) { gradient_.SetStart(c); }
  void SetEndColor(const Color& c) { gradient_.SetEnd(c); }

  // Look of the stroke for the back end ("solid", "dashed"); empty means solid.
  const std::string& material() const { return material_; }
  void SetMaterial(std::string m) { material_ = std::move(m); }

 private:
  std::vector<Vector3> positions_;
  float startWidth_ = 0.1f;
  float endWidth_ = 0.1f;
  Gradient gradient_;
  std::string material_;
};

}  // namespace woffin
