#pragma once
// The save-file store: typed values under string keys in one save file, read with a default for
// an absent key. "The save file exists" says whether anything was ever saved there (for the file
// store: whether its file is on the disk). Every change is handed to the implementation at once.
//
// Stored form, one JSON object: {key: {"type": T, "value": V}} with T one of "int", "long",
// "bool", "float", "string", "datetime" (V in ISO 8601 text), keys in the order first saved.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include <nlohmann/json.hpp>

#include "platform/clock/DateTime.h"

namespace woffin {

// The order of the alternatives is the order of the type names above.
using SaveValue = std::variant<int, std::int64_t, bool, float, std::string, DateTime>;

class SaveFileStore {
 public:
  SaveFileStore() = default;
  virtual ~SaveFileStore() = default;
  SaveFileStore(const SaveFileStore&) = delete;
  SaveFileStore& operator=(const SaveFileStore&) = delete;

  virtual bool FileExists() const = 0;

  bool KeyExists(std::string_view key) const;
  std::optional<SaveValue> Find(std::string_view key) const;

  // The value under `key`, or the default when the key is absent or holds another type; int and
  // long values are read as each other when the value fits.
  int LoadInt(std::string_view key, int defaultValue = 0) const;
  std::int64_t LoadLong(std::string_view key, std::int64_t defaultValue = 0) const;
  bool LoadBool(std::string_view key, bool defaultValue = false) const;
  float LoadFloat(std::string_view key, float defaultValue = 0) const;
  std::string LoadString(std::string_view key, std::string_view defaultValue = {}) const;
  DateTime LoadDateTime(std::string_view key, DateTime defaultValue = DateTime()) const;

  void Save(std::string_view key, const SaveValue& value);
  void SaveInt(std::string_view key, int value) { Save(key, SaveValue(std::in_place_index<0>, value)); }
  void SaveLong(std::string_view key, std::int64_t value) { Save(key, SaveValue(std::in_place_index<1>, value)); }
  void SaveBool(std::string_view key, bool value) { Save(key, SaveValue(std::in_place_index<2>, value)); }
  void SaveFloat(std::string_view key, float value) { Save(key, SaveValue(std::in_place_index<3>, value)); }
  void SaveString(std::string_view key, std::string_view value) {
    Save(key, SaveValue(std::in_place_index<4>, std::string(value)));
  }
  void SaveDateTime(std::string_view key, DateTime value) { Save(key, SaveValue(std::in_place_index<5>, value)); }
  void DeleteKey(std::string_view key);

  // The whole store in its stored form.
  std::string ToText() const;
  // A copy of the stored form, for a save made on another thread.
  nlohmann::ordered_json Snapshot() const { return root_; }

  // Waits until every change so far is saved (a file store); nothing for a memory store.
  virtual void Flush() {}

 protected:
  virtual void Persist() = 0;
  // Takes the entries of a stored form; entries that are not {"type", "value"} of a known type
  // are dropped. Returns false when anything was dropped.
  bool Assign(const nlohmann::ordered_json& root);

 private:
  nlohmann::ordered_json root_ = nlohmann::ordered_json::object();
};

}  // namespace woffin
