#include "platform/services/desktop/JsonLinesFile.h"

#include <optional>
#include <system_error>

#include "platform/clock/Iso8601.h"
#include "platform/log/Log.h"

namespace woffin {

JsonLinesFile::JsonLinesFile(std::filesystem::path path) : path_(std::move(path)) {}

nlohmann::ordered_json JsonLinesFile::StampedLine() {
  nlohmann::ordered_json line;
  line["time"] = ToIso8601(DateTime::UtcNow(), IsoFraction::Milliseconds);
  return line;
}

bool JsonLinesFile::Open() {
  if (out_.is_open()) return true;
  if (failed_) return false;
  std::error_code error;
  if (path_.has_parent_path()) std::filesystem::create_directories(path_.parent_path(), error);
  std::string reason;
  std::optional<MovedAside> moved;
  const bool opened = out_.OpenForAppend(path_, reason, moved);
  if (moved) Log::Warning(moved->Warning());
  if (!opened) {
    failed_ = true;
    Log::Warning("cannot write " + reason + (error ? " (" + error.message() + ")" : std::string()));
    return false;
  }
  return true;
}

void JsonLinesFile::Append(const nlohmann::ordered_json& line) {
  if (!Open()) return;
  // Invalid UTF-8 in a name or value is replaced rather than thrown: reporting never fails the game.
  // One write per line: the line is on its way to the disk before Append returns, and it begins
  // on a line of its own even after a line that a full disk cut short.
  out_.AppendLine(line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace));
}

}  // namespace woffin
