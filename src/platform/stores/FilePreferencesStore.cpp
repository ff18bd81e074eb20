/*
 * Ties the key-value preferences to one file: the constructor fills the store from disk, each
 * change submits a snapshot to the writer, and destruction flushes.
 */
#include "platform/stores/FilePreferencesStore.h"

#include "platform/log/Log.h"
#include "platform/stores/AtomicFile.h"
#include "platform/stores/StoreFile.h"

namespace woffin {

namespace {
constexpr const char* kPreferencesStoreName = "preferences store";
}

FilePreferencesStore::FilePreferencesStore(std::filesystem::path file) : writer_(std::move(file), kPreferencesStoreName) {
  StoreFileContent content = OpenStoreFile(path(), kPreferencesStoreName);
  if (content.keepUntouched) writer_.KeepFileUntouched();
  // Entries that could be read stay in use; if the original text cannot be kept aside, the file is
  // left alone rather than overwritten without the dropped entries.
  if (!Assign(content.root) && !KeepPartlyUnreadableFile(path(), kPreferencesStoreName, content.text))
    writer_.KeepFileUntouched();
  if (content.stillOnDisk) writer_.SetTextOnDisk(std::move(content.text));
}

FilePreferencesStore::~FilePreferencesStore() { Flush(); }

void FilePreferencesStore::Persist() {
  writer_.Submit([snapshot = Snapshot()] { return snapshot.ToStoreText(); });
}

void FilePreferencesStore::Flush() { StoreFileWriter::FlushAll(); }

bool FilePreferencesStore::KeepUnreadableText(std::string_view key, std::string_view text) {
  std::string error;
  const std::string what = "preferences store: \"" + std::string(key) + "\" cannot be read";
  if (const auto kept = KeepTextAside(path(), key, text, error)) {
    Log::Error(what + "; its text is kept as " + kept->string());
    return true;
  }
  Log::Error(what + "; " + error);
  // Asked before KeepFileUntouched, which turns savesToDisk false, so a second failure does not
  // log the in-memory notice again.
  if (savesToDisk()) LogRunningInMemory(path(), kPreferencesStoreName);
  writer_.KeepFileUntouched();
  return false;
}

}  // namespace woffin
