#pragma once
// Crash reports written to DATA_DIR/crash.jsonl, one JSON object per line, in the order made:
//   {"time": ISO text, "exception": type name, "message": what the exception says}
//   {"time": ISO text, "log": message}
// The time is the current clock's, in UTC to the millisecond (JsonLinesFile::StampedLine).

#include <filesystem>

#include "platform/services/CrashReporter.h"
#include "platform/services/desktop/JsonLinesFile.h"

namespace woffin {

class JsonlCrashReporter final : public CrashReporter {
 public:
  explicit JsonlCrashReporter(const std::filesystem::path& dataDir);

  void RecordException(const std::exception& error) override;
  void Log(std::string_view message) override;

  const std::filesystem::path& path() const { return file_.path(); }

 private:
  JsonLinesFile file_;
};

}  // namespace woffin
