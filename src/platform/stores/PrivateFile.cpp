#include "platform/stores/PrivateFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace woffin {

int OpenPrivateFileForAppend(const std::filesystem::path& path, std::string& error) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY, 0600);
  if (fd < 0) {
    error = "cannot open " + path.string() + ": " + std::strerror(errno);
    return -1;
  }
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    error = path.string() + " is not a regular file";
    return -1;
  }
  // The umask may have narrowed nothing (000), or the file was made earlier with wider rights.
  if ((info.st_mode & 07777) != 0600 && ::fchmod(fd, 0600) != 0) {
    error = "cannot make " + path.string() + " private: " + std::strerror(errno);
    ::close(fd);
    return -1;
  }
  // Writes block as usual; only the open had to be non-blocking.
  ::fcntl(fd, F_SETFL, O_APPEND);
  return fd;
}

}  // namespace woffin
