#pragma once
// The key-value preferences store: ints, floats and strings under string keys. A key holds one
// value of one type; setting it under another type replaces it. Every change is handed to the
// implementation at once (FilePreferencesStore writes its file, MemoryPreferencesStore keeps it).
//
// Stored form, one JSON object: {"ints": {key: int}, "floats": {key: number},
// "strings": {key: text}}, keys in the order they were first set.

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace woffin {

class PreferencesStore {
 public:
  PreferencesStore();
  virtual ~PreferencesStore() = default;
  PreferencesStore(const PreferencesStore&) = delete;
  PreferencesStore& operator=(const PreferencesStore&) = delete;

  bool HasKey(std::string_view key) const;
  // The value under `key`, or the default when the key is absent or holds another type.
  int GetInt(std::string_view key, int defaultValue = 0) const;
  float GetFloat(std::string_view key, float defaultValue = 0) const;
  std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;

  void SetInt(std::string_view key, int value);
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string_view value);
  void DeleteKey(std::string_view key);
  void DeleteAll();

  // The whole store in its stored form.
  std::string ToText() const;

  // Keeps text found under `key` that could not be read (a stored record that does not parse)
  // so that repairing the record does not throw away what the player had; logs where it went.
  virtual void KeepUnreadableText(std::string_view key, std::string_view text) = 0;

 protected:
  // Called after every change.
  virtual void Persist() = 0;
  // Takes the values of a stored form. Entries of the wrong type are dropped; returns false
  // when anything was dropped, true when everything was taken.
  bool Assign(const nlohmann::ordered_json& root);

 private:
  const nlohmann::ordered_json* Find(const char* section, std::string_view key) const;
  void Put(const char* section, std::string_view key, nlohmann::ordered_json value);

  nlohmann::ordered_json root_;
};

}  // namespace woffin
