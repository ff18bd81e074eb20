#include "platform/files/PrivateFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace woffin {

namespace {

// A regular file that no other name shares: writing to it and changing its mode reach nothing
// outside the folder.
bool IsFileOfItsOwn(const struct stat& info) { return S_ISREG(info.st_mode) && info.st_nlink <= 1; }

const char* Kind(const struct stat& info) {
  if (S_ISLNK(info.st_mode)) return "a symbolic link";
  if (S_ISFIFO(info.st_mode)) return "a FIFO";
  if (S_ISSOCK(info.st_mode)) return "a socket";
  if (S_ISCHR(info.st_mode) || S_ISBLK(info.st_mode)) return "a device";
  if (S_ISDIR(info.st_mode)) return "a folder";
  if (S_ISREG(info.st_mode)) return "a file with another hard link";
  return "something unknown";
}

bool Exists(const std::filesystem::path& path) {
  struct stat info {};
  return ::lstat(path.c_str(), &info) == 0 || errno != ENOENT;
}

// The first of NAME.moved-aside, NAME.moved-aside-2, ... that nothing stands at.
std::filesystem::path FreeAsideName(const std::filesystem::path& path) {
  const std::string base = path.string() + ".moved-aside";
  std::filesystem::path candidate = base;
  for (int counter = 2; Exists(candidate); ++counter) candidate = base + "-" + std::to_string(counter);
  return candidate;
}

}  // namespace

std::string MovedAside::Warning() const {
  return from.string() + " is " + what + ", not a regular file of its own: moved aside untouched to " + to.string() +
         ", and a new file is begun in its place";
}

bool ClearForPrivateFile(const std::filesystem::path& path, std::optional<MovedAside>& moved, std::string& error) {
  moved.reset();
  struct stat info {};
  if (::lstat(path.c_str(), &info) != 0) {
    if (errno == ENOENT) return true;
    error = path.string() + ": cannot be examined: " + std::strerror(errno);
    return false;
  }
  if (IsFileOfItsOwn(info)) return true;
  // A rename moves the entry itself: a link is not followed, a FIFO not opened, and the other
  // names of a hard-linked file keep it as it is.
  const std::filesystem::path aside = FreeAsideName(path);
  if (::rename(path.c_str(), aside.c_str()) != 0) {
    error = path.string() + " is " + Kind(info) + ", not a regular file of its own, and cannot be moved aside (" +
            std::strerror(errno) + "); left alone";
    return false;
  }
  moved = MovedAside{path, aside, Kind(info)};
  return true;
}

PrivateFile::~PrivateFile() { Close(); }

PrivateFile::PrivateFile(PrivateFile&& other) noexcept : fd_(other.fd_), midLine_(other.midLine_) { other.fd_ = -1; }

PrivateFile& PrivateFile::operator=(PrivateFile&& other) noexcept {
  if (this != &other) {
    Close();
    fd_ = other.fd_;
    midLine_ = other.midLine_;
    other.fd_ = -1;
  }
  return *this;
}

void PrivateFile::Close() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  midLine_ = false;
}

bool PrivateFile::OpenForAppend(const std::filesystem::path& path, std::string& error,
                                std::optional<MovedAside>& moved) {
  Close();
  if (!ClearForPrivateFile(path, moved, error)) return false;
  // O_NOFOLLOW and the check below refuse what appeared in the name since it was cleared.
  // Non-blocking only for the open itself: a FIFO would otherwise hang here. Read access is only
  // for the last byte (ReadLineEnd); a file the owner may not read is still appended to.
  constexpr int kFlags = O_APPEND | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY;
  int fd = ::open(path.c_str(), O_RDWR | kFlags, kPrivateFileMode);
  if (fd < 0 && errno == EACCES) fd = ::open(path.c_str(), O_WRONLY | kFlags, kPrivateFileMode);
  struct stat info {};
  if (fd < 0) {
    const int saved = errno;
    if (::lstat(path.c_str(), &info) == 0 && !IsFileOfItsOwn(info))
      error = path.string() + ": not a regular file of its own; left alone";
    else
      error = path.string() + ": cannot be opened for writing: " + std::strerror(saved);
    return false;
  }
  if (::fstat(fd, &info) != 0 || !IsFileOfItsOwn(info)) {
    ::close(fd);
    error = path.string() + ": not a regular file of its own; left alone";
    return false;
  }
  // The umask may have taken bits away (harmless) and an older file may be readable by others.
  if ((info.st_mode & 07777) != kPrivateFileMode && ::fchmod(fd, kPrivateFileMode) != 0) {
    const int saved = errno;
    ::close(fd);
    error = path.string() + ": cannot be made private: " + std::strerror(saved);
    return false;
  }
  const int flags = ::fcntl(fd, F_GETFL);
  if (flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
  fd_ = fd;
  ReadLineEnd();
  return true;
}

void PrivateFile::ReadLineEnd() {
  midLine_ = false;
  struct stat info {};
  if (::fstat(fd_, &info) != 0 || info.st_size == 0) return;
  char last = '\n';
  if (::pread(fd_, &last, 1, info.st_size - 1) == 1) midLine_ = last != '\n';
}

bool PrivateFile::Append(std::string_view bytes) {
  if (fd_ < 0) return false;
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd_, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    // The file now ends where this piece ends: mid-line unless it closed one.
    midLine_ = bytes[static_cast<std::size_t>(written) - 1] != '\n';
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

bool PrivateFile::AppendLine(std::string_view line) {
  std::string bytes;
  bytes.reserve(line.size() + 2);
  if (midLine_) bytes += '\n';
  bytes.append(line);
  bytes += '\n';
  return Append(bytes);
}

std::uintmax_t PrivateFile::Size() const {
  struct stat info {};
  if (fd_ < 0 || ::fstat(fd_, &info) != 0) return 0;
  return static_cast<std::uintmax_t>(info.st_size);
}

}  // namespace woffin
