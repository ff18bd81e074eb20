/*
 * Keeps one process-wide pair of store pointers, created on first use and aimed at in-memory
 * stores. Use redirects the pointers, and the accessors and Flush follow them afresh on each call.
 * OpenFileStores only builds file-backed stores and hands them to its caller; they serve the
 * process once passed to Use.
 */
#include "platform/stores/Stores.h"

#include "platform/stores/DataDirectory.h"
#include "platform/stores/MemoryPreferencesStore.h"
#include "platform/stores/MemorySaveFileStore.h"

namespace woffin {

namespace {

struct CurrentStores {
  MemoryPreferencesStore memoryPreferences;
  MemorySaveFileStore memorySaveFile;
  // Points at a sibling member, so a copied CurrentStores would still refer to the original's
  // stores.
  PreferencesStore* preferences = &memoryPreferences;
  SaveFileStore* saveFile = &memorySaveFile;
};

CurrentStores& Current() {
  static CurrentStores stores;
  return stores;
}

}  // namespace

PreferencesStore& Stores::Preferences() { return *Current().preferences; }
SaveFileStore& Stores::SaveFile() { return *Current().saveFile; }

void Stores::Use(PreferencesStore* preferences, SaveFileStore* saveFile) {
  CurrentStores& current = Current();
  current.preferences = preferences != nullptr ? preferences : &current.memoryPreferences;
  current.saveFile = saveFile != nullptr ? saveFile : &current.memorySaveFile;
}

void Stores::Flush() {
  Current().preferences->Flush();
  Current().saveFile->Flush();
}

std::optional<FileStores> OpenFileStores(const std::filesystem::path& dataDirectory, std::string& error) {
  if (!EnsureDataDirectory(dataDirectory, error)) return std::nullopt;
  FileStores stores;
  // Taken before either store is constructed, so a folder that cannot be locked is never opened.
  stores.lock = DataFolderLock::Acquire(dataDirectory, error);
  if (!stores.lock) return std::nullopt;
  stores.preferences = std::make_unique<FilePreferencesStore>(dataDirectory / kPreferencesFileName);
  stores.saveFile = std::make_unique<FileSaveFileStore>(dataDirectory / kSaveFileName);
  return stores;
}

}  // namespace woffin
