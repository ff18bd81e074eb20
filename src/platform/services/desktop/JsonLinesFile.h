#pragma once
// Appends JSON documents, one per line, to a report file, flushing each line so that a report
// survives the process ending right after it. The folder is created when missing; the file is
// the owner's alone (mode 0600, tightened when an older one is wider). A file that cannot be
// written costs one warning in the log; later lines are dropped silently.

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/files/PrivateFile.h"

namespace woffin {

class JsonLinesFile {
 public:
  explicit JsonLinesFile(std::filesystem::path path);

  void Append(const nlohmann::ordered_json& line);
  const std::filesystem::path& path() const { return path_; }

 private:
  bool Open();

  std::filesystem::path path_;
  PrivateFile out_;
  bool failed_ = false;
};

}  // namespace woffin
