#include "platform/stores/FilePreferencesStore.h"

#include "platform/log/Log.h"
#include "platform/stores/AtomicFile.h"
#include "platform/stores/StoreFile.h"

namespace woffin {

namespace {
constexpr const char* kStoreName = "preferences store";
}

FilePreferencesStore::FilePreferencesStore(std::filesystem::path file) : path_(std::move(file)) {
  const StoreFileContent content = OpenStoreFile(path_, kStoreName);
  if (!Assign(content.root)) KeepPartlyUnreadableFile(path_, kStoreName, content.text);
}

bool FilePreferencesStore::Persist() {
  lastWriteSucceeded_ = WriteStoreFile(path_, kStoreName, ToText());
  return lastWriteSucceeded_;
}

void FilePreferencesStore::KeepUnreadableText(std::string_view key, std::string_view text) {
  std::string error;
  const std::string what = "preferences store: \"" + std::string(key) + "\" cannot be read";
  if (const auto kept = KeepTextAside(path_, key, text, error))
    Log::Error(what + "; its text is kept as " + kept->string());
  else
    Log::Error(what + "; " + error);
}

}  // namespace woffin
