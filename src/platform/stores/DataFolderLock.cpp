#include "platform/stores/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <map>
#include <mutex>

#include "platform/log/Log.h"

namespace woffin {

namespace {

std::mutex& HeldMutex() {
  static std::mutex mutex;
  return mutex;
}

// The locks this process holds, by folder.
std::map<std::filesystem::path, std::weak_ptr<DataFolderLock>>& Held() {
  // An expired entry stays in the map until the next Acquire for that folder replaces it.
  static std::map<std::filesystem::path, std::weak_ptr<DataFolderLock>> held;
  return held;
}

// Brings different spellings of one folder, such as a relative path or a link, to the same map
// key.
std::filesystem::path Canonical(const std::filesystem::path& folder) {
  std::error_code ec;
  auto canonical = std::filesystem::weakly_canonical(folder, ec);
  return ec ? folder.lexically_normal() : canonical;
}

}  // namespace

DataFolderLock::~DataFolderLock() {
  // Closing the descriptor releases the lock; the file stays (removing it would race with a
  // game that is opening it).
  if (fd_ >= 0) ::close(fd_);
}

std::shared_ptr<DataFolderLock> DataFolderLock::Acquire(const std::filesystem::path& folder, std::string& error) {
  const std::filesystem::path key = Canonical(folder);
  std::lock_guard guard(HeldMutex());
  if (auto held = Held()[key].lock()) return held;

  const std::filesystem::path file = folder / kLockFileName;
  const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0600);
  if (fd < 0) {
    const int failure = errno;
    if (failure == EACCES || failure == EROFS || failure == EPERM) {
      // A folder this run cannot write to: nothing of this run reaches the disk, so it can harm
      // no other game's files. It plays on unlocked, and every save fails and is told.
      Log::Warning("the data folder " + folder.string() + " cannot be written (" + std::strerror(failure) +
                   "): this run plays on, but nothing it changes can be saved");
      std::shared_ptr<DataFolderLock> unlocked(new DataFolderLock(key, -1));
      Held()[key] = unlocked;
      return unlocked;
    }
    error = "cannot open the lock file " + file.string() + ": " + std::strerror(failure);
    return nullptr;
  }
  struct stat info {};
  // A file hard-linked elsewhere is refused too: its mode is about to be changed.
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_nlink != 1) {
    ::close(fd);
    error = "the lock file " + file.string() + " is not a regular file of its own";
    return nullptr;
  }
  ::fchmod(fd, 0600);
  while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    if (errno == EINTR) continue;
    const int failure = errno;
    ::close(fd);
    if (failure == EWOULDBLOCK)
      error = "another Woffin game is already using the data folder " + folder.string() +
              "; close it first, or start this one with another --data-dir";
    else
      error = "cannot lock " + file.string() + ": " + std::strerror(failure);
    return nullptr;
  }
  std::shared_ptr<DataFolderLock> lock(new DataFolderLock(key, fd));
  Held()[key] = lock;
  return lock;
}

}  // namespace woffin
