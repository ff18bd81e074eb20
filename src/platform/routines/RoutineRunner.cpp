/*
 * Keeps started coroutines and runs each from one wait to the next. Start runs a routine up to its
 * first wait; the wait reaches Suspend, which notes in the current entry what to resume and when,
 * and Tick compares that with the clocks and calls Resume again. Entries that end or are stopped
 * are marked finished, and Sweep erases them only outside a Tick, so its indices stay valid.
 */
#include "platform/routines/RoutineRunner.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "platform/log/Log.h"

namespace woffin {

struct RoutineRunner::Entry {
  std::uint64_t id = 0;
  const Component* owner = nullptr;
  Routine top;
  // The handle that suspended last. Resume continues this one, but asks top whether the whole
  // routine is done.
  std::coroutine_handle<> leaf;
  RoutineWait wait;
  bool running = false;
  bool finished = false;  // ended, failed or stopped: its frames are gone or about to go
};

namespace {
thread_local RoutineRunner::Entry* g_current = nullptr;
thread_local RoutineRunner* g_runner = nullptr;
}  // namespace

namespace routine_detail {
void Suspend(std::coroutine_handle<> leaf, RoutineWait wait) {
  if (g_current == nullptr) throw std::logic_error("a routine wait was awaited outside a running routine");
  g_current->leaf = leaf;
  g_current->wait = std::move(wait);
}
double GameTimeNow() { return g_runner ? g_runner->gameTime_ : 0.0; }
double RealTimeNow() { return g_runner ? g_runner->realTime_ : 0.0; }
}  // namespace routine_detail

RoutineRunner::RoutineRunner() = default;
// Defaulted here because destroying the entries needs Entry to be a complete type.
RoutineRunner::~RoutineRunner() = default;

RoutineHandle RoutineRunner::Start(Component* owner, Routine routine) {
  if (!routine.valid()) return {};
  auto entry = std::make_unique<Entry>();
  entry->id = nextId_++;
  entry->owner = owner;
  entry->leaf = routine.handle();
  entry->top = std::move(routine);
  Entry& e = *entry;
  const auto id = e.id;  // a routine that ends at once is swept below, entry and all
  entries_.push_back(std::move(entry));
  Resume(e);
  if (ticking_ == 0) Sweep();
  return {id};
}

void RoutineRunner::Resume(Entry& entry) {
  // A routine may start another from its own body, which nests Resume. Restoring the outer pair
  // lets the outer routine's next wait land in its own entry.
  Entry* outerEntry = g_current;
  RoutineRunner* outerRunner = g_runner;
  g_current = &entry;
  g_runner = this;
  entry.running = true;
  entry.leaf.resume();
  entry.running = false;
  g_current = outerEntry;
  g_runner = outerRunner;

  if (entry.top.done()) {
    // The exception ends this routine only: it is logged here and does not reach the frame loop or
    // the caller of Start.
    if (auto error = entry.top.handle().promise().error) {
      try {
        std::rethrow_exception(error);
      } catch (const std::exception& ex) {
        Log::Error(std::string("routine stopped by an exception: ") + ex.what());
      } catch (...) {
        Log::Error("routine stopped by an unknown exception");
      }
    }
    entry.finished = true;
  }
  // Stopped while it ran: its frames could only be destroyed now that it is suspended.
  if (entry.finished) entry.top = Routine();
}

void RoutineRunner::Tick(double gameTime, double realTime) {
  gameTime_ = gameTime;
  realTime_ = realTime;
  ++ticking_;
  // Routines started during the loop are appended past this count. They may reallocate the vector,
  // but e refers to the heap entry, which does not move.
  const std::size_t count = entries_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Entry& e = *entries_[i];
    if (e.finished) continue;
    bool due = false;
    switch (e.wait.kind) {
      case RoutineWait::Kind::NextFrame: due = true; break;
      // The tolerance absorbs rounding: a wait until 0.1 + 0.2 (0.30000000000000004) is due at
      // 0.3.
      case RoutineWait::Kind::GameTime: due = gameTime >= e.wait.until - 1e-9; break;
      case RoutineWait::Kind::RealTime: due = realTime >= e.wait.until - 1e-9; break;
      case RoutineWait::Kind::Condition: due = e.wait.condition(); break;
    }
    if (due) Resume(e);
  }
  --ticking_;
  if (ticking_ == 0) Sweep();
}

void RoutineRunner::Stop(RoutineHandle handle) {
  for (auto& e : entries_)
    if (e->id == handle.id && !e->finished) {
      e->finished = true;
      // A routine that stops itself is still executing in its frame, so Resume releases the frame
      // afterwards.
      if (!e->running) e->top = Routine();
    }
  if (ticking_ == 0) Sweep();
}

void RoutineRunner::StopAll(const Component* owner) {
  for (auto& e : entries_)
    if (e->owner == owner && !e->finished) {
      e->finished = true;
      if (!e->running) e->top = Routine();
    }
  if (ticking_ == 0) Sweep();
}

void RoutineRunner::Sweep() {
  // A running entry is kept even if finished, since Resume still uses it after the coroutine
  // returns control.
  std::erase_if(entries_, [](const std::unique_ptr<Entry>& e) { return e->finished && !e->running; });
}

bool RoutineRunner::IsRunning(RoutineHandle handle) const {
  return std::any_of(entries_.begin(), entries_.end(),
                     [&](const auto& e) { return e->id == handle.id && !e->finished; });
}

std::size_t RoutineRunner::count() const {
  return static_cast<std::size_t>(std::count_if(entries_.begin(), entries_.end(), [](const auto& e) { return !e->finished; }));
}

}  // namespace woffin
