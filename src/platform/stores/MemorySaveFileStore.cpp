/*
 * Fills an in-memory save store from a stored text; its save file counts as existing even when no
 * entry could be read.
 */
#include "platform/stores/MemorySaveFileStore.h"

#include "platform/log/Log.h"
#include "platform/json/JsonReader.h"
#include "platform/stores/StoreFile.h"

namespace woffin {

MemorySaveFileStore::MemorySaveFileStore(std::string_view storedText) : exists_(true) {
  const auto root = ReadJson(storedText, kStoreFileLimits).value;
  if (!Assign(root)) Log::Error("save file: the stored form held entries that cannot be read; they are left out");
}

}  // namespace woffin
