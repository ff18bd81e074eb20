#pragma once
// Appends JSON documents, one per line, to a report file, flushing each line so that a report
// survives the process ending right after it. The folder is created when missing; the file is
// the owner's alone (mode 0600, tightened when an older one is wider), and whatever stands at its
// name without being a regular file of its own (a symbolic link, a FIFO) is moved aside with a
// warning, never followed (PrivateFile.h). A file that cannot be written costs one warning in the
// log; later lines are dropped silently.

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/files/PrivateFile.h"

namespace woffin {

class JsonLinesFile {
 public:
  explicit JsonLinesFile(std::filesystem::path path);

  // A new line whose first member is "time": the present (DateTime::UtcNow) in UTC to the
  // millisecond, "2026-03-01T09:30:00.250Z".
  static nlohmann::ordered_json StampedLine();

  void Append(const nlohmann::ordered_json& line);
  const std::filesystem::path& path() const { return path_; }

 private:
  bool Open();

  std::filesystem::path path_;
  PrivateFile out_;
  bool failed_ = false;
};

}  // namespace woffin
