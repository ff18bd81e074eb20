/*
 * Appends exceptions and plain messages to the same crash.jsonl, each as one stamped JSON object;
 * an "exception" or "log" key tells the two apart.
 */
#include "platform/services/desktop/JsonlCrashReporter.h"

namespace woffin {

JsonlCrashReporter::JsonlCrashReporter(const std::filesystem::path& dataDir) : file_(dataDir / "crash.jsonl") {}

void JsonlCrashReporter::RecordException(const std::exception& error) {
  nlohmann::ordered_json line = JsonLinesFile::StampedLine();
  line["exception"] = ExceptionTypeName(error);
  line["message"] = error.what();
  file_.Append(line);
}

void JsonlCrashReporter::Log(std::string_view message) {
  nlohmann::ordered_json line = JsonLinesFile::StampedLine();
  line["log"] = message;
  file_.Append(line);
}

}  // namespace woffin
