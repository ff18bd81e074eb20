#pragma once
// Hands results of work done elsewhere (SDK callbacks, file loads) back to the main thread:
// any thread may Post, the frame loop drains the queue once per frame, in posting order.

#include <atomic>
#include <functional>
#include <mutex>
#include <vector>

namespace woffin {

class MainThreadQueue {
 public:
  void Post(std::function<void()> task);
  // Runs every task posted before the call; tasks posted while draining wait for the next frame.
  void Drain();
  bool empty() const;

 private:
  mutable std::mutex mutex_;
  std::vector<std::function<void()>> tasks_;
  std::atomic<bool> posted_{false};  // set with a task posted, cleared when the tasks are taken
};

}  // namespace woffin
