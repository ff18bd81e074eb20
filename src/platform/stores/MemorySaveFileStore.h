#pragma once
// The save-file store in memory, for tests and runs that must leave no files. Its save file
// "exists" once something was saved, or from the start when built from a stored form.

#include "platform/stores/SaveFileStore.h"

namespace woffin {

class MemorySaveFileStore final : public SaveFileStore {
 public:
  MemorySaveFileStore() = default;
  // Starts from a stored form, as if its save file had been found; unreadable entries are dropped.
  explicit MemorySaveFileStore(std::string_view storedText);

  bool FileExists() const override { return exists_; }
  int changeCount() const { return changeCount_; }

 protected:
  void Persist() override {
    exists_ = true;
    ++changeCount_;
  }

 private:
  bool exists_ = false;
  int changeCount_ = 0;
};

}  // namespace woffin
