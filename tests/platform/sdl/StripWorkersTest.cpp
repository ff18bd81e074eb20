// The kept threads that share a pixel pass: every strip of a pass runs once and only once, and
// the pass returns only when all of its strips have run, whatever the number of threads and
// strips, over many passes in a row (a wake-up lost or taken twice between passes would show as
// a strip missed, run twice, or still running after the pass returned).

#include <atomic>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "platform/sdl/StripWorkers.h"

namespace woffin {
namespace {

TEST(StripWorkers, EveryStripRunsOnceBeforeThePassReturns) {
  struct Case {
    const char* name;
    int helpers, strips;
  };
  const std::vector<Case> cases = {
      {"no helper", 0, 9},           {"one strip", 3, 1},          {"fewer strips than threads", 7, 3},
      {"as many strips as threads", 3, 4}, {"many strips per thread", 3, 29}, {"no strip", 2, 0},
  };
  constexpr int kPasses = 300;
  for (const Case& c : cases) {
    StripWorkers workers(c.helpers);
    EXPECT_LE(workers.helpers(), c.helpers) << c.name;
    std::vector<std::atomic<int>> runs(static_cast<std::size_t>(c.strips));
    std::atomic<int> late{0};  // strips that ended after their pass had returned
    std::atomic<int> pass{0};
    for (int p = 0; p < kPasses; ++p) {
      for (auto& r : runs) r = 0;
      workers.Run(c.strips, [&, p](int k) {
        if (k % 3 == 0) std::this_thread::yield();  // strips of uneven length
        runs[static_cast<std::size_t>(k)].fetch_add(1);
        if (pass.load() != p) late.fetch_add(1);
      });
      int wrong = 0;
      for (int k = 0; k < c.strips; ++k)
        if (runs[static_cast<std::size_t>(k)].load() != 1 && ++wrong <= 3)
          ADD_FAILURE() << c.name << ", pass " << p << ": strip " << k << " ran " << runs[static_cast<std::size_t>(k)].load()
                        << " times";
      ASSERT_EQ(wrong, 0) << c.name;
      pass.fetch_add(1);
    }
    EXPECT_EQ(late.load(), 0) << c.name;
  }
}

// Passes asked for from two threads at once run one after the other, each strip of each once.
TEST(StripWorkers, PassesAskedForAtOnceRunOneAfterTheOther) {
  StripWorkers workers(3);
  constexpr int kStrips = 11, kPasses = 200;
  // A pass started over another would take over its strips: some of the other's would not run.
  auto ask = [&](std::vector<int>& runs) {
    for (int p = 0; p < kPasses; ++p) workers.Run(kStrips, [&](int k) { ++runs[static_cast<std::size_t>(k)]; });
  };
  std::vector<int> first(kStrips), second(kStrips);
  std::thread other([&] { ask(second); });
  ask(first);
  other.join();
  for (int k = 0; k < kStrips; ++k) {
    EXPECT_EQ(first[static_cast<std::size_t>(k)], kPasses) << "strip " << k;
    EXPECT_EQ(second[static_cast<std::size_t>(k)], kPasses) << "strip " << k;
  }
}

}  // namespace
}  // namespace woffin
