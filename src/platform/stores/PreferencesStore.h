#pragma once
// The key-value preferences store: ints, floats and strings under string keys. A key holds one
// value of one type; setting it under another type replaces it. Every change is handed to the
// implementation at once (FilePreferencesStore saves its file off the frame thread,
// MemoryPreferencesStore keeps it).
//
// Stored form, one JSON object: {"ints": {key: int}, "floats": {key: number},
// "strings": {key: text}}, keys in the order they were first set; members of other names are
// kept as they were read.
//
// Values are held as immutable shared pieces, so that a snapshot of the whole store (for a
// save made on another thread) copies pointers, not texts, and a change re-serialises nothing
// but the value it changed.

#include <array>
#include <functional>
#include <mutex>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/json/JsonReader.h"
#include "platform/stores/StoreWriter.h"

namespace woffin {

// One stored value, immutable once made. A value may be given as a producer of its text, made
// on first use by whichever thread needs it first (the store writer, or a read), so that a
// large record is serialised off the frame thread.
class StoredValue {
 public:
  explicit StoredValue(OrderedJson value) : json_(std::move(value)), made_(true) {}
  explicit StoredValue(std::function<std::string()> produceText) : produce_(std::move(produceText)) {}

  const OrderedJson& json() const;

 private:
  mutable std::once_flag once_;
  mutable OrderedJson json_;
  mutable std::function<std::string()> produce_;
  bool made_ = false;
};

using SharedJson = std::shared_ptr<const StoredValue>;

// The store's content at one moment; cheap to copy, safe to read from any thread.
struct PreferencesSnapshot {
  using Entries = std::vector<std::pair<std::string, SharedJson>>;
  std::array<Entries, 3> sections;  // ints, floats, strings
  Entries others;                   // unknown members of the stored form
  // The stored form.
  std::string ToText() const;
  // The stored form as a save, refused when the store could not read it back (StoreFile.h).
  StoreText ToStoreText() const;
};

class PreferencesStore {
 public:
  PreferencesStore() = default;
  virtual ~PreferencesStore() = default;
  PreferencesStore(const PreferencesStore&) = delete;
  PreferencesStore& operator=(const PreferencesStore&) = delete;

  bool HasKey(std::string_view key) const;
  // The value under `key`, or the default when the key is absent or holds another type.
  int GetInt(std::string_view key, int defaultValue = 0) const;
  float GetFloat(std::string_view key, float defaultValue = 0) const;
  std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
  // What is stored under `key` whatever its type, as text: a string as it is, an int or a
  // float in its JSON form. Nothing when the key is absent. For keeping a value aside that
  // should have been a string and is not.
  std::optional<std::string> StoredText(std::string_view key) const;
  // True when `key` holds a string.
  bool HoldsString(std::string_view key) const { return sections_[2].Find(key) != nullptr; }

  void SetInt(std::string_view key, int value);
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string_view value);
  // Sets a string whose text `produce` makes later, once, on the thread that first needs it (a
  // read, or the store writer's thread). `produce` must hold its own copy of what it needs.
  void SetStringLater(std::string_view key, std::function<std::string()> produce);
  void DeleteKey(std::string_view key);
  void DeleteAll();

  // The whole store in its stored form.
  std::string ToText() const { return Snapshot().ToText(); }
  PreferencesSnapshot Snapshot() const;

  // Keeps text found under `key` that could not be read (a stored record that does not parse)
  // so that repairing the record does not throw away what the player had; logs where it went.
  // False when it could not be kept: the store then leaves its file as it is (and says so).
  virtual bool KeepUnreadableText(std::string_view key, std::string_view text) = 0;

  // Waits until every change so far is saved (a file store); nothing for a memory store.
  virtual void Flush() {}

 protected:
  // Called after every change.
  virtual void Persist() = 0;
  // Takes the values of a stored form, in linear time. Entries of the wrong type are dropped;
  // returns false when anything was dropped, true when everything was taken.
  bool Assign(const OrderedJson& root);

 private:
  class Section {
   public:
    const SharedJson* Find(std::string_view key) const;
    // Replaces the value in place, or appends the key.
    void Put(std::string_view key, SharedJson value);
    bool Erase(std::string_view key);
    const PreferencesSnapshot::Entries& entries() const { return entries_; }

   private:
    PreferencesSnapshot::Entries entries_;
    std::unordered_map<std::string, std::size_t> index_;
  };

  const OrderedJson* Find(std::size_t section, std::string_view key) const;
  void Put(std::size_t section, std::string_view key, OrderedJson value);
  void PutValue(std::size_t section, std::string_view key, SharedJson value);

  std::array<Section, 3> sections_;
  PreferencesSnapshot::Entries others_;
};

}  // namespace woffin
