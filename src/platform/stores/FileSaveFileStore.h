#pragma once
// The save-file store on a file (normally DIR/savefile.json). Every change hands a snapshot to
// the store writer, which saves it off the frame thread (StoreWriter.h). The save file exists
// once it was found on the disk at open or something was saved since.

#include <filesystem>

#include "platform/stores/SaveFileStore.h"
#include "platform/stores/StoreWriter.h"

namespace woffin {

inline constexpr const char* kSaveFileName = "savefile.json";

class FileSaveFileStore final : public SaveFileStore {
 public:
  // Reads the file; a missing file gives an empty store, an unreadable one is moved aside (so
  // the save file no longer exists until the next change).
  explicit FileSaveFileStore(std::filesystem::path file);
  ~FileSaveFileStore() override;

  const std::filesystem::path& path() const { return writer_.path(); }
  bool lastWriteSucceeded() const { return writer_.lastWriteSucceeded(); }
  bool savesToDisk() const { return !writer_.keepsFileUntouched(); }
  bool FileExists() const override { return exists_; }
  // Saves the store's present content when the file is not on the disk, so that a data folder
  // holds both store files from the first start on.
  void CreateIfMissing();

  void Flush() override;

 protected:
  void Persist() override;

 private:
  StoreFileWriter writer_;
  bool exists_ = false;
};

}  // namespace woffin
