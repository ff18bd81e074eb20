#include "platform/stores/FilePreferencesStore.h"

#include "platform/log/Log.h"
#include "platform/stores/AtomicFile.h"
#include "platform/stores/StoreFile.h"

namespace woffin {

namespace {
constexpr const char* kStoreName = "preferences store";
}

FilePreferencesStore::FilePreferencesStore(std::filesystem::path file) : writer_(std::move(file), kStoreName) {
  StoreFileContent content = OpenStoreFile(path(), kStoreName);
  if (!Assign(content.root)) KeepPartlyUnreadableFile(path(), kStoreName, content.text);
  if (content.stillOnDisk) writer_.SetTextOnDisk(std::move(content.text));
}

void FilePreferencesStore::Persist() { writer_.Write(ToText()); }

void FilePreferencesStore::KeepUnreadableText(std::string_view key, std::string_view text) {
  std::string error;
  const std::string what = "preferences store: \"" + std::string(key) + "\" cannot be read";
  if (const auto kept = KeepTextAside(path(), key, text, error))
    Log::Error(what + "; its text is kept as " + kept->string());
  else
    Log::Error(what + "; " + error);
}

}  // namespace woffin
