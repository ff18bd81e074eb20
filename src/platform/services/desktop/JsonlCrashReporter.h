#pragma once
// Crash reports written to DATA_DIR/crash.jsonl, one JSON object per line, in the order made:
//   {"time": ISO text, "exception": type name, "message": what the exception says}
//   {"time": ISO text, "log": message}

#include <filesystem>

#include "platform/services/CrashReporter.h"
#include "platform/services/IsoTime.h"
#include "platform/services/desktop/JsonLinesFile.h"

namespace woffin {

class JsonlCrashReporter final : public CrashReporter {
 public:
  explicit JsonlCrashReporter(const std::filesystem::path& dataDir, WallClock clock = SystemWallClock());

  void RecordException(const std::exception& error) override;
  void Log(std::string_view message) override;

  const std::filesystem::path& path() const { return file_.path(); }

 private:
  JsonLinesFile file_;
  WallClock clock_;
};

}  // namespace woffin
