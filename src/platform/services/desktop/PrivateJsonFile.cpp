/*
 * Saves a JSON document by clearing its path and then replacing the file atomically, and loads it
 * back with each failed check giving an empty result.
 */
#include "platform/services/desktop/PrivateJsonFile.h"

#include <system_error>

#include "platform/files/PrivateFile.h"
#include "platform/json/TextFile.h"
#include "platform/log/Log.h"
#include "platform/stores/AtomicFile.h"

namespace woffin {

namespace {
// The files are a few hundred bytes; anything far larger is not ours.
constexpr std::size_t kMaxBytes = 64 * 1024;
}  // namespace

bool WritePrivateJson(const std::filesystem::path& path, const nlohmann::ordered_json& document, std::string& error) {
  std::optional<MovedAside> moved;
  const bool clear = ClearForPrivateFile(path, moved, error);
  // Logged before the result is checked, so a move is reported even when the path could not be
  // cleared.
  if (moved) Log::Warning(moved->Warning());
  if (!clear) return false;
  return WriteFileAtomically(path, document.dump(2) + "\n", error);
}

std::optional<nlohmann::ordered_json> ReadPrivateJson(const std::filesystem::path& path) {
  std::error_code ec;
  // symlink_status does not follow links, so a link to a regular file is refused, as is a missing
  // path.
  if (!std::filesystem::is_regular_file(std::filesystem::symlink_status(path, ec))) return std::nullopt;
  const TextFile file = ReadTextFile(path.string(), kMaxBytes);
  if (!file.ok()) return std::nullopt;
  // The false makes bad syntax give a discarded value instead of throwing.
  nlohmann::ordered_json document = nlohmann::ordered_json::parse(file.text, nullptr, false);
  if (document.is_discarded() || !document.is_object()) return std::nullopt;
  return document;
}

}  // namespace woffin
