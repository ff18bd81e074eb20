#pragma once
// The preferences store on a file (normally DIR/preferences.json), rewritten atomically on
// every change.

#include <filesystem>

#include "platform/stores/PreferencesStore.h"

namespace woffin {

inline constexpr const char* kPreferencesFileName = "preferences.json";

class FilePreferencesStore final : public PreferencesStore {
 public:
  // Reads the file; a missing file gives an empty store, an unreadable one is moved aside.
  explicit FilePreferencesStore(std::filesystem::path file);

  const std::filesystem::path& path() const { return path_; }
  // False when the last change could not be written (the error was logged).
  bool lastWriteSucceeded() const { return lastWriteSucceeded_; }

  // Writes the text beside the file as preferences.json.<key>.corrupt-<UTC stamp>.
  void KeepUnreadableText(std::string_view key, std::string_view text) override;

 protected:
  bool Persist() override;

 private:
  std::filesystem::path path_;
  bool lastWriteSucceeded_ = true;
};

}  // namespace woffin
