#pragma once
// A colour gradient along a line: colour keys at times in 0..1, evaluated linearly between them.

#include <vector>

#include "platform/math/Vector3.h"

namespace woffin {

struct GradientKey {
  Color color;
  float time = 0;  // 0..1 along the line
};

class Gradient {
 public:
  Gradient() = default;
  // A two-key gradient from `start` at 0 to `end` at 1.
  Gradient(const Color& start, const Color& end) : keys_{{start, 0}, {end, 1}} {}
  // Keys must be in ascending time.
  explicit Gradient(std::vector<GradientKey> keys) : keys_(std::move(keys)) {}

  const std::vector<GradientKey>& keys() const { return keys_; }
  Color Evaluate(float t) const {
    if (keys_.empty()) return {};
    if (t <= keys_.front().time) return keys_.front().color;
    for (std::size_t i = 1; i < keys_.size(); ++i) {
      const GradientKey& a = keys_[i - 1];
      const GradientKey& b = keys_[i];
      if (t <= b.time) {
        const float span = b.time - a.time;
        return span > 0 ? Color::Lerp(a.color, b.color, (t - a.time) / span) : b.color;
      }
    }
    return keys_.back().color;
  }
  // The first and the last key's colour; an empty gradient gains two keys.
  void SetStart(const Color& c) {
    EnsureTwoKeys();
    keys_.front().color = c;
  }
  void SetEnd(const Color& c) {
    EnsureTwoKeys();
    keys_.back().color = c;
  }

  friend bool operator==(const Gradient& a, const Gradient& b) {
    if (a.keys_.size() != b.keys_.size()) return false;
    for (std::size_t i = 0; i < a.keys_.size(); ++i)
      if (!(a.keys_[i].color == b.keys_[i].color) || a.keys_[i].time != b.keys_[i].time) return false;
    return true;
  }

 private:
  void EnsureTwoKeys() {
    if (keys_.empty()) keys_ = {{Color{}, 0}, {Color{}, 1}};
    else if (keys_.size() == 1) keys_.push_back({keys_.front().color, 1});
  }
  std::vector<GradientKey> keys_{{Color{}, 0}, {Color{}, 1}};
};

}  // namespace woffin
