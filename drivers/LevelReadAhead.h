#pragma once
// Reads a list of level files in order on a thread of its own, a few files ahead of the one the
// caller takes: reading and checking a file is work on its text alone (no engine, no log), and a
// run of many short levels (`--autoplay`) would otherwise wait for each file between two levels.

#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "scenes/LevelLoader.h"

namespace woffin {

class LevelReadAhead {
 public:
  explicit LevelReadAhead(std::vector<std::string> files, std::size_t ahead = 4);
  // Stops reading; waits only for the file being read.
  ~LevelReadAhead();
  LevelReadAhead(const LevelReadAhead&) = delete;
  LevelReadAhead& operator=(const LevelReadAhead&) = delete;

  // The result of reading file `index` of the list, as LoadLevelFile gives it; each file is
  // taken once, in the order of the list.
  LevelLoadResult Take(std::size_t index);

 private:
  void Run();

  const std::vector<std::string> files_;
  const std::size_t ahead_;
  std::vector<std::optional<LevelLoadResult>> read_;
  std::size_t taken_ = 0;  // files handed out so far
  bool stop_ = false;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::thread reader_;
};

}  // namespace woffin
