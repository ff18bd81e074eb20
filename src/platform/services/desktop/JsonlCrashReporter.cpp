/*
 * Writes exceptions and plain messages as time-stamped lines to one shared JsonLinesFile, so their
 * relative order is kept.
 */
#include "platform/services/desktop/JsonlCrashReporter.h"

namespace woffin {

JsonlCrashReporter::JsonlCrashReporter(const std::filesystem::path& dataDir, WallClock clock)
    : file_(dataDir / "crash.jsonl"), clock_(std::move(clock)) {}

void JsonlCrashReporter::RecordException(const std::exception& error) {
  nlohmann::ordered_json line;
  line["time"] = FormatIsoUtc(clock_());
  line["exception"] = ExceptionTypeName(error);
  line["message"] = error.what();
  file_.Append(line);
}

// The "log" key, in place of "exception" and "message", tells a reader which kind of line this is.
void JsonlCrashReporter::Log(std::string_view message) {
  nlohmann::ordered_json line;
  line["time"] = FormatIsoUtc(clock_());
  line["log"] = message;
  file_.Append(line);
}

}  // namespace woffin
