/*
 * Splits a job into numbered strips that the calling thread and the helpers draw from one counter.
 * Run publishes a pass under lock_ and wakes the helpers; both sides take a strip under the lock,
 * run it unlocked and count it in running_, which Run waits on before returning.
 */
#include "platform/sdl/StripWorkers.h"

#include <system_error>

namespace woffin {

StripWorkers::StripWorkers(int helpers) {
  for (int k = 0; k < helpers; ++k) {
    try {
      threads_.emplace_back([this] { Serve(); });
    } catch (const std::system_error&) {
      break;  // no more threads to be had: the ones started share the passes
    }
  }
}

StripWorkers::~StripWorkers() {
  {
    std::lock_guard<std::mutex> hold(lock_);
    // Set under the lock, so a helper between its test and its wait cannot miss the wake-up.
    stopping_ = true;
  }
  wake_.notify_all();
  for (std::thread& t : threads_) t.join();
}

int StripWorkers::TakeStrip() { return next_ < strips_ ? next_++ : -1; }

void StripWorkers::Run(int strips, const std::function<void(int)>& strip) {
  if (strips <= 0) return;
  if (strips == 1 || threads_.empty()) {
    for (int k = 0; k < strips; ++k) strip(k);
    return;
  }
  std::lock_guard<std::mutex> onePass(runLock_);
  std::unique_lock<std::mutex> hold(lock_);
  strip_ = &strip;
  next_ = 0, strips_ = strips, running_ = 0;
  ++pass_;
  hold.unlock();
  wake_.notify_all();
  hold.lock();
  for (int k = TakeStrip(); k >= 0; k = TakeStrip()) {
    ++running_;
    hold.unlock();
    strip(k);
    hold.lock();
    --running_;
  }
  // Every strip is taken; wait for the ones still running on other threads.
  finished_.wait(hold, [this] { return running_ == 0; });
  strip_ = nullptr;
}

void StripWorkers::Serve() {
  std::uint64_t seen = 0;
  std::unique_lock<std::mutex> hold(lock_);
  for (;;) {
    wake_.wait(hold, [&] { return stopping_ || pass_ != seen; });
    if (stopping_) return;
    // A helper that wakes after the strips are gone gets -1 below and waits for the next pass.
    seen = pass_;
    for (int k = TakeStrip(); k >= 0; k = TakeStrip()) {
      ++running_;
      // Read under the lock; it stays valid afterwards because Run cannot return while running_
      // counts this strip.
      const std::function<void(int)>* strip = strip_;
      hold.unlock();
      (*strip)(k);
      hold.lock();
      if (--running_ == 0 && next_ >= strips_) finished_.notify_one();
    }
  }
}

}  // namespace woffin
