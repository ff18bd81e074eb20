/*
 * Collects tasks under a mutex and runs them outside it, in batches that Drain swaps out, so a
 * running task can Post again without deadlocking.
 */
#include "platform/tasks/MainThreadQueue.h"

#include <exception>
#include <string>

#include "platform/log/Log.h"

namespace woffin {

void MainThreadQueue::Post(std::function<void()> task) {
  std::lock_guard lock(mutex_);
  tasks_.push_back(std::move(task));
  posted_.store(true, std::memory_order_release);
}

void MainThreadQueue::Drain() {
  // Drained every frame and nearly always empty: the flag spares those frames the lock.
  if (!posted_.load(std::memory_order_acquire)) return;
  std::vector<std::function<void()>> batch;
  {
    std::lock_guard lock(mutex_);
    batch.swap(tasks_);
    // Cleared under the mutex that Post also holds, so a task added after the swap keeps its flag.
    posted_.store(false, std::memory_order_relaxed);
  }
  for (auto& task : batch) {
    // Caught per task, so the rest of the batch still runs.
    try {
      task();
    } catch (const std::exception& ex) {
      Log::Error(std::string("main-thread task failed: ") + ex.what());
    }
  }
}

bool MainThreadQueue::empty() const {
  std::lock_guard lock(mutex_);
  return tasks_.empty();
}

}  // namespace woffin
