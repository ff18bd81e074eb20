// The weighted draw: the first segment whose running weight reaches S·v, segment 0 when none.

#include <gtest/gtest.h>

#include "rewards/PopupSpin.h"

namespace woffin {
namespace {

// Checks the weighted draw without a scene: reward lists that differ only in their weights go with
// a draw v to the static PopupSpin::RewardIndexOf. A table pins single draws at and around the
// boundaries, then a seeded run of 20000 draws checks that the weights set the shares.
std::vector<SpinReward> Weights(std::vector<float> rates) {
  std::vector<SpinReward> out;
  for (float r : rates) out.push_back({ETypeSpinRW::coin, 1, r});
  return out;
}

TEST(SpinDraw, PicksTheFirstSegmentWhoseRunningWeightReachesTheDraw) {
  struct Case {
    const char* name;
    std::vector<float> rates;
    float v;
    int expected;
  } cases[] = {
      {"even weights, draw 0", {1, 1, 1, 1, 1, 1, 1, 1}, 0, 0},
      {"even weights, draw 1", {1, 1, 1, 1, 1, 1, 1, 1}, 1, 7},
      {"even weights, on a boundary", {1, 1, 1, 1, 1, 1, 1, 1}, 0.25f, 1},
      {"even weights, past a boundary", {1, 1, 1, 1, 1, 1, 1, 1}, 0.26f, 2},
      {"one weight, a middle draw", {0, 0, 0, 0, 0, 3, 0, 0}, 0.5f, 5},
      {"one weight, draw 1", {0, 0, 0, 0, 0, 3, 0, 0}, 1, 5},
      {"one weight, draw exactly 0 picks segment 0", {0, 0, 0, 0, 0, 3, 0, 0}, 0, 0},
      {"zero weights skipped after a boundary", {2, 0, 1, 0, 0, 0, 0, 0}, 0.7f, 2},
      {"every weight 0", {0, 0, 0, 0, 0, 0, 0, 0}, 0.5f, 0},
      {"a skin weight set to 0", {30, 0, 20, 0, 18, 10, 8, 6}, 0.35f, 2},
  };
  // In the last case the weights sum to 92, so v = 0.35 asks for 32.2; the running weight goes 30,
  // 30, 50 and segment 2 is the first to reach it.
  for (const Case& c : cases) EXPECT_EQ(PopupSpin::RewardIndexOf(Weights(c.rates), c.v), c.expected) << c.name;
}

TEST(SpinDraw, WeightsShareTheDrawsInProportion) {
  const auto rewards = Weights({3, 0, 1, 0, 0, 0, 0, 0});
  Random random(7);
  int counts[8] = {};
  constexpr int kDraws = 20000;
  for (int i = 0; i < kDraws; ++i) ++counts[PopupSpin::RewardIndexOf(rewards, random.Value())];
  EXPECT_NEAR(counts[0] / double(kDraws), 0.75, 0.02);
  EXPECT_NEAR(counts[2] / double(kDraws), 0.25, 0.02);
  // Exact where the shares have a tolerance: one draw on a zero-weight segment would leave this
  // sum short.
  EXPECT_EQ(counts[0] + counts[2], kDraws);
}

}  // namespace
}  // namespace woffin
