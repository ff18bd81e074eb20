#pragma once
// Owns every running routine and resumes each one when what it waits for has come. Entries are
// resumed in the order they were started; a routine started during the step first runs in the
// next frame's step (it already ran up to its first wait when started).

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/routines/Routine.h"

namespace woffin {

class Component;

class RoutineRunner {
 public:
  struct Entry;  // one started routine; opaque outside the runner

  RoutineRunner();
  ~RoutineRunner();
  RoutineRunner(const RoutineRunner&) = delete;
  RoutineRunner& operator=(const RoutineRunner&) = delete;

  RoutineHandle Start(Component* owner, Routine routine);
  void Stop(RoutineHandle handle);
  void StopAll(const Component* owner);
  // One routine step: resumes every routine whose wait is over.
  void Tick(double gameTime, double realTime);

  bool IsRunning(RoutineHandle handle) const;
  std::size_t count() const;

  // The clocks that waits started outside a step measure against.
  void SetClocks(double gameTime, double realTime) {
    gameTime_ = gameTime;
    realTime_ = realTime;
  }

 private:
  void Resume(Entry& entry);
  void Sweep();

  std::vector<std::unique_ptr<Entry>> entries_;
  std::uint64_t nextId_ = 1;
  double gameTime_ = 0;
  double realTime_ = 0;
  int ticking_ = 0;
  friend double routine_detail::GameTimeNow();
  friend double routine_detail::RealTimeNow();
};

}  // namespace woffin
