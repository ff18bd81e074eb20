/*
 * Replaces files through a temporary sibling and a rename, and keeps unusable content under a new
 * name. The writer and the cleanup of stale temporaries share one prefix helper, so both follow a
 * change to the naming. Moving a file aside renames the original, while keeping text aside writes
 * a fresh copy with the atomic writer; both take their target from the same search for a free
 * name.
 */
#include "platform/stores/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

#include "platform/clock/Clock.h"
#include "platform/clock/Iso8601.h"

namespace woffin {

namespace {

// Reads errno at the time of the call, so nothing that may change it should run between the
// failure and this.
std::string ErrnoText(std::string_view what, const std::filesystem::path& path) {
  return std::string(what) + " " + path.string() + ": " + std::strerror(errno);
}

std::string TemporaryPrefix(const std::filesystem::path& path) { return "." + path.filename().string() + ".tmp-"; }

bool WriteAll(int fd, std::string_view content) {
  while (!content.empty()) {
    // write may take only part of the content: if 4 of 10 bytes are written, the loop goes round
    // again for the other 6.
    const ssize_t written = ::write(fd, content.data(), content.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    content.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

// Flushes the folder entry of a rename to the disk; failure only weakens durability against a
// power loss, not the old-or-new guarantee, so it is not reported.
void SyncFolder(const std::filesystem::path& folder) {
  const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// Each byte outside the plain set becomes '_', so "a/b c" gives "a_b_c" and a label cannot add a
// folder to the path.
std::string SafeLabel(std::string_view label) {
  std::string safe;
  for (const char c : label) {
    const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
    safe += plain ? c : '_';
  }
  return safe;
}

}  // namespace

bool WriteFileAtomically(const std::filesystem::path& path, std::string_view content, std::string& error) {
  const std::filesystem::path folder = path.parent_path();
  // The temporary sits beside its target because rename cannot cross file systems.
  std::string pattern = (folder / (TemporaryPrefix(path) + "XXXXXX")).string();
  const int fd = ::mkostemp(pattern.data(), O_CLOEXEC);
  if (fd < 0) {
    error = ErrnoText("cannot create a temporary file for", path);
    return false;
  }
  bool ok = WriteAll(fd, content) && ::fsync(fd) == 0;
  // Saved because close may overwrite errno; a close error counts only when nothing failed
  // earlier, so the first cause is the one reported.
  int failure = errno;
  if (::close(fd) != 0 && ok) {
    ok = false;
    failure = errno;
  }
  if (!ok) {
    errno = failure;
    error = ErrnoText("cannot write", pattern);
    ::unlink(pattern.c_str());
    return false;
  }
  if (::rename(pattern.c_str(), path.c_str()) != 0) {
    error = ErrnoText("cannot replace", path);
    ::unlink(pattern.c_str());
    return false;
  }
  SyncFolder(folder);
  return true;
}

void RemoveStaleTemporaries(const std::filesystem::path& path) {
  const std::string prefix = TemporaryPrefix(path);
  std::error_code ec;
  const std::filesystem::path folder = path.parent_path().empty() ? "." : path.parent_path();
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
    const std::string name = entry.path().filename().string();
    // The 6 is the length of the part mkostemp fills in: for "a.json" the prefix ".a.json.tmp-"
    // has 12 characters, so only names of 18 match. A running writer's temporary matches too, so
    // no write to this path may be under way.
    if (name.size() == prefix.size() + 6 && name.compare(0, prefix.size(), prefix) == 0)
      std::filesystem::remove(entry.path(), ec);
  }
}

std::filesystem::path UnreadableCopyPath(const std::filesystem::path& path, std::string_view label) {
  std::string base = path.filename().string();
  if (!label.empty()) base += "." + SafeLabel(label);
  base += ".corrupt-" + ToFileStamp(DateTime::UtcNow());
  std::filesystem::path candidate = path.parent_path() / base;
  std::error_code ec;
  // A taken name is retried with "-2", then "-3" and so on; an error from exists reads as free and
  // ends the search.
  for (int counter = 2; std::filesystem::exists(candidate, ec); ++counter)
    candidate = path.parent_path() / (base + "-" + std::to_string(counter));
  return candidate;
}

std::optional<std::filesystem::path> MoveFileAside(const std::filesystem::path& path, std::string& error) {
  const std::filesystem::path target = UnreadableCopyPath(path);
  if (::rename(path.c_str(), target.c_str()) != 0) {
    error = ErrnoText("cannot move aside", path);
    return std::nullopt;
  }
  SyncFolder(path.parent_path());
  return target;
}

std::optional<std::filesystem::path> KeepTextAside(const std::filesystem::path& path, std::string_view label,
                                                   std::string_view text, std::string& error) {
  const std::filesystem::path target = UnreadableCopyPath(path, label);
  if (!WriteFileAtomically(target, text, error)) return std::nullopt;
  return target;
}

}  // namespace woffin
