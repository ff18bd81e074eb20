#include "platform/stores/PreferencesStore.h"

#include <limits>

namespace woffin {

namespace {

constexpr const char* kInts = "ints";
constexpr const char* kFloats = "floats";
constexpr const char* kStrings = "strings";
constexpr const char* kSections[] = {kInts, kFloats, kStrings};

bool IsStoredInt(const nlohmann::ordered_json& value) {
  if (value.is_number_unsigned()) return value.get<std::uint64_t>() <= std::numeric_limits<int>::max();
  if (!value.is_number_integer()) return false;
  const auto number = value.get<std::int64_t>();
  return number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max();
}

bool Accepts(const char* section, const nlohmann::ordered_json& value) {
  if (section == kInts) return IsStoredInt(value);
  if (section == kFloats) return value.is_number();
  return value.is_string();
}

nlohmann::ordered_json EmptyRoot() {
  nlohmann::ordered_json root = nlohmann::ordered_json::object();
  for (const char* section : kSections) root[section] = nlohmann::ordered_json::object();
  return root;
}

}  // namespace

PreferencesStore::PreferencesStore() : root_(EmptyRoot()) {}

const nlohmann::ordered_json* PreferencesStore::Find(const char* section, std::string_view key) const {
  const auto& values = root_[section];
  const auto found = values.find(std::string(key));
  return found == values.end() ? nullptr : &*found;
}

void PreferencesStore::Put(const char* section, std::string_view key, nlohmann::ordered_json value) {
  const std::string name(key);
  for (const char* other : kSections)
    if (other != section) root_[other].erase(name);
  root_[section][name] = std::move(value);
  Persist();
}

bool PreferencesStore::HasKey(std::string_view key) const {
  for (const char* section : kSections)
    if (Find(section, key) != nullptr) return true;
  return false;
}

int PreferencesStore::GetInt(std::string_view key, int defaultValue) const {
  const auto* value = Find(kInts, key);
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

void PreferencesStore::SetInt(std::string_view key, int value) { Put(kInts, key, value); }
void PreferencesStore::SetFloat(std::string_view key, float value) { Put(kFloats, key, value); }
void PreferencesStore::SetString(std::string_view key, std::string_view value) { Put(kStrings, key, std::string(value)); }

void PreferencesStore::DeleteKey(std::string_view key) {
  const std::string name(key);
  for (const char* section : kSections) root_[section].erase(name);
  Persist();
}

void PreferencesStore::DeleteAll() {
  root_ = EmptyRoot();
  Persist();
}

std::string PreferencesStore::ToText() const { return root_.dump(); }

bool PreferencesStore::Assign(const nlohmann::ordered_json& root) {
  root_ = EmptyRoot();
  bool complete = root.is_object();
  if (!complete) return false;
  for (const auto& [name, member] : root.items()) {
    const char* section = nullptr;
    for (const char* candidate : kSections)
      if (name == candidate) section = candidate;
    if (section == nullptr) {
      // A member this version does not know: kept as it is.
      root_[name] = member;
      continue;
    }
    if (!member.is_object()) {
      complete = false;
      continue;
    }
    for (const auto& [key, value] : member.items()) {
      if (Accepts(section, value))
        root_[section][key] = value;
      else
        complete = false;
    }
  }
  return complete;
}

}  // namespace woffin
