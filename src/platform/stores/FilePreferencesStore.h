#pragma once
// The preferences store on a file (normally DIR/preferences.json). Every change hands a
// snapshot to the store writer, which saves it off the frame thread (StoreWriter.h).

#include <filesystem>

#include "platform/stores/PreferencesStore.h"
#include "platform/stores/StoreWriter.h"

namespace woffin {

inline constexpr const char* kPreferencesFileName = "preferences.json";

class FilePreferencesStore final : public PreferencesStore {
 public:
  // Reads the file; a missing file gives an empty store, an unreadable one is moved aside.
  explicit FilePreferencesStore(std::filesystem::path file);
  ~FilePreferencesStore() override;

  const std::filesystem::path& path() const { return writer_.path(); }
  // False when the last change could not be written (the error was logged); exact after Flush.
  bool lastWriteSucceeded() const { return writer_.lastWriteSucceeded(); }
  // False when unreadable text could not be kept aside: the file is left as it is and this
  // run's changes stay in memory.
  bool savesToDisk() const { return !writer_.keepsFileUntouched(); }

  // Writes the text beside the file as preferences.json.<key>.corrupt-<UTC stamp>, on the
  // disk before this returns.
  bool KeepUnreadableText(std::string_view key, std::string_view text) override;

  void Flush() override;

 protected:
  void Persist() override;

 private:
  StoreFileWriter writer_;
};

}  // namespace woffin
