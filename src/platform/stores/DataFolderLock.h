#pragma once
// One game per data folder: a lock on DIR/woffin.lock (flock, released by the system when the
// process ends, even when killed), so that two games never write the same stores and lose each
// other's changes. Within one process the lock is shared: taking it again for the same folder
// gives the lock already held.

#include <filesystem>
#include <memory>
#include <string>

namespace woffin {

inline constexpr const char* kLockFileName = "woffin.lock";

class DataFolderLock {
 public:
  ~DataFolderLock();
  DataFolderLock(const DataFolderLock&) = delete;
  DataFolderLock& operator=(const DataFolderLock&) = delete;

  const std::filesystem::path& folder() const { return folder_; }

  // The lock of an existing folder; null with `error` set when another process holds it
  // ("another game is using the data folder …") or the lock file cannot be made. A folder this
  // process may not write to gives a lock that holds nothing (warned): its run can store nothing
  // there, so it harms no other game's files, and its saves fail as on a full disk.
  static std::shared_ptr<DataFolderLock> Acquire(const std::filesystem::path& folder, std::string& error);

 private:
  DataFolderLock(std::filesystem::path folder, int fd) : folder_(std::move(folder)), fd_(fd) {}

  std::filesystem::path folder_;
  int fd_;
};

}  // namespace woffin
