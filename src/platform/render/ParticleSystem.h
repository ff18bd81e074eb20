#pragma once
// A particle effect at its object's position. The model keeps what the back end needs to draw
// it (which effect, when it was last played, for how long) and what tests read (how often it
// was played). Playing restarts the effect.

#include <string>
#include <utility>

#include "platform/math/Vector3.h"
#include "platform/render/Renderer.h"

namespace woffin {

class ParticleSystem : public Renderer {
 public:
  // Effect id for the back end ("confetti", "explosion", "sparkle").
  const std::string& effect() const { return effect_; }
  void SetEffect(std::string effect) { effect_ = std::move(effect); }
  const Color& color() const { return color_; }
  void SetColor(const Color& c) { color_ = c; }
  // Seconds one play lasts; a looping effect plays until stopped.
  float duration() const { return duration_; }
  void SetDuration(float seconds) { duration_ = seconds; }
  bool loop() const { return loop_; }
  void SetLoop(bool loop) { loop_ = loop; }

  // Starts (or restarts) the effect at the current game time.
  void Play();
  void Stop() { playing_ = false; }
  // Playing and, unless looping, within its duration; false while the component is inactive.
  bool isPlaying() const;
  // Game time of the last Play; seconds since then drive the back end's animation.
  double startTime() const { return startTime_; }
  int playCount() const { return playCount_; }

 private:
  std::string effect_;
  Color color_{};
  float duration_ = 1.5f;
  bool loop_ = false;
  bool playing_ = false;
  double startTime_ = 0;
  int playCount_ = 0;
};

}  // namespace woffin
