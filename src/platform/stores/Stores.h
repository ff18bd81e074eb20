#pragma once
// The two stores the running game uses, reachable process-wide for the features that keep their
// own keys. Until file stores are opened (OpenFileStores) both are in memory.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "platform/stores/DataFolderLock.h"
#include "platform/stores/FilePreferencesStore.h"
#include "platform/stores/FileSaveFileStore.h"

namespace woffin {

class Stores {
 public:
  static PreferencesStore& Preferences();
  static SaveFileStore& SaveFile();
  // Puts stores in place (nullptr: back to the process's in-memory one). They must outlive their use.
  static void Use(PreferencesStore* preferences, SaveFileStore* saveFile);
  // Waits until every change of both stores is saved.
  static void Flush();
};

struct FileStores {
  std::shared_ptr<DataFolderLock> lock;  // held while the stores are open
  std::unique_ptr<FilePreferencesStore> preferences;
  std::unique_ptr<FileSaveFileStore> saveFile;
};

// Creates the data directory when missing (mode 0700), takes its lock (one game per folder)
// and opens DIR/preferences.json and DIR/savefile.json. Nothing, with `error` set, when the
// folder cannot be made or another game holds it.
std::optional<FileStores> OpenFileStores(const std::filesystem::path& dataDirectory, std::string& error);

}  // namespace woffin
