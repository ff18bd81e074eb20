/*
 * Reads a store's JSON file under one set of limits and applies the same limits to what is about
 * to be saved. Opening ends in one of three states: parsed content, an empty store whose old file
 * went aside, or an empty store that must not touch its file. The two ways of keeping text aside,
 * moving the file and copying its text, share one fallback: log that the run stays in memory and
 * report false.
 */
#include "platform/stores/StoreFile.h"

#include "platform/json/TextFile.h"
#include "platform/log/Log.h"
#include "platform/stores/AtomicFile.h"

namespace woffin {

namespace {

// True when the file went aside.
bool MoveAside(const std::filesystem::path& path, std::string_view storeName, std::string_view reason) {
  std::string error;
  const std::string what = std::string(storeName) + " " + path.string() + " " + std::string(reason);
  if (const auto kept = MoveFileAside(path, error)) {
    Log::Error(what + "; kept as " + kept->string() + ", starting empty");
    return true;
  }
  Log::Error(what + "; " + error);
  LogRunningInMemory(path, storeName);
  return false;
}

}  // namespace

std::optional<std::string> RefusalOfStoredMember(std::string_view key, const OrderedJson& value, std::size_t depth,
                                                 std::size_t& values) {
  auto why = RefusalOfString(key, kStoreFileLimits);
  if (!why) why = RefusalByLimits(value, kStoreFileLimits, depth, values);
  if (!why) return std::nullopt;
  // A key is a name the game chose: short, but shown cut should it not be.
  constexpr std::size_t kShownKey = 64;
  // The cut counts bytes: a key of 70 is shown as its first 64 and "...", one of exactly 64 in
  // full.
  const std::string shown = key.size() > kShownKey ? std::string(key.substr(0, kShownKey)) + "..." : std::string(key);
  return "\"" + shown + "\": " + *why;
}

StoreText StoreTextOf(std::string text) {
  // A text of exactly 67108864 bytes still passes; one byte more gives a refusal and an empty
  // text.
  if (text.size() <= kStoreFileLimits.maxBytes) return {std::move(text), {}};
  return {{}, "its text of " + std::to_string(text.size()) + " bytes is larger than the limit of " +
                  std::to_string(kStoreFileLimits.maxBytes)};
}

void LogRunningInMemory(const std::filesystem::path& path, std::string_view storeName) {
  Log::Error(std::string(storeName) + ": its text cannot be kept aside, so " + path.string() +
             " is left as it is and this run keeps its changes in memory only (they will not be saved)");
}

StoreFileContent OpenStoreFile(const std::filesystem::path& path, std::string_view storeName) {
  RemoveStaleTemporaries(path);
  StoreFileContent content;
  TextFile file = ReadTextFile(path.string(), kStoreFileLimits.maxBytes, LinkRule::Refuse);
  switch (file.status) {
    // The defaults leave keepUntouched false, so a later save may create the file.
    case TextFileStatus::Missing: return content;
    case TextFileStatus::Ok: break;
    default:
      content.keepUntouched = !MoveAside(path, storeName, file.error);
      return content;
  }
  // Set before parsing, so text that fails to parse is still returned, with an empty root and
  // stillOnDisk false.
  content.text = std::move(file.text);
  auto read = ReadJson(content.text, kStoreFileLimits);
  if (!read.ok() || !read.value.is_object()) {
    // The error is read only when parsing failed; valid JSON such as an array has none.
    const std::string why = read.ok() ? "is not a JSON object" : "is not a JSON object (" + read.error->Describe() + ")";
    content.keepUntouched = !MoveAside(path, storeName, why);
    return content;
  }
  content.root = std::move(read.value);
  content.stillOnDisk = true;
  return content;
}

bool KeepPartlyUnreadableFile(const std::filesystem::path& path, std::string_view storeName, std::string_view text) {
  std::string error;
  const std::string what = std::string(storeName) + " " + path.string() + " held entries that cannot be read";
  if (const auto kept = KeepTextAside(path, {}, text, error)) {
    Log::Error(what + "; they are left out, the file as it was is kept as " + kept->string());
    return true;
  }
  Log::Error(what + "; " + error);
  LogRunningInMemory(path, storeName);
  return false;
}

}  // namespace woffin
