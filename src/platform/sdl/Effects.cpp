/*
 * Computes the state of each piece of a burst at a given moment from closed formulas, instead of
 * moving pieces from frame to frame. EvaluateEffect picks a generator by id, and the generator
 * builds its whole list anew on each call. Variation comes from Hash01, keyed by seed, piece index
 * and a draw number, so nothing is kept between calls. The number of pieces stays the same for the
 * whole play; an effect ends by its alpha falling to 0.
 */
#include "platform/sdl/Effects.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace woffin {

namespace {

// A small counter-based generator: piece i of an effect always gets the same numbers.
float Hash01(std::uint32_t seed, std::uint32_t i, std::uint32_t k) {
  // `k` tells apart the draws of one piece, so reusing a `k` for two properties would tie them
  // together. The unsigned products wrap by definition.
  std::uint32_t x = seed * 0x9E3779B1u ^ (i * 0x85EBCA77u) ^ (k * 0xC2B2AE3Du);
  x ^= x >> 16;
  x *= 0x7FEB352Du;
  x ^= x >> 15;
  x *= 0x846CA68Bu;
  x ^= x >> 16;
  // 24 bits fit a float exactly, so the result stays below 1.
  return static_cast<float>(x & 0xFFFFFF) / static_cast<float>(0x1000000);
}

constexpr std::array<const char*, 5> kConfetti = {"effects/confetti_rect", "effects/confetti_circle",
                                                  "effects/confetti_triangle", "effects/confetti_ribbon",
                                                  "effects/confetti_star"};

std::vector<EffectPiece> Confetti(float t, float duration, std::uint32_t seed) {
  std::vector<EffectPiece> out;
  constexpr int kPieces = 44;
  const float fadeFrom = duration * 0.7f;
  // Opaque for the first 70%, then a linear fade: with a duration of 2 it starts at 1.4, and at
  // 1.7 alpha is 1 - 0.3 / 0.6 = 0.5.
  const float alpha = t < fadeFrom ? 1 : std::max(0.0f, 1 - (t - fadeFrom) / std::max(duration - fadeFrom, 1e-3f));
  for (int i = 0; i < kPieces; ++i) {
    const auto u = static_cast<std::uint32_t>(i);
    // Within 55 degrees either side of straight up.
    const float angle = (90 + (Hash01(seed, u, 1) - 0.5f) * 110) * std::numbers::pi_v<float> / 180;
    const float speed = 4.5f + 4.5f * Hash01(seed, u, 2);
    // Thrown up, slowed by the air, then drifting down at a gentle terminal speed with a sway.
    const float drag = 2.2f;
    // The integral of exp(-drag * t): the distance covered per unit of starting speed. It levels
    // off at 1 / 2.2, about 0.45, so `t - e` below ends up growing at 1 per second and the fall
    // settles at 2.2 units per second.
    const float e = (1 - std::exp(-drag * t)) / drag;
    const float fall = 2.2f;
    const float x = std::cos(angle) * speed * e + 0.25f * std::sin(t * 6 + 6.28f * Hash01(seed, u, 3));
    const float y = std::sin(angle) * speed * e - fall * (t - e);
    EffectPiece p;
    p.picture = kConfetti[i % kConfetti.size()];
    p.offset = {x, y};
    p.size = 0.2f + 0.12f * Hash01(seed, u, 4);
    p.rotation = 360 * Hash01(seed, u, 5) + t * (200 + 400 * Hash01(seed, u, 6)) * (i % 2 ? 1 : -1);
    p.alpha = alpha;
    out.push_back(std::move(p));
  }
  return out;
}

std::vector<EffectPiece> Explosion(float t, float duration, std::uint32_t seed) {
  std::vector<EffectPiece> out;
  const float k = std::clamp(t / std::max(duration, 1e-3f), 0.0f, 1.0f);
  // Ease-out: halfway through, the burst has already reached 0.75 of its size.
  const float grow = 1 - (1 - k) * (1 - k);
  for (int i = 0; i < 8; ++i) {
    const auto u = static_cast<std::uint32_t>(i);
    // Each puff strays at most half of its 45-degree sector, so they stay spread around the
    // circle.
    const float a = 2 * std::numbers::pi_v<float> * (static_cast<float>(i) + Hash01(seed, u, 1) * 0.5f) / 8;
    out.push_back({"effects/confetti_circle", {std::cos(a) * 0.7f * grow, std::sin(a) * 0.7f * grow},
                   0.5f + 0.4f * grow, 0, 1 - k});
  }
  for (int i = 0; i < 6; ++i) {
    const auto u = static_cast<std::uint32_t>(i);
    const float a = 2 * std::numbers::pi_v<float> * (static_cast<float>(i) + 0.5f) / 6;
    const float r = 1.4f * grow;
    out.push_back({"effects/confetti_star", {std::cos(a) * r, std::sin(a) * r}, 0.35f,
                   t * 360 + 60 * Hash01(seed, u, 2), 1 - k});
  }
  return out;
}

std::vector<EffectPiece> Sparkle(float t, float duration, std::uint32_t seed) {
  std::vector<EffectPiece> out;
  const float k = std::clamp(t / std::max(duration, 1e-3f), 0.0f, 1.0f);
  for (int i = 0; i < 7; ++i) {
    const auto u = static_cast<std::uint32_t>(i);
    const float a = 2 * std::numbers::pi_v<float> * Hash01(seed, u, 1);
    const float r = 0.2f + 0.6f * Hash01(seed, u, 2) * (0.4f + k);
    const float twinkle = 0.5f + 0.5f * std::sin(t * 14 + 6.28f * Hash01(seed, u, 3));
    out.push_back({"effects/confetti_star", {std::cos(a) * r, std::sin(a) * r}, 0.18f + 0.12f * twinkle, t * 90,
                   (1 - k) * (0.4f + 0.6f * twinkle)});
  }
  return out;
}

}  // namespace

std::vector<EffectPiece> EvaluateEffect(const std::string& effect, float seconds, float duration, std::uint32_t seed) {
  // A time before the start draws as the first moment.
  const float t = std::max(seconds, 0.0f);
  if (effect == "confetti") return Confetti(t, duration, seed);
  if (effect == "explosion") return Explosion(t, duration, seed);
  return Sparkle(t, duration, seed);
}

}  // namespace woffin
