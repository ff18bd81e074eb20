/*
 * Opens a regular file for appending with owner-only rights and writes to it through one owned
 * descriptor. The new descriptor is stored only after its type and mode have been dealt with, so a
 * failed open leaves the object closed. Moving hands the descriptor over, and -1 marks an object
 * that owns none.
 */
#include "platform/files/PrivateFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace woffin {

PrivateFile::~PrivateFile() { Close(); }

PrivateFile::PrivateFile(PrivateFile&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }

PrivateFile& PrivateFile::operator=(PrivateFile&& other) noexcept {
  if (this != &other) {
    Close();
    fd_ = other.fd_;
    other.fd_ = -1;
  }
  return *this;
}

void PrivateFile::Close() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

bool PrivateFile::OpenForAppend(const std::filesystem::path& path, std::string& error) {
  // Any file held before is given up first, even if the new one then cannot be opened.
  Close();
  // Non-blocking only for the open itself: a FIFO without a reader would otherwise hang here.
  const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NONBLOCK, kPrivateFileMode);
  if (fd < 0) {
    // Kept at once, because the stat call below may overwrite errno before the message is built.
    const int saved = errno;
    struct stat info {};
    if (::stat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode))
      error = path.string() + ": not a regular file; left alone";
    else
      error = path.string() + ": cannot be opened for writing: " + std::strerror(saved);
    return false;
  }
  struct stat info {};
  // Checks the opened descriptor, not the path, so the answer is about the very file that will be
  // written.
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    error = path.string() + ": not a regular file; left alone";
    return false;
  }
  // The umask may have taken bits away (harmless) and an older file may be readable by others.
  if ((info.st_mode & 07777) != kPrivateFileMode && ::fchmod(fd, kPrivateFileMode) != 0) {
    const int saved = errno;
    ::close(fd);
    error = path.string() + ": cannot be made private: " + std::strerror(saved);
    return false;
  }
  // Later writes should wait as usual, so the flag needed for the open is taken off again.
  const int flags = ::fcntl(fd, F_GETFL);
  if (flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
  fd_ = fd;
  return true;
}

bool PrivateFile::Append(std::string_view bytes) {
  if (fd_ < 0) return false;
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd_, bytes.data(), bytes.size());
    if (written < 0) {
      // A signal interrupted the call before it wrote anything, so the same bytes are tried again.
      if (errno == EINTR) continue;
      return false;
    }
    // A write may take only part of the bytes; the loop goes on with the rest. On a later failure
    // the part already written stays in the file.
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

std::uintmax_t PrivateFile::Size() const {
  struct stat info {};
  if (fd_ < 0 || ::fstat(fd_, &info) != 0) return 0;
  return static_cast<std::uintmax_t>(info.st_size);
}

}  // namespace woffin
