/*
 * Holds typed preferences in three ordered sections and turns them to and from one JSON object.
 * Setters wrap a value in a shared immutable piece, put it in its section and then call Persist,
 * where an implementation can take a Snapshot. Assign goes the other way, filling the sections
 * from parsed JSON without calling Persist. Text is built from the snapshot, so it can be made on
 * another thread while the store goes on changing.
 */
#include "platform/stores/PreferencesStore.h"

#include "platform/stores/StoreFile.h"

#include <limits>

namespace woffin {

namespace {

// These positions index kSectionNames, sections_ and the snapshot's sections alike, and
// HoldsString uses 2 directly, so the order must change everywhere together.
constexpr std::size_t kInts = 0;
constexpr std::size_t kFloats = 1;
constexpr std::size_t kStrings = 2;
constexpr const char* kSectionNames[] = {"ints", "floats", "strings"};

bool IsStoredInt(const OrderedJson& value) {
  // Unsigned comes first because is_number_integer is also true for unsigned values, and reading a
  // huge one as int64 could wrap into range. 2147483647 is accepted, 2147483648 is not.
  if (value.is_number_unsigned()) return value.get<std::uint64_t>() <= std::numeric_limits<int>::max();
  if (!value.is_number_integer()) return false;
  const auto number = value.get<std::int64_t>();
  return number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max();
}

bool IsStoredFloat(const OrderedJson& value) {
  if (!value.is_number()) return false;
  const double number = value.get<double>();
  // Whole numbers pass as well, so 3 is a valid float; 1e39 is refused because it lies beyond the
  // float range.
  return number >= -std::numeric_limits<float>::max() && number <= std::numeric_limits<float>::max();
}

bool Accepts(std::size_t section, const OrderedJson& value) {
  if (section == kInts) return IsStoredInt(value);
  if (section == kFloats) return IsStoredFloat(value);
  return value.is_string();
}

void AppendEntries(std::string& text, const PreferencesSnapshot::Entries& entries) {
  bool first = true;
  for (const auto& [key, value] : entries) {
    if (!first) text += ',';
    first = false;
    // Dumping the key as a JSON string adds the quotes and escapes any quote or backslash in it.
    text += OrderedJson(key).dump();
    text += ':';
    text += value->json().dump();
  }
}

}  // namespace

const OrderedJson& StoredValue::json() const {
  // made_ is set only in the constructor, so it can be read without a lock. Values with a producer
  // go through call_once, which makes concurrent callers wait for the one that runs it; if the
  // producer throws, the next call tries again.
  if (!made_) {
    std::call_once(once_, [this] {
      json_ = produce_();
      // Frees whatever the producer captured, since its text is now held in json_.
      produce_ = nullptr;
    });
  }
  return json_;
}

// Sections are written even when empty, so an empty store gives
// {"ints":{},"floats":{},"strings":{}}.
std::string PreferencesSnapshot::ToText() const {
  std::string text = "{";
  for (std::size_t section = 0; section < sections.size(); ++section) {
    if (section > 0) text += ',';
    text += '"';
    text += kSectionNames[section];
    text += "\":{";
    AppendEntries(text, sections[section]);
    text += '}';
  }
  if (!others.empty()) {
    text += ',';
    AppendEntries(text, others);
  }
  text += '}';
  return text;
}

StoreText PreferencesSnapshot::ToStoreText() const {
  // With three sections the count starts at 4. Section entries are checked with 2 and other
  // members with 1, matching how deep they sit below the root.
  std::size_t values = 1 + sections.size();  // the whole object and its sections
  for (const Entries& section : sections)
    for (const auto& [key, value] : section)
      if (auto why = RefusalOfStoredMember(key, value->json(), 2, values)) return {{}, *why};
  for (const auto& [key, value] : others)
    if (auto why = RefusalOfStoredMember(key, value->json(), 1, values)) return {{}, *why};
  return StoreTextOf(ToText());
}

// The pointer leads into entries_, so it holds only until the next Put or Erase on this section.
const SharedJson* PreferencesStore::Section::Find(std::string_view key) const {
  const auto found = index_.find(std::string(key));
  return found == index_.end() ? nullptr : &entries_[found->second].second;
}

void PreferencesStore::Section::Put(std::string_view key, SharedJson value) {
  // The size before appending is the new entry's position. For a known key emplace changes nothing
  // and returns the old position, so the entry keeps its place in the order.
  const auto [found, added] = index_.emplace(std::string(key), entries_.size());
  if (added)
    entries_.emplace_back(std::string(key), std::move(value));
  else
    entries_[found->second].second = std::move(value);
}

bool PreferencesStore::Section::Erase(std::string_view key) {
  const auto found = index_.find(std::string(key));
  if (found == index_.end()) return false;
  const std::size_t at = found->second;
  index_.erase(found);
  entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(at));
  // Entries behind the gap moved down by one, so their positions must follow: erasing b from a=0,
  // b=1, c=2 leaves c=1. This makes an erase linear in the section's size.
  for (auto& [name, position] : index_)
    if (position > at) --position;
  return true;
}

