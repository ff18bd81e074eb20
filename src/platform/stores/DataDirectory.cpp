/*
 * Finds the folder for the stores and creates it. The choice goes from the override to
 * XDG_DATA_HOME to HOME, and the first usable one wins; the environment comes in as a function, so
 * a caller can supply its own values. Resolving does not create anything; that is left to
 * EnsureDataDirectory, which reports the error if the place turns out to be unusable.
 */
#include "platform/stores/DataDirectory.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace woffin {

namespace {

std::optional<std::string> HomeFromPasswordDatabase() {
  std::vector<char> buffer(16384);
  passwd entry{};
  passwd* found = nullptr;
  // getpwuid_r returns 0 with a null result when the user has no entry, so both must be checked.
  if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || found == nullptr ||
      found->pw_dir == nullptr)
    return std::nullopt;
  // The entry points into the local buffer, so the text is copied out before the buffer goes.
  return std::string(found->pw_dir);
}

// Unset, empty and relative values are all treated alike, which lets the caller go on to its next
// choice.
std::optional<std::filesystem::path> AbsoluteFrom(const EnvironmentReader& environment, const char* name) {
  const auto value = environment(name);
  if (!value || value->empty()) return std::nullopt;
  std::filesystem::path path(*value);
  if (!path.is_absolute()) return std::nullopt;
  return path;
}

}  // namespace

EnvironmentReader ProcessEnvironment() {
  return [](const char* name) -> std::optional<std::string> {
    if (const char* value = std::getenv(name)) return std::string(value);
    // Reached only when HOME is unset. A HOME set to an empty string is returned above and later
    // refused, without a look into the password database.
    if (std::strcmp(name, "HOME") == 0) return HomeFromPasswordDatabase();
    return std::nullopt;
  };
}

std::optional<std::filesystem::path> ResolveDataDirectory(const std::optional<std::filesystem::path>& override,
                                                          const EnvironmentReader& environment, std::string& error) {
  if (override) {
    if (override->empty()) {
      error = "the data directory given is empty";
      return std::nullopt;
    }
    std::error_code ec;
    auto absolute = std::filesystem::absolute(*override, ec);
    if (ec) {
      error = "cannot make the data directory " + override->string() + " absolute: " + ec.message();
      return std::nullopt;
    }
    // Folds `.` and `..` by text alone: `/a/../b` becomes `/b` without following links.
    return absolute.lexically_normal();
  }
  if (auto dataHome = AbsoluteFrom(environment, "XDG_DATA_HOME")) return *dataHome / "woffin";
  if (auto home = AbsoluteFrom(environment, "HOME")) return *home / ".local" / "share" / "woffin";
  error = "no data directory: neither XDG_DATA_HOME nor HOME is an absolute path; use --data-dir";
  return std::nullopt;
}

bool EnsureDataDirectory(const std::filesystem::path& directory, std::string& error) {
  std::filesystem::path partial;
  // Grows the path one part at a time: `/home/x` tries `/`, `/home`, then `/home/x`. Folders that
  // exist answer EEXIST and keep their mode.
  for (const auto& part : directory) {
    partial /= part;
    if (::mkdir(partial.c_str(), 0700) == 0) {
      // The umask may have taken bits away; the folder is the owner's alone either way.
      ::chmod(partial.c_str(), 0700);
      continue;
    }
    if (errno != EEXIST) {
      error = "cannot create " + partial.string() + ": " + std::strerror(errno);
      return false;
    }
  }
  struct stat info {};
  // EEXIST is also the answer for a plain file, so the end result is checked here. stat follows
  // links, so a link to a folder is accepted.
  if (::stat(directory.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) {
    error = directory.string() + " is not a directory";
    return false;
  }
  return true;
}

}  // namespace woffin
