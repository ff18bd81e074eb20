#include "platform/stores/MemorySaveFileStore.h"

#include "platform/log/Log.h"
#include "platform/stores/OrderedJson.h"

namespace woffin {

MemorySaveFileStore::MemorySaveFileStore(std::string_view storedText) : exists_(true) {
  const auto root = ParseOrderedJson(storedText);
  if (!Assign(root)) Log::Error("save file: the stored form held entries that cannot be read; they are left out");
}

}  // namespace woffin
