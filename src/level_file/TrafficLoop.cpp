/*
 * Counts each car's and swarm's period in whole steps, folds them into a least common multiple,
 * and maps times into the resulting loop.
 */
#include "level_file/TrafficLoop.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numeric>

namespace woffin {

namespace {

// At least one step, since a zero would make the least common multiple zero.
std::int64_t Steps(double seconds) { return std::max<std::int64_t>(1, std::llround(seconds / kTrafficStep)); }

}  // namespace

double TrafficLoop(const LevelDocument& level) {
  const std::int64_t cap = Steps(kMaxTrafficLoop);
  std::int64_t loop = 0;
  const auto add = [&](double period) {
    const std::int64_t steps = Steps(period);
    // Periods of 3 s and 4 s are 60 and 80 steps, which meet after 240 steps, or 12 s.
    loop = loop == 0 ? steps : std::min(cap, std::lcm(loop, steps));
  };
  for (const CarPiece& car : level.All<CarPiece>()) add(car.duration);
  for (const BeePiece& bee : level.All<BeePiece>()) add(2.0 * bee.duration);
  return static_cast<double>(loop) * kTrafficStep;
}

double PhaseInLoop(double seconds, double loop) {
  if (loop <= 0) return 0;
  const double phase = std::fmod(seconds, loop);
  // fmod keeps the sign: -1 in a loop of 12 becomes 11.
  return phase < 0 ? phase + loop : phase;
}

}  // namespace woffin
