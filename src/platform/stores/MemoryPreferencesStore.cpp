#include "platform/stores/MemoryPreferencesStore.h"

#include "platform/log/Log.h"
#include "platform/stores/OrderedJson.h"

namespace woffin {

MemoryPreferencesStore::MemoryPreferencesStore(std::string_view storedText) {
  const auto root = ParseOrderedJson(storedText);
  if (!Assign(root)) KeepUnreadableText({}, storedText);
}

void MemoryPreferencesStore::KeepUnreadableText(std::string_view key, std::string_view text) {
  Log::Error("preferences store: \"" + std::string(key) + "\" cannot be read; its text is kept in memory");
  unreadable_.emplace_back(std::string(key), std::string(text));
}

}  // namespace woffin
