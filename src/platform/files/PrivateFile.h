#pragma once
// Files of the data folder that only their owner may read (reports, the log): opened for
// appending, created with mode 0600 whatever the umask, and an existing file with wider rights
// is tightened to 0600 (on the open descriptor, never through the name) when it is opened.
//
// Nothing at such a name is ever followed out of the folder. What stands there and is not a
// regular file of its own — a symbolic link, a FIFO, a device, a socket, a folder, or a file
// with a second hard link elsewhere — is moved aside, untouched, to a free name beside it
// (`NAME.moved-aside`, then `NAME.moved-aside-2`, ...), and a new file is begun in its place:
// the thing and whatever it points to keep their contents and mode, and the game's lines are
// still written. The caller logs the warning that says so.
//
// Lines stay whole for a reader: a file whose last line was cut (a full disk, a killed writer)
// gets its next line on a line of its own.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace woffin {

// Something that was moved out of a name the game writes.
struct MovedAside {
  std::filesystem::path from;
  std::filesystem::path to;
  std::string what;  // "a symbolic link", "a FIFO", ...

  // "PATH is a symbolic link, not a file of its own: moved aside untouched to PATH2, and a new
  // file is begun in its place".
  std::string Warning() const;
};

// Leaves `path` either free or holding a regular file with no other hard link. Returns false,
// with `error` naming the file and the reason, when something else stands there and cannot be
// moved aside; `moved` tells what was moved, when anything was.
bool ClearForPrivateFile(const std::filesystem::path& path, std::optional<MovedAside>& moved, std::string& error);

class PrivateFile {
 public:
  PrivateFile() = default;
  ~PrivateFile();
  PrivateFile(PrivateFile&& other) noexcept;
  PrivateFile& operator=(PrivateFile&& other) noexcept;
  PrivateFile(const PrivateFile&) = delete;
  PrivateFile& operator=(const PrivateFile&) = delete;

  // Opens `path` for appending (after ClearForPrivateFile); false, with `error` naming the file
  // and the reason, when it cannot (the object then stays closed). `moved` tells what had to be
  // moved aside first, even when the open then failed.
  bool OpenForAppend(const std::filesystem::path& path, std::string& error, std::optional<MovedAside>& moved);
  bool is_open() const { return fd_ >= 0; }
  void Close();

  // Appends all of `bytes` at the end of the file; false when the system refuses part of it.
  bool Append(std::string_view bytes);
  // Appends `line` and its newline in one write, beginning a new line first when the file ends
  // in the middle of one (cut by an earlier failed write or by an earlier run).
  bool AppendLine(std::string_view line);
  // Bytes in the file now (0 when closed).
  std::uintmax_t Size() const;

 private:
  // Reads whether the file's last byte ends a line (an empty file does).
  void ReadLineEnd();

  int fd_ = -1;
  bool midLine_ = false;
};

// The permission bits that the owner alone holds.
inline constexpr unsigned kPrivateFileMode = 0600;

}  // namespace woffin
