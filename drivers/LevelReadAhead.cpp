#include "drivers/LevelReadAhead.h"

#include <exception>
#include <stdexcept>
#include <utility>

namespace woffin {

LevelReadAhead::LevelReadAhead(std::vector<std::string> files, std::size_t ahead)
    : files_(std::move(files)), ahead_(ahead == 0 ? 1 : ahead), read_(files_.size()) {
  reader_ = std::thread([this] { Run(); });
}

LevelReadAhead::~LevelReadAhead() {
  {
    std::lock_guard lock(mutex_);
    stop_ = true;
  }
  changed_.notify_all();
  reader_.join();
}

void LevelReadAhead::Run() {
  for (std::size_t next = 0; next < files_.size(); ++next) {
    {
      std::unique_lock lock(mutex_);
      changed_.wait(lock, [&] { return stop_ || next < taken_ + ahead_; });
      if (stop_) return;
    }
    LevelLoadResult result;
    try {
      result = LoadLevelFile(files_[next]);
    } catch (const std::exception& e) {
      // The caller's thread would have seen the same failure as a thrown exception; here it
      // becomes the file's error, so the run goes on to the next file.
      result = LevelLoadResult{};
      result.error = files_[next] + ": cannot be read (" + e.what() + ")";
    }
    {
      std::lock_guard lock(mutex_);
      read_[next] = std::move(result);
    }
    changed_.notify_all();
  }
}

LevelLoadResult LevelReadAhead::Take(std::size_t index) {
  std::unique_lock lock(mutex_);
  if (index != taken_ || index >= files_.size()) throw std::logic_error("level files are taken once each, in order");
  changed_.wait(lock, [&] { return read_[index].has_value(); });
  LevelLoadResult result = std::move(*read_[index]);
  read_[index].reset();
  ++taken_;
  lock.unlock();
  changed_.notify_all();
  return result;
}

}  // namespace woffin
