// Timed routines: waits in game and real time, nesting, stopping by handle, by deactivation and
// by destruction.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/headless/HeadlessHost.h"
#include "platform/log/Log.h"
#include "platform/scene/Ref.h"

namespace woffin {
namespace {

// Starts coroutines on a component, steps a headless engine frame by frame and reads a shared log
// to see how far each routine has got. StartCoroutine runs a routine to its first wait, and later
// steps resume it when the wait is over. The stopping tests then check which events end a routine
// for good: its handle, its object going inactive or being destroyed, or an exception. A default
// step lasts 1/60 s, which the frame counts rest on.
struct Host : Component {};

class RoutineTest : public ::testing::Test {
 protected:
  // The order of members matters: the log outlives the host whose routines write to it, and the
  // object and its component are created only once the host exists.
  std::vector<std::string> log;
  HeadlessHost host;
  GameObject& object = GameObject::Create("owner");
  Host& owner = object.AddComponent<Host>();
};

// The note is taken by value so that the coroutine keeps its own copy across the wait; a reference
// to the caller's temporary string would dangle by the time it resumes. The log is a reference and
// must outlive the routine.
Routine WaitThenNote(std::vector<std::string>& log, float seconds, std::string note) {
  log.push_back("begin " + note);
  co_await Wait(seconds);
  log.push_back(note);
}

TEST_F(RoutineTest, RunsAtOnceUpToItsFirstWaitThenResumesWhenTheTimeHasCome) {
  owner.StartCoroutine(WaitThenNote(log, 0.5f, "done"));
  EXPECT_EQ(log, (std::vector<std::string>{"begin done"}));
  // 29 frames make 0.483 s, just short of the wait; the next one reaches 0.5 s.
  host.StepFrames(29);
  EXPECT_EQ(log.size(), 1u);
  host.Step();
  EXPECT_EQ(log.back(), "done");
}

TEST_F(RoutineTest, GameTimeWaitsPauseWithTimeScaleButRealTimeWaitsDoNot) {
  // The log comes in as a parameter and not as a capture: captures live in the lambda object,
  // while parameters are kept in the coroutine's own frame.
  auto realtime = [](std::vector<std::string>& out) -> Routine {
    co_await WaitRealtime(0.1f);
    out.push_back("real");
  };
  owner.StartCoroutine(WaitThenNote(log, 0.1f, "game"));
  owner.StartCoroutine(realtime(log));
  Time::SetTimeScale(0);
  // 12 frames are 0.2 s of real time, enough for the real wait of 0.1 s, while game time stands
  // still.
  host.StepFrames(12);
  EXPECT_EQ(log, (std::vector<std::string>{"begin game", "real"}));
  Time::SetTimeScale(1);
  // The game wait still has its whole 0.1 s to go, which is 6 frames; the seventh leaves room for
  // rounding.
  host.StepFrames(7);
  EXPECT_EQ(log.back(), "game");
}

TEST_F(RoutineTest, NestedRoutinesRunToTheirEndBeforeTheCallerGoesOn) {
  auto outer = [](std::vector<std::string>& out) -> Routine {
    out.push_back("outer start");
    co_await WaitThenNote(out, 0.1f, "inner");
    out.push_back("outer after inner");
    co_await NextFrame();
    out.push_back("outer end");
  };
  owner.StartCoroutine(outer(log));
  // After 6 frames the inner wait of 0.1 s is over, and the outer routine goes on in that same
  // step as far as its NextFrame.
  host.StepFrames(6);
  EXPECT_EQ(log, (std::vector<std::string>{"outer start", "begin inner", "inner", "outer after inner"}));
  host.Step();
  EXPECT_EQ(log.back(), "outer end");
}

TEST_F(RoutineTest, WaitUntilResumesInTheFirstStepWhereThePredicateHolds) {
  bool ready = false;
  auto r = [](bool& flag, std::vector<std::string>& out) -> Routine {
    co_await WaitUntil([&flag] { return flag; });
    out.push_back("ready");
  };
  owner.StartCoroutine(r(ready, log));
  host.StepFrames(5);
  EXPECT_TRUE(log.empty());
  ready = true;
  host.Step();
  EXPECT_EQ(log, (std::vector<std::string>{"ready"}));
}

TEST_F(RoutineTest, StopByHandleStopsThatRoutineOnly) {
  RoutineHandle a = owner.StartCoroutine(WaitThenNote(log, 0.1f, "a"));
  owner.StartCoroutine(WaitThenNote(log, 0.1f, "b"));
  // Both routines have already run to their first wait, so "begin a" stays in the log and only the
  // rest of a is lost.
  owner.StopCoroutine(a);
  host.StepFrames(10);
  EXPECT_EQ(log, (std::vector<std::string>{"begin a", "begin b", "b"}));
  EXPECT_FALSE(host.engine().routines().IsRunning(a));
}

TEST_F(RoutineTest, DeactivatingTheObjectStopsItsRoutinesForGood) {
  owner.StartCoroutine(WaitThenNote(log, 0.1f, "never"));
  object.SetActive(false);
  host.StepFrames(10);
  object.SetActive(true);
  host.StepFrames(10);
  EXPECT_EQ(log, (std::vector<std::string>{"begin never"}));
  // The routine was dropped and not merely paused, which is why switching the object on again does
  // not bring it back.
  EXPECT_EQ(host.engine().routines().count(), 0u);
}

TEST_F(RoutineTest, DeactivatingAParentStopsRoutinesOfChildren) {
  GameObject& child = GameObject::Create("child", &object);
  Host& childOwner = child.AddComponent<Host>();
  childOwner.StartCoroutine(WaitThenNote(log, 0.1f, "never"));
  // The child's own flag stays on; it is the parent's state that stops the routine.
  object.SetActive(false);
  host.StepFrames(10);
  EXPECT_EQ(log.size(), 1u);
}

TEST_F(RoutineTest, DisablingOnlyTheComponentKeepsItsRoutinesRunning) {
  owner.StartCoroutine(WaitThenNote(log, 0.1f, "kept"));
  // A routine hangs on the object being active, not on the component being enabled.
  owner.SetEnabled(false);
  host.StepFrames(10);
  EXPECT_EQ(log.back(), "kept");
}

TEST_F(RoutineTest, DestroyingTheObjectStopsItsRoutines) {
  owner.StartCoroutine(WaitThenNote(log, 0.5f, "never"));
  Destroy(&object);
  // 40 frames are 0.667 s, past the wait of 0.5 s, so a routine that had survived would have
  // written its note.
  host.StepFrames(40);
  EXPECT_EQ(log.size(), 1u);
  EXPECT_EQ(host.engine().routines().count(), 0u);
}

TEST_F(RoutineTest, ARoutineMayDeactivateItsOwnObjectMidStep) {
  auto selfStop = [](GameObject& go, std::vector<std::string>& out) -> Routine {
    co_await NextFrame();
    // The routine is running at this moment, so its frame cannot be torn down under it; it is let
    // go at its next wait.
    go.SetActive(false);
    out.push_back("after deactivate");  // runs to the next wait, then is gone
    co_await NextFrame();
    out.push_back("never");
  };
  owner.StartCoroutine(selfStop(object, log));
  host.StepFrames(5);
  EXPECT_EQ(log, (std::vector<std::string>{"after deactivate"}));
}

TEST_F(RoutineTest, InactiveComponentCannotStartARoutine) {
  object.SetActive(false);
  RoutineHandle h = owner.StartCoroutine(WaitThenNote(log, 0.1f, "x"));
  // The handle is empty and not even "begin x" was logged: the body did not run up to its first
  // wait.
  EXPECT_FALSE(h);
  EXPECT_TRUE(log.empty());
}

TEST_F(RoutineTest, AnExceptionEndsOnlyThatRoutineAndIsLogged) {
  LogCapture capture;
  auto failing = []() -> Routine {
    // The wait puts the throw inside a later step, where the engine resumes the routine, and not
    // inside StartCoroutine.
    co_await NextFrame();
    throw std::runtime_error("boom");
  };
  owner.StartCoroutine(failing());
  owner.StartCoroutine(WaitThenNote(log, 0.05f, "fine"));
  // 0.05 s is 3 frames, so the second routine still has to be resumed after the first one has
  // failed.
  host.StepFrames(5);
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "boom"));
  EXPECT_EQ(log.back(), "fine");
}

}  // namespace
}  // namespace woffin
