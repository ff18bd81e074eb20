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
  nlohmann::ordered_json root;     // an object; empty when the file was missing or moved aside
  std::string text;                // the file as read
  bool stillOnDisk = false;        // the file is in its place (read, not moved aside)
};

// Removes temporaries left by a killed writer, then reads and parses the file.
StoreFileContent OpenStoreFile(const std::filesystem::path& path, std::string_view storeName);

// For a file that parsed but held entries the store had to drop: keeps a copy of the whole
// text aside and logs it.
void KeepPartlyUnreadableFile(const std::filesystem::path& path, std::string_view storeName, std::string_view text);

// Writes a store's text atomically on every change, skipping a write that would leave the file
// as it already is (a record saved again unchanged costs no disk write). After a failed write
// (logged) the next one is always made.
class StoreFileWriter {
 public:
  StoreFileWriter(std::filesystem::path path, std::string storeName);

  // What the file held when the store opened it; nothing when there was no usable file.
  void SetTextOnDisk(std::optional<std::string> text) { onDisk_ = std::move(text); }
  bool Write(std::string text);

  const std::filesystem::path& path() const { return path_; }
  bool lastWriteSucceeded() const { return lastWriteSucceeded_; }

 private:
  std::filesystem::path path_;
  std::string storeName_;
  std::optional<std::string> onDisk_;
  bool lastWriteSucceeded_ = true;
};

}  // namespace woffin
