#pragma once
// Reading a store's JSON file, and the rule for text that cannot be used: a file that cannot
// be read, is not a JSON object or is not a regular file (a FIFO or device is refused, never
// opened) is moved aside (UnreadableCopyPath, AtomicFile.h), an error is logged and the store
// starts empty. Nothing the player had is thrown away: when the text cannot be kept aside
// (disk full, a name too long), the store runs in memory and leaves the file as it is.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/json/JsonReader.h"
#include "platform/stores/StoreWriter.h"

namespace woffin {

// What a store file may hold. The stores read their files with these limits, and never write a
// text that they would refuse: such a save is refused with an error and the file keeps its
// previous text (StoreText). A stored string, a player record above all (the level table grows
// with the catalogue: about 80,000 levels fill 1 MiB), is at most maxStringBytes.
inline constexpr JsonLimits kStoreFileLimits{
    .maxBytes = std::size_t{64} << 20, .maxDepth = 64, .maxStringBytes = std::size_t{1} << 20, .maxValues = std::size_t{8} << 20};

// Why one member of a store's stored form, `key` and its value, would not read back; `depth`
// is the number of objects around the value, `values` counts the values so far (RefusalByLimits).
std::optional<std::string> RefusalOfStoredMember(std::string_view key, const OrderedJson& value, std::size_t depth,
                                                 std::size_t& values);
// A store's whole text as a save: refused when it is larger than kStoreFileLimits.maxBytes.
StoreText StoreTextOf(std::string text);

struct StoreFileContent {
  OrderedJson root = OrderedJson::object();  // empty when the file was missing or refused
  std::string text;                          // the file as read
  bool stillOnDisk = false;                  // the file is in its place and was read
  bool keepUntouched = false;                // unusable text stayed in place: never write it
};

// Removes temporaries left by a killed writer, then reads and parses the file.
StoreFileContent OpenStoreFile(const std::filesystem::path& path, std::string_view storeName);

// For a file that parsed but held entries the store had to drop: keeps a copy of the whole
// text aside and logs it. False when the copy could not be made (logged): the file must then
// be left as it is.
bool KeepPartlyUnreadableFile(const std::filesystem::path& path, std::string_view storeName, std::string_view text);

// The error line of a store that runs in memory because its file's text could not be kept.
void LogRunningInMemory(const std::filesystem::path& path, std::string_view storeName);

}  // namespace woffin
