/*
 * Loads a whole file into memory through one descriptor and, for JSON, parses the text. The open
 * comes first, then the type and size checks on that descriptor, then the read loop; the first
 * step to fail returns a status and a reason but no text. The JSON path puts the file's path
 * before that reason, or before the parser's line and column.
 */
#include "platform/json/TextFile.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace woffin {

namespace {

// Closes the descriptor on every return path; a copy would close the same number twice.
class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  ~FileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  int get() const { return fd_; }

 private:
  int fd_;
};

TextFile Refuse(TextFileStatus status, std::string why) {
  TextFile file;
  file.status = status;
  file.error = std::move(why);
  return file;
}

}  // namespace

TextFile ReadTextFile(const std::string& path, std::size_t maxBytes, LinkRule links) {
  // O_NONBLOCK: opening a FIFO with no writer would otherwise wait forever.
  const int noFollow = links == LinkRule::Refuse ? O_NOFOLLOW : 0;
  FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY | noFollow));
  if (fd.get() < 0) {
    // Saved at once, since building the strings below could change errno.
    const int error = errno;
    if (error == ENOENT) return Refuse(TextFileStatus::Missing, "does not exist");
    // When links are followed, ELOOP means too many links in the path, so it falls through to
    // Unreadable.
    if (error == ELOOP && noFollow != 0) return Refuse(TextFileStatus::NotRegular, "is a symbolic link: it is not a regular file");
    return Refuse(TextFileStatus::Unreadable, std::string("cannot be opened: ") + std::strerror(error));
  }
  struct stat info {};
  // Asks the open descriptor, not the path, so the file checked is the file read even if the path
  // is replaced meanwhile.
  if (::fstat(fd.get(), &info) != 0)
    return Refuse(TextFileStatus::Unreadable, std::string("cannot be examined: ") + std::strerror(errno));
  if (!S_ISREG(info.st_mode)) return Refuse(TextFileStatus::NotRegular, "is not a regular file");
  if (static_cast<unsigned long long>(info.st_size) > maxBytes)
    return Refuse(TextFileStatus::TooLarge, "is " + std::to_string(info.st_size) +
                                                " bytes, larger than the limit of " +
                                                std::to_string(maxBytes));
  TextFile file;
  // Only a hint: the loop reads until end of file, whatever size was reported.
  file.text.reserve(static_cast<std::size_t>(info.st_size));
  char buffer[1 << 16];
  for (;;) {
    const ssize_t got = ::read(fd.get(), buffer, sizeof buffer);
    if (got == 0) break;
    if (got < 0) {
      // A signal interrupted the read before any byte arrived: try again.
      if (errno == EINTR) continue;
      return Refuse(TextFileStatus::Unreadable, std::string("cannot be read: ") + std::strerror(errno));
    }
    file.text.append(buffer, static_cast<std::size_t>(got));
    // The file may grow while it is read.
    if (file.text.size() > maxBytes)
      return Refuse(TextFileStatus::TooLarge,
                    "is larger than the limit of " + std::to_string(maxBytes) + " bytes");
  }
  file.status = TextFileStatus::Ok;
  return file;
}

// For the bytes 'a', tab, 0x01 the result is 3, as the tab passes.
std::size_t FirstControlByteColumn(std::string_view line) {
  for (std::size_t i = 0; i < line.size(); ++i)
    if (IsControlByte(line[i])) return i + 1;
  return 0;
}

JsonFileResult ReadJsonFile(const std::string& path, const JsonLimits& limits) {
  JsonFileResult result;
  const TextFile file = ReadTextFile(path, limits.maxBytes);
  if (!file.ok()) {
    result.error = path + ": " + file.error;
    return result;
  }
  auto read = ReadJsonWithPositions(file.text, limits);
  if (!read.ok()) {
    result.error = path + ": " + read.error->Describe();
    return result;
  }
  // Moved whole: the positions keep pointing at the values.
  result.value = std::move(read.value);
  result.positions = std::move(read.positions);
  return result;
}

}  // namespace woffin
