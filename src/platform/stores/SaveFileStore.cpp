/*
 * Keeps save values as a JSON object of {"type", "value"} entries, each tagged with the name of
 * its SaveValue alternative. Save encodes a value into root_ and then calls Persist; the Load
 * methods decode the entry on each call and fall back to the default when the key is missing or
 * the type does not fit. Assign fills root_ from parsed JSON, using the same decoder to decide
 * which entries to take, and does not call Persist.
 */
#include "platform/stores/SaveFileStore.h"

#include <limits>
#include <unordered_map>

#include "platform/clock/Iso8601.h"
#include "platform/log/Log.h"

namespace woffin {

namespace {

// Names stand in the order of the SaveValue alternatives, because Encode picks them by index and
// Decode builds by the same numbers. The assertion below compares only the counts, so a swapped
// order would still compile.
constexpr const char* kTypeNames[] = {"int", "long", "bool", "float", "string", "datetime"};
static_assert(std::size(kTypeNames) == std::variant_size_v<SaveValue>);

bool FitsInt(std::int64_t value) {
  return value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max();
}

std::optional<std::int64_t> AsInt64(const nlohmann::ordered_json& value) {
  if (value.is_number_unsigned()) {
    const auto number = value.get<std::uint64_t>();
    // Above the int64 maximum the cast would not keep the value, so 9223372036854775808 is refused
    // rather than turned negative.
    if (number > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) return std::nullopt;
    return static_cast<std::int64_t>(number);
  }
  if (value.is_number_integer()) return value.get<std::int64_t>();
  return std::nullopt;
}

// Reads one stored {"type", "value"} entry.
std::optional<SaveValue> Decode(const nlohmann::ordered_json& entry) {
  // Every mismatch ends in nullopt: a missing member, an unknown type name, or a value whose JSON
  // kind or range does not suit the named type.
  if (!entry.is_object()) return std::nullopt;
  const auto type = entry.find("type");
  const auto value = entry.find("value");
  if (type == entry.end() || value == entry.end() || !type->is_string()) return std::nullopt;
  const auto& name = type->get_ref<const std::string&>();
  if (name == "int" || name == "long") {
    const auto number = AsInt64(*value);
    if (!number) return std::nullopt;
    // The alternative is named by index so that the stored type name, not the C++ type of the
    // argument, decides which one is held.
    if (name == "long") return SaveValue(std::in_place_index<1>, *number);
    if (!FitsInt(*number)) return std::nullopt;
    return SaveValue(std::in_place_index<0>, static_cast<int>(*number));
  }
  if (name == "bool" && value->is_boolean()) return SaveValue(std::in_place_index<2>, value->get<bool>());
  if (name == "float" && value->is_number()) {
    const double number = value->get<double>();
    // Written as a negated range test so that a NaN, which fails both comparisons, is refused too.
    if (!(number >= -std::numeric_limits<float>::max() && number <= std::numeric_limits<float>::max()))
      return std::nullopt;
    return SaveValue(std::in_place_index<3>, static_cast<float>(number));
  }
  if (name == "string" && value->is_string()) return SaveValue(std::in_place_index<4>, value->get<std::string>());
  if (name == "datetime" && value->is_string()) {
    if (auto parsed = ParseIso8601(value->get_ref<const std::string&>()))
      return SaveValue(std::in_place_index<5>, *parsed);
  }
  return std::nullopt;
}

// An int 5 becomes {"type":"int","value":5}; a DateTime is written as ISO 8601 text, which Decode
// parses back.
nlohmann::ordered_json Encode(const SaveValue& value) {
  nlohmann::ordered_json entry = nlohmann::ordered_json::object();
  entry["type"] = kTypeNames[value.index()];
  std::visit(
      [&entry](const auto& held) {
        using Held = std::decay_t<decltype(held)>;
        if constexpr (std::is_same_v<Held, DateTime>)
          entry["value"] = ToIso8601(held);
        else
          entry["value"] = held;
      },
      value);
  return entry;
}

void WarnType(std::string_view key, const char* wanted) {
  Log::Warning("save file: \"" + std::string(key) + "\" does not hold a " + wanted + "; the default is used");
}

}  // namespace

bool SaveFileStore::KeyExists(std::string_view key) const { return root_.contains(std::string(key)); }

std::optional<SaveValue> SaveFileStore::Find(std::string_view key) const {
  const auto found = root_.find(std::string(key));
  // An absent key and an entry that does not decode look the same to the Load methods: both give
  // the default without a warning.
  if (found == root_.end()) return std::nullopt;
  return Decode(*found);
}

int SaveFileStore::LoadInt(std::string_view key, int defaultValue) const {
  const auto value = Find(key);
  if (!value) return defaultValue;
  if (const int* held = std::get_if<0>(&*value)) return *held;
  // A long is accepted when it fits, so 7 stored as long loads as 7, while 3000000000 warns and
  // gives the default.
  if (const std::int64_t* held = std::get_if<1>(&*value); held != nullptr && FitsInt(*held)) return static_cast<int>(*held);
  WarnType(key, "int");
  return defaultValue;
}

std::int64_t SaveFileStore::LoadLong(std::string_view key, std::int64_t defaultValue) const {
  const auto value = Find(key);
  if (!value) return defaultValue;
  if (const std::int64_t* held = std::get_if<1>(&*value)) return *held;
  // Widening an int to 64 bits loses nothing, so no range check is needed here.
  if (const int* held = std::get_if<0>(&*value)) return *held;
  WarnType(key, "long");
  return defaultValue;
}

bool SaveFileStore::LoadBool(std::string_view key, bool defaultValue) const {
  const auto value = Find(key);
  if (!value) return defaultValue;
  // Bools are not converted from numbers: an int entry holding 1 warns and gives the default.
  if (const bool* held = std::get_if<2>(&*value)) return *held;
  WarnType(key, "bool");
  return defaultValue;
}

float SaveFileStore::LoadFloat(std::string_view key, float defaultValue) const {
  const auto value = Find(key);
  if (!value) return defaultValue;
  // Only an entry tagged "float" counts. Its JSON value may be whole, such as 3, but an entry
  // tagged "int" is not converted.
  if (const float* held = std::get_if<3>(&*value)) return *held;
  WarnType(key, "float");
  return defaultValue;
}

std::string SaveFileStore::LoadString(std::string_view key, std::string_view defaultValue) const {
  const auto value = Find(key);
  if (!value) return std::string(defaultValue);
  if (const std::string* held = std::get_if<4>(&*value)) return *held;
  WarnType(key, "string");
  return std::string(defaultValue);
}

DateTime SaveFileStore::LoadDateTime(std::string_view key, DateTime defaultValue) const {
  const auto value = Find(key);
  if (!value) return defaultValue;
  if (const DateTime* held = std::get_if<5>(&*value)) return *held;
  WarnType(key, "datetime");
  return defaultValue;
}

void SaveFileStore::Save(std::string_view key, const SaveValue& value) {
  // Saving an existing key replaces its entry in place, whatever type it held before; a new key
  // goes to the end.
  root_[std::string(key)] = Encode(value);
  Persist();
}

void SaveFileStore::DeleteKey(std::string_view key) {
  root_.erase(std::string(key));
  // Runs even when the key was absent, so such a call still counts as a change.
  Persist();
}

std::string SaveFileStore::ToText() const { return root_.dump(); }

bool SaveFileStore::Assign(const nlohmann::ordered_json& root) {
  // The old content goes first, so a root that is not an object leaves the store empty.
  root_ = nlohmann::ordered_json::object();
  if (!root.is_object()) return false;
  bool complete = true;
  // Appending, with an index of the keys taken: linear however many entries the file holds.
  auto& members = root_.get_ref<nlohmann::ordered_json::object_t&>();
  // Maps each key to its position in members, sparing a scan of the ordered object for every
  // entry.
  std::unordered_map<std::string, std::size_t> taken;
  for (const auto& [key, entry] : root.get_ref<const nlohmann::ordered_json::object_t&>()) {
    if (!Decode(entry)) {
      complete = false;
      continue;
    }
    // The size before appending is the new entry's position. With keys a, b, a the third emplace
    // finds position 0, so the later entry overwrites the first and the order stays a, b.
    const auto [found, added] = taken.emplace(key, members.size());
    if (added)
      members.emplace_back(key, entry);
    else
      (members.begin() + static_cast<std::ptrdiff_t>(found->second))->second = entry;  // a repeated key: the later value, as a store would have it
  }
  return complete;
}

}  // namespace woffin
