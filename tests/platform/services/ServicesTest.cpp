// Engine utilities: time, the main-thread queue, the random source, pointer sampling, the log.
#include <gtest/gtest.h>

#include <set>
#include <thread>

#include "platform/headless/HeadlessHost.h"
#include "platform/log/Log.h"
#include "platform/random/Random.h"

namespace woffin {
namespace {

// Drives the engine's utilities by hand and checks what game code sees of them. Tests that depend
// on frames build their own HeadlessHost, and nothing advances until Step or StepFrames is called,
// so input or tasks handed over beforehand show up only after the next step. The random source and
// the log need no host and are called directly.
TEST(TimeTest, GameTimeScalesAndCapsWhileRealTimeDoesNot) {
  HeadlessHost host;
  host.StepFrames(60);
  EXPECT_NEAR(Time::time(), 1.0, 1e-4);
  Time::SetTimeScale(0.5f);
  host.Step(0.1f);
  EXPECT_NEAR(Time::deltaTime(), 0.05f, 1e-6);
  EXPECT_NEAR(Time::unscaledDeltaTime(), 0.1f, 1e-6);
  Time::SetTimeScale(1);
  host.Step(2.0f);  // a stall: game time moves by the cap only
  EXPECT_NEAR(Time::deltaTime(), 1.0f / 3.0f, 1e-6);
  // Real time takes the stall whole: 1.0 + 0.1 + 2.0 = 3.1 s, while game time has moved only 1.0 +
  // 0.05 + 1/3 s.
  EXPECT_NEAR(Time::realtimeSinceStartup(), 1.0 + 0.1 + 2.0, 1e-4);
  EXPECT_EQ(Time::frameCount(), 62);
}

TEST(TimeTest, FixedStepsSeeTheFixedDelta) {
  HeadlessHost host;
  struct Probe : Component {
    std::vector<float> seen;
    void FixedUpdate() override { seen.push_back(Time::deltaTime()); }
  };
  auto& probe = GameObject::Create("p").AddComponent<Probe>();
  host.StepFrames(6);  // 0.1 s: five fixed steps of 0.02 s
  EXPECT_EQ(probe.seen.size(), 5u);
  for (float dt : probe.seen) EXPECT_FLOAT_EQ(dt, 0.02f);
}

TEST(MainThreadQueueTest, TasksPostedFromOtherThreadsRunInTheNextFrameInOrder) {
  HeadlessHost host;
  std::vector<int> ran;
  std::thread worker([&] {
    for (int i = 0; i < 3; ++i) host.engine().mainThread().Post([&ran, i] { ran.push_back(i); });
  });
  // Joining first means all three posts are queued before the step; otherwise the frame could run
  // with only some of them there.
  worker.join();
  EXPECT_TRUE(ran.empty());
  host.Step();
  EXPECT_EQ(ran, (std::vector<int>{0, 1, 2}));
  // A task that posts another runs that one a frame later; a throwing task is logged, not fatal.
  LogCapture capture;
  host.engine().mainThread().Post([&] {
    host.engine().mainThread().Post([&] { ran.push_back(9); });
    throw std::runtime_error("sdk failed");
  });
  host.Step();
  // Still three: the inner task was queued before the throw, and it waits for the next frame.
  EXPECT_EQ(ran.size(), 3u);
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "sdk failed"));
  host.Step();
  EXPECT_EQ(ran.back(), 9);
}

TEST(RandomTest, SameSeedSameSequenceAndRangesHold) {
  Random a(42), b(42), c(43);
  bool differs = false;
  for (int i = 0; i < 100; ++i) {
    const int x = a.Range(0, 10);
    EXPECT_EQ(x, b.Range(0, 10));
    differs |= x != c.Range(0, 10);
    EXPECT_GE(x, 0);
    EXPECT_LT(x, 10);
    const float f = a.Value();
    // Drawn and dropped to keep b level with a, which has just used one more number; without it
    // the next Range calls would differ.
    b.Value();
    EXPECT_GE(f, 0.0f);
    EXPECT_LE(f, 1.0f);
  }
  EXPECT_TRUE(differs);
  EXPECT_EQ(a.Range(5, 5), 5) << "an empty range gives its lower bound";
  std::set<int> seen;
  for (int i = 0; i < 1000; ++i) seen.insert(a.Range(0, 4));
  EXPECT_EQ(seen, (std::set<int>{0, 1, 2, 3})) << "every value of the range comes up";
}

TEST(InputTest, PointerEdgesLastOneFrame) {
  HeadlessHost host;
  host.pointer().Press({100, 200});
  host.Step();
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_TRUE(Input::GetMouseButton(0));
  EXPECT_FALSE(Input::GetMouseButtonDown(1));
  EXPECT_EQ(Input::mousePosition(), (Vector3{100, 200, 0}));
  host.pointer().MoveTo({150, 250});
  host.Step();
  EXPECT_FALSE(Input::GetMouseButtonDown(0));
  EXPECT_TRUE(Input::GetMouseButton(0));
  EXPECT_EQ(Input::mousePosition(), (Vector3{150, 250, 0}));
  // Release and back key are both given before one step, so both edges must appear in the same
  // frame. The back key is read as Escape.
  host.pointer().Release({160, 260});
  host.pointer().PressBack();
  host.Step();
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  EXPECT_FALSE(Input::GetMouseButton(0));
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
  host.Step();
  EXPECT_FALSE(Input::GetMouseButtonUp(0));
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
}

TEST(LogTest, CaptureSeesEveryLevelAndRestoresTheSink) {
  std::vector<std::string> outer;
  auto previous = Log::SetSink([&](LogLevel, std::string_view t) { outer.emplace_back(t); });
  {
    LogCapture capture;
    Log::Info("hello");
    Log::Warning("careful");
    EXPECT_TRUE(capture.Contains(LogLevel::Info, "hell"));
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "care"));
    EXPECT_FALSE(capture.Contains(LogLevel::Error, "hello"));
  }
  // Only this line may reach the outer sink: it shows that the capture kept its own lines to
  // itself and put back the sink it had found.
  Log::Error("after");
  Log::SetSink(previous);
  EXPECT_EQ(outer, (std::vector<std::string>{"after"}));
}

}  // namespace
}  // namespace woffin
