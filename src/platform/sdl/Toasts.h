#pragma once
// Short messages shown over the game near the bottom of the screen for a few seconds, one at a
// time in the order they came: the desktop's stand-in for the platform's toasts.

#include <algorithm>
#include <deque>
#include <string>

namespace woffin {

class Toasts {
 public:
  static constexpr float kSeconds = 2.5f;

  void Show(std::string text) { queue_.push_back({std::move(text), kSeconds}); }
  // Advances the clock by real seconds; the current toast ends after its time.
  void Update(float seconds) {
    if (queue_.empty()) return;
    queue_.front().left -= seconds;
    if (queue_.front().left <= 0) queue_.pop_front();
  }
  // The toast on screen and its opacity (fading in and out over a quarter second), or null.
  const std::string* current(float* alpha = nullptr) const {
    if (queue_.empty()) return nullptr;
    const float left = queue_.front().left;
    const float shown = kSeconds - left;
    if (alpha) *alpha = std::min(1.0f, std::min(left, shown) / 0.25f);
    return &queue_.front().text;
  }
  void Clear() { queue_.clear(); }

 private:
  struct Toast {
    std::string text;
    float left;
  };
  std::deque<Toast> queue_;
};

}  // namespace woffin
