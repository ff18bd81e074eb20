/*
 * Keeps the save-file entries in step with one file on disk: read at construction, submitted as a
 * snapshot on each change, flushed at destruction.
 */
#include "platform/stores/FileSaveFileStore.h"

#include "platform/stores/StoreFile.h"

namespace woffin {

namespace {
constexpr const char* kSaveFileStoreName = "save file";
}

FileSaveFileStore::FileSaveFileStore(std::filesystem::path file) : writer_(std::move(file), kSaveFileStoreName) {
  StoreFileContent content = OpenStoreFile(path(), kSaveFileStoreName);
  if (content.keepUntouched) writer_.KeepFileUntouched();
  if (!Assign(content.root) && !KeepPartlyUnreadableFile(path(), kSaveFileStoreName, content.text))
    writer_.KeepFileUntouched();
  // A file that must stay untouched counts as existing too, so CreateIfMissing submits nothing for
  // it.
  exists_ = content.stillOnDisk || content.keepUntouched;
  if (content.stillOnDisk) writer_.SetTextOnDisk(std::move(content.text));
}

FileSaveFileStore::~FileSaveFileStore() { Flush(); }

void FileSaveFileStore::CreateIfMissing() {
  if (exists_) return;
  Persist();
}

void FileSaveFileStore::Persist() {
  // Set when the save is submitted, not once it is written.
  exists_ = true;
  writer_.Submit([snapshot = Snapshot()]() -> StoreText {
    std::size_t values = 1;  // the whole object
    // The first refused entry ends the save with its reason and no text.
    for (const auto& [key, entry] : snapshot.get_ref<const OrderedJson::object_t&>())
      if (auto why = RefusalOfStoredMember(key, entry, 1, values)) return {{}, *why};
    return StoreTextOf(snapshot.dump());
  });
}

void FileSaveFileStore::Flush() { StoreFileWriter::FlushAll(); }

}  // namespace woffin
