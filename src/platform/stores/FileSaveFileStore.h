#pragma once
// The save-file store on a file (normally DIR/savefile.json), rewritten atomically on every
// change. The save file exists exactly when this file is on the disk.

#include <filesystem>

#include "platform/stores/SaveFileStore.h"

namespace woffin {

inline constexpr const char* kSaveFileName = "savefile.json";

class FileSaveFileStore final : public SaveFileStore {
 public:
  // Reads the file; a missing file gives an empty store, an unreadable one is moved aside (so
  // the save file no longer exists until the next change).
  explicit FileSaveFileStore(std::filesystem::path file);

  const std::filesystem::path& path() const { return path_; }
  bool lastWriteSucceeded() const { return lastWriteSucceeded_; }

  bool FileExists() const override;

 protected:
  bool Persist() override;

 private:
  std::filesystem::path path_;
  bool lastWriteSucceeded_ = true;
};

}  // namespace woffin
