#pragma once
// The save-file store on a file (normally DIR/savefile.json), rewritten atomically on every
// change that alters its text. The save file exists exactly when this file is on the disk.

#include <filesystem>

#include "platform/stores/SaveFileStore.h"
#include "platform/stores/StoreFile.h"

namespace woffin {

inline constexpr const char* kSaveFileName = "savefile.json";

class FileSaveFileStore final : public SaveFileStore {
 public:
  // Reads the file; a missing file gives an empty store, an unreadable one is moved aside (so
  // the save file no longer exists until the next change).
  explicit FileSaveFileStore(std::filesystem::path file);

  const std::filesystem::path& path() const { return writer_.path(); }
  bool lastWriteSucceeded() const { return writer_.lastWriteSucceeded(); }

  bool FileExists() const override;
  // Writes the store's present content when the file is not on the disk, so that a data folder
  // holds both store files from the first start on.
  void CreateIfMissing();

 protected:
  void Persist() override;

 private:
  StoreFileWriter writer_;
};

}  // namespace woffin
