#pragma once
// Small JSON files of the data folder that the game rewrites whole (the notification schedule,
// the remembered consent answer): replaced atomically (temp file, flush, rename: AtomicFile.h),
// readable by their owner only, and never written through what stands at the name without being
// a file of its own (a symbolic link, a FIFO), which is moved aside first (PrivateFile.h).

#include <filesystem>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace woffin {

// Writes `document` (indented) to `path`; false with `error` set when it cannot. A warning names
// anything that had to be moved aside.
bool WritePrivateJson(const std::filesystem::path& path, const nlohmann::ordered_json& document, std::string& error);

// The document at `path`, or nothing when there is none or it is not a JSON object of its own.
std::optional<nlohmann::ordered_json> ReadPrivateJson(const std::filesystem::path& path);

}  // namespace woffin
