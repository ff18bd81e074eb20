#include "platform/stores/FileSaveFileStore.h"

#include "platform/stores/StoreFile.h"

namespace woffin {

namespace {
constexpr const char* kStoreName = "save file";
}

FileSaveFileStore::FileSaveFileStore(std::filesystem::path file) : path_(std::move(file)) {
  const StoreFileContent content = OpenStoreFile(path_, kStoreName);
  if (!Assign(content.root)) KeepPartlyUnreadableFile(path_, kStoreName, content.text);
}

bool FileSaveFileStore::FileExists() const {
  std::error_code ec;
  return std::filesystem::is_regular_file(path_, ec);
}

bool FileSaveFileStore::Persist() {
  lastWriteSucceeded_ = WriteStoreFile(path_, kStoreName, ToText());
  return lastWriteSucceeded_;
}

}  // namespace woffin
