#pragma once
// Reading and writing a store's JSON file, and the rule for text that cannot be used: a file
// that is not a JSON object is moved aside (UnreadableCopyPath, AtomicFile.h), an error is
// logged, and the store starts empty; nothing the player had is thrown away.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace woffin {

struct StoreFileContent {
  nlohmann::ordered_json root;  // an object; empty when the file was missing or moved aside
  std::string text;             // the file as read
};

// Removes temporaries left by a killed writer, then reads and parses the file.
StoreFileContent OpenStoreFile(const std::filesystem::path& path, std::string_view storeName);

// For a file that parsed but held entries the store had to drop: keeps a copy of the whole
// text aside and logs it.
void KeepPartlyUnreadableFile(const std::filesystem::path& path, std::string_view storeName, std::string_view text);

// Writes the store's text atomically; logs and returns false on failure.
bool WriteStoreFile(const std::filesystem::path& path, std::string_view storeName, std::string_view text);

}  // namespace woffin
