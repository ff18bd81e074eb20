/*
 * Expands one seed into two state words that Next steps. A draw takes at most one step, so a
 * replay needs the same seed and the same calls in the same order.
 */
#include "platform/random/Random.h"

namespace woffin {

namespace {
std::uint64_t SplitMix(std::uint64_t& x) {
  std::uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  return z ^ (z >> 31);
}
}  // namespace

void Random::Seed(std::uint64_t seed) {
  state_[0] = SplitMix(seed);
  state_[1] = SplitMix(seed);
}

// xorshift128+: small, fast and good enough for game choices.
std::uint64_t Random::Next() {
  std::uint64_t s1 = state_[0];
  const std::uint64_t s0 = state_[1];
  state_[0] = s0;
  s1 ^= s1 << 23;
  state_[1] = s1 ^ s0 ^ (s1 >> 17) ^ (s0 >> 26);
  return state_[1] + s0;
}

int Random::Range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  // Widened first because the gap between two ints can overflow int. With span 10, a draw whose
  // top half is 0x80000000 gives 5.
  const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
  const std::uint64_t r = (Next() >> 32) * span >> 32;
  return static_cast<int>(minInclusive + static_cast<std::int64_t>(r));
}

float Random::Value() {
  // 24 bits fit a float exactly, and dividing by 2^24 - 1 makes 1 reachable.
  return static_cast<float>(Next() >> 40) / static_cast<float>((1u << 24) - 1);
}

float Random::Range(float minInclusive, float maxInclusive) {
  return minInclusive + (maxInclusive - minInclusive) * Value();
}

Random& Random::Shared() {
  static Random shared;
  return shared;
}

}  // namespace woffin
