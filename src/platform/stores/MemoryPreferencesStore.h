#pragma once
// The preferences store in memory, for tests and runs that must leave no files.

#include <string>
#include <utility>
#include <vector>

#include "platform/stores/PreferencesStore.h"

namespace woffin {

class MemoryPreferencesStore final : public PreferencesStore {
 public:
  MemoryPreferencesStore() = default;
  // Starts from a stored form, as the file store would read it; entries of the wrong type are
  // dropped (see the unreadable list).
  explicit MemoryPreferencesStore(std::string_view storedText);

  // Every change so far.
  int changeCount() const { return changeCount_; }
  // Texts handed to KeepUnreadableText, with their keys ("" for the stored form as a whole).
  const std::vector<std::pair<std::string, std::string>>& unreadable() const { return unreadable_; }

  bool KeepUnreadableText(std::string_view key, std::string_view text) override;

 protected:
  void Persist() override { ++changeCount_; }

 private:
  int changeCount_ = 0;
  std::vector<std::pair<std::string, std::string>> unreadable_;
};

}  // namespace woffin
