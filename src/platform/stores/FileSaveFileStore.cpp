#include "platform/stores/FileSaveFileStore.h"

#include "platform/stores/StoreFile.h"

namespace woffin {

namespace {
constexpr const char* kStoreName = "save file";
}

FileSaveFileStore::FileSaveFileStore(std::filesystem::path file) : writer_(std::move(file), kStoreName) {
  StoreFileContent content = OpenStoreFile(path(), kStoreName);
  if (!Assign(content.root)) KeepPartlyUnreadableFile(path(), kStoreName, content.text);
  if (content.stillOnDisk) writer_.SetTextOnDisk(std::move(content.text));
}

bool FileSaveFileStore::FileExists() const {
  std::error_code ec;
  return std::filesystem::is_regular_file(path(), ec);
}

void FileSaveFileStore::CreateIfMissing() {
  if (FileExists()) return;
  writer_.SetTextOnDisk({});
  Persist();
}

void FileSaveFileStore::Persist() { writer_.Write(ToText()); }

}  // namespace woffin
