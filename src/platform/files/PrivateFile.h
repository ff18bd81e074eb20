#pragma once
// Files of the data folder that only their owner may read (reports, the log): opened for
// appending, created with mode 0600 whatever the umask, and an existing file with wider rights
// is tightened to 0600 when it is opened. Only regular files are opened: a FIFO or a device in
// its place is refused instead of blocking the game or writing to hardware.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace woffin {

class PrivateFile {
 public:
  PrivateFile() = default;
  ~PrivateFile();
  PrivateFile(PrivateFile&& other) noexcept;
  PrivateFile& operator=(PrivateFile&& other) noexcept;
  PrivateFile(const PrivateFile&) = delete;
  PrivateFile& operator=(const PrivateFile&) = delete;

  // Opens `path` for appending; false, with `error` naming the file and the reason, when it
  // cannot (the object then stays closed).
  bool OpenForAppend(const std::filesystem::path& path, std::string& error);
  bool is_open() const { return fd_ >= 0; }
  void Close();

  // Appends all of `bytes` at the end of the file; false when the system refuses part of it.
  bool Append(std::string_view bytes);
  // Bytes in the file now (0 when closed).
  std::uintmax_t Size() const;

 private:
  int fd_ = -1;
};

// The permission bits that the owner alone holds.
inline constexpr unsigned kPrivateFileMode = 0600;

}  // namespace woffin
