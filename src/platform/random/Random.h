#pragma once
// The engine's uniform random source. Seedable, so that a run can be replayed exactly; the
// sequence for a seed is fixed by this code, not by the standard library's distributions.

#include <cstdint>

namespace woffin {

class Random {
 public:
  explicit Random(std::uint64_t seed = 0x5eedULL) { Seed(seed); }

  void Seed(std::uint64_t seed);
  // Uniform integer in [minInclusive, maxExclusive); returns minInclusive when the range is empty.
  int Range(int minInclusive, int maxExclusive);
  // Uniform float in [minInclusive, maxInclusive].
  float Range(float minInclusive, float maxInclusive);
  // Uniform float in [0, 1].
  float Value();

  // The process-wide source used by game code.
  static Random& Shared();

 private:
  std::uint64_t Next();
  std::uint64_t state_[2]{};
};

}  // namespace woffin
