/*
 * Loads preferences from a given text under the store file limits and lists unreadable texts in
 * memory.
 */
#include "platform/stores/MemoryPreferencesStore.h"

#include "platform/log/Log.h"
#include "platform/json/JsonReader.h"
#include "platform/stores/StoreFile.h"

namespace woffin {

MemoryPreferencesStore::MemoryPreferencesStore(std::string_view storedText) {
  const auto root = ReadJson(storedText, kStoreFileLimits).value;
  // One dropped entry is enough to keep the whole text; the accepted entries stay loaded.
  if (!Assign(root)) KeepUnreadableText({}, storedText);
}

bool MemoryPreferencesStore::KeepUnreadableText(std::string_view key, std::string_view text) {
  Log::Error("preferences store: \"" + std::string(key) + "\" cannot be read; its text is kept in memory");
  unreadable_.emplace_back(std::string(key), std::string(text));
  return true;
}

}  // namespace woffin
