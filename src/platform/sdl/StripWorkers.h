#pragma once
// A few threads kept for the whole run, that share a large pixel pass with the thread that asks
// for it. Starting threads for every pass costs a frame tens of microseconds each and, on a busy
// machine, a wait for each new thread to be scheduled; kept threads only need waking. The strips
// of a pass are handed out one at a time to whichever thread is free, the asking thread
// included, so a worker that wakes late leaves its strips to the others instead of holding the
// frame up.

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace woffin {

class StripWorkers {
 public:
  // At most `helpers` threads besides the asking one; fewer when the system will not start more.
  explicit StripWorkers(int helpers);
  ~StripWorkers();
  StripWorkers(const StripWorkers&) = delete;
  StripWorkers& operator=(const StripWorkers&) = delete;

  // Runs strip(k) once for every k in [0, strips), on the kept threads and this one, and returns
  // when all have run. One pass at a time: calls from several threads wait for each other.
  void Run(int strips, const std::function<void(int)>& strip);

  // The threads besides the asking one that share a pass.
  int helpers() const { return static_cast<int>(threads_.size()); }

 private:
  void Serve();
  // Takes the next strip of the current pass, or -1 when none is left; under lock_.
  int TakeStrip();

  std::mutex runLock_;  // one pass at a time
  std::mutex lock_;
  std::condition_variable wake_, finished_;
  const std::function<void(int)>* strip_ = nullptr;
  std::uint64_t pass_ = 0;  // counts passes, so that a woken thread knows a new one is on
  int next_ = 0, strips_ = 0, running_ = 0;
  bool stopping_ = false;
  std::vector<std::thread> threads_;
};

}  // namespace woffin
