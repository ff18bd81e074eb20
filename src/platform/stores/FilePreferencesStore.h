#pragma once
// The preferences store on a file (normally DIR/preferences.json), rewritten atomically on
// every change that alters its text.

#include <filesystem>

#include "platform/stores/PreferencesStore.h"
#include "platform/stores/StoreFile.h"

namespace woffin {

inline constexpr const char* kPreferencesFileName = "preferences.json";

class FilePreferencesStore final : public PreferencesStore {
 public:
  // Reads the file; a missing file gives an empty store, an unreadable one is moved aside.
  explicit FilePreferencesStore(std::filesystem::path file);

  const std::filesystem::path& path() const { return writer_.path(); }
  // False when the last change could not be written (the error was logged).
  bool lastWriteSucceeded() const { return writer_.lastWriteSucceeded(); }

  // Writes the text beside the file as preferences.json.<key>.corrupt-<UTC stamp>.
  void KeepUnreadableText(std::string_view key, std::string_view text) override;

 protected:
  void Persist() override;

 private:
  StoreFileWriter writer_;
};

}  // namespace woffin