const OrderedJson* PreferencesStore::Find(std::size_t section, std::string_view key) const {
  const SharedJson* value = sections_[section].Find(key);
  return value != nullptr ? &(*value)->json() : nullptr;
}

void PreferencesStore::Put(std::size_t section, std::string_view key, OrderedJson value) {
  PutValue(section, key, std::make_shared<const StoredValue>(std::move(value)));
}

void PreferencesStore::PutValue(std::size_t section, std::string_view key, SharedJson value) {
  // Setting a key under a new type removes the old value, so "x" set as an int and then as a
  // string leaves "ints" and joins the end of "strings".
  for (std::size_t other = 0; other < sections_.size(); ++other)
    if (other != section) sections_[other].Erase(key);
  sections_[section].Put(key, std::move(value));
  Persist();
}

void PreferencesStore::SetStringLater(std::string_view key, std::function<std::string()> produce) {
  // The store and its snapshots share this one StoredValue, so a text produced for a save is
  // reused by later reads.
  PutValue(kStrings, key, std::make_shared<const StoredValue>(std::move(produce)));
}

bool PreferencesStore::HasKey(std::string_view key) const {
  for (const auto& section : sections_)
    if (section.Find(key) != nullptr) return true;
  return false;
}

int PreferencesStore::GetInt(std::string_view key, int defaultValue) const {
  const auto* value = Find(kInts, key);
  // The conversion cannot overflow: entries reach this section only through SetInt or after
  // IsStoredInt accepted them.
  return value != nullptr ? value->get<int>() : defaultValue;
}

float PreferencesStore::GetFloat(std::string_view key, float defaultValue) const {
  const auto* value = Find(kFloats, key);
  return value != nullptr ? value->get<float>() : defaultValue;
}

std::string PreferencesStore::GetString(std::string_view key, std::string_view defaultValue) const {
  const auto* value = Find(kStrings, key);
  return value != nullptr ? value->get<std::string>() : std::string(defaultValue);
}

std::optional<std::string> PreferencesStore::StoredText(std::string_view key) const {
  // Strings are returned directly because dump would add quotes and escapes; an int 5 comes back
  // as "5".
  if (const auto* text = Find(kStrings, key)) return text->get<std::string>();
  for (const std::size_t section : {kInts, kFloats})
    if (const auto* value = Find(section, key)) return value->dump();
  return std::nullopt;
}

void PreferencesStore::SetInt(std::string_view key, int value) { Put(kInts, key, value); }
void PreferencesStore::SetFloat(std::string_view key, float value) { Put(kFloats, key, value); }
void PreferencesStore::SetString(std::string_view key, std::string_view value) {
  Put(kStrings, key, std::string(value));
}

void PreferencesStore::DeleteKey(std::string_view key) {
  for (auto& section : sections_) section.Erase(key);
  Persist();
}

void PreferencesStore::DeleteAll() {
  sections_ = {};
  others_.clear();
  Persist();
}

PreferencesSnapshot PreferencesStore::Snapshot() const {
  PreferencesSnapshot snapshot;
  for (std::size_t section = 0; section < sections_.size(); ++section)
    snapshot.sections[section] = sections_[section].entries();
  snapshot.others = others_;
  return snapshot;
}

bool PreferencesStore::Assign(const OrderedJson& root) {
  // Cleared before the check, so a root that is not an object leaves an empty store.
  sections_ = {};
  others_.clear();
  if (!root.is_object()) return false;
  bool complete = true;
  for (const auto& [name, member] : root.get_ref<const OrderedJson::object_t&>()) {
    std::optional<std::size_t> section;
    for (std::size_t candidate = 0; candidate < sections_.size(); ++candidate)
      if (name == kSectionNames[candidate]) section = candidate;
    if (!section) {
      // A member this version does not know: kept as it is.
      others_.emplace_back(name, std::make_shared<const StoredValue>(member));
      continue;
    }
    if (!member.is_object()) {
      // Only this section is lost; the remaining members are still read.
      complete = false;
      continue;
    }
    for (const auto& [key, value] : member.get_ref<const OrderedJson::object_t&>()) {
      if (Accepts(*section, value))
        sections_[*section].Put(key, std::make_shared<const StoredValue>(value));
      else
        complete = false;
    }
  }
  return complete;
}

}  // namespace woffin
