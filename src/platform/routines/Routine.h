#pragma once
// Timed routines as C++20 coroutines. A routine is a function returning Routine that suspends on
//   co_await Wait(seconds)          game time (scaled, stops while the game is paused)
//   co_await WaitRealtime(seconds)  real time (never scaled)
//   co_await NextFrame()            the next frame's routine step
//   co_await WaitUntil(predicate)   the first routine step where the predicate holds
//   co_await OtherRoutine(...)      runs another routine to its end as a nested step
// Routines are started by a component (Component::StartCoroutine) and run in the frame loop's
// routine step; they stop when their object is deactivated or destroyed.

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace woffin {

class Routine {
 public:
  struct promise_type {
    std::coroutine_handle<> continuation;
    std::exception_ptr error;

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    auto final_suspend() noexcept {
      struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept {
          auto next = h.promise().continuation;
          return next ? next : std::noop_coroutine();
        }
        void await_resume() noexcept {}
      };
      return FinalAwaiter{};
    }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      Reset();
      handle_ = std::exchange(o.handle_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { Reset(); }

  bool valid() const { return static_cast<bool>(handle_); }
  bool done() const { return !handle_ || handle_.done(); }
  Handle handle() const { return handle_; }

  // Awaiting a routine from another runs it as a nested step of the same entry.
  bool await_ready() const noexcept { return done(); }
  std::coroutine_handle<> await_suspend(std::coroutine_handle<> parent) noexcept {
    handle_.promise().continuation = parent;
    return handle_;
  }
  void await_resume() const {
    if (handle_ && handle_.promise().error) std::rethrow_exception(handle_.promise().error);
  }

 private:
  explicit Routine(Handle h) : handle_(h) {}
  void Reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_;
};

// Identifies one started routine; an empty handle stops nothing.
struct RoutineHandle {
  std::uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
  friend bool operator==(RoutineHandle, RoutineHandle) = default;
};

// What a suspended routine waits for; set by the awaitables below.
struct RoutineWait {
  enum class Kind { NextFrame, GameTime, RealTime, Condition } kind = Kind::NextFrame;
  double until = 0;
  std::function<bool()> condition;
};

namespace routine_detail {
// Records the wait of the routine being resumed; defined by the routine runner.
void Suspend(std::coroutine_handle<> leaf, RoutineWait wait);
double GameTimeNow();
double RealTimeNow();
}  // namespace routine_detail

struct Wait {
  explicit Wait(float seconds) : seconds(seconds) {}
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<> h) const {
    routine_detail::Suspend(h, {RoutineWait::Kind::GameTime, routine_detail::GameTimeNow() + seconds, {}});
  }
  void await_resume() const noexcept {}
};

struct WaitRealtime {
  explicit WaitRealtime(float seconds) : seconds(seconds) {}
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<> h) const {
    routine_detail::Suspend(h, {RoutineWait::Kind::RealTime, routine_detail::RealTimeNow() + seconds, {}});
  }
  void await_resume() const noexcept {}
};

struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<> h) const { routine_detail::Suspend(h, {}); }
  void await_resume() const noexcept {}
};

struct WaitUntil {
  explicit WaitUntil(std::function<bool()> predicate) : predicate(std::move(predicate)) {}
  std::function<bool()> predicate;
  bool await_ready() const { return predicate(); }
  void await_suspend(std::coroutine_handle<> h) const {
    routine_detail::Suspend(h, {RoutineWait::Kind::Condition, 0, predicate});
  }
  void await_resume() const noexcept {}
};

}  // namespace woffin
