/*
 * Keeps remote values in three maps, for defaults, fetched text and active text, and converts text
 * to a number or a flag at the moment it is read. Fetched values stay invisible to readers until
 * activation copies them over the active ones. A read tries the active text first, then the
 * default, then zero or false. The file also holds the helper that hands continuations to the
 * engine's main-thread queue.
 */
#include "platform/services/RemoteConfigService.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "platform/log/Log.h"
#include "platform/scene/Engine.h"

namespace woffin {

std::string_view ToString(DependencyStatus status) {
  switch (status) {
    case DependencyStatus::Available: return "Available";
    case DependencyStatus::UnavailableDisabled: return "UnavailableDisabled";
    case DependencyStatus::UnavailableInvalid: return "UnavailableInvalid";
    case DependencyStatus::UnavailableMissing: return "UnavailableMissing";
    case DependencyStatus::UnavailablePermission: return "UnavailablePermission";
    case DependencyStatus::UnavailableUpdaterequired: return "UnavailableUpdaterequired";
    case DependencyStatus::UnavailableUpdating: return "UnavailableUpdating";
    case DependencyStatus::UnavailableOther: return "UnavailableOther";
  }
  // Reached only by a value outside the enumerators, since the switch returns for each named one.
  return "UnavailableOther";
}

// Without an engine the task runs before this call returns, so a caller must be ready for its
// callback to run inside its own call.
void PostToMainThread(std::function<void()> task) {
  if (Engine::HasCurrent()) Engine::Current().mainThread().Post(std::move(task));
  else task();
}

std::optional<std::int64_t> RemoteConfigValueStore::ParseLong(std::string_view text) {
  // std::from_chars accepts a minus sign but no plus sign, so "+15" is read as "15".
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  std::int64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be consumed: "12abc" stops at 'a' and is refused, as are empty text and
  // numbers beyond 64 bits.
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

std::optional<bool> RemoteConfigValueStore::ParseBool(std::string_view text) {
  std::string lower(text);
  // std::tolower needs a value in unsigned char range; a negative char would be undefined
  // behaviour.
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  for (const char* yes : {"1", "true", "t", "yes", "y", "on"})
    if (lower == yes) return true;
  // Empty text counts as false here, whereas ParseLong refuses it.
  for (const char* no : {"0", "false", "f", "no", "n", "off", ""})
    if (lower == no) return false;
  return std::nullopt;
}

// Merges into the earlier defaults: a repeated key takes the later value, and keys not named here
// keep theirs.
void RemoteConfigValueStore::StoreDefaults(const RemoteConfigDefaults& defaults) {
  for (const auto& [key, value] : defaults) defaults_[key] = value;
}

// Replaces the active map whole, so a key missing from the last fetch falls back to its default.
// Activating twice without new values returns false the second time.
bool RemoteConfigValueStore::ActivateFetched() {
  if (fetched_ == active_) return false;
  active_ = fetched_;
  return true;
}

const std::string* RemoteConfigValueStore::ActiveText(std::string_view key) const {
  auto it = active_.find(key);
  return it == active_.end() ? nullptr : &it->second;
}

std::int64_t RemoteConfigValueStore::GetLong(std::string_view key) const {
  if (const std::string* text = ActiveText(key)) {
    if (auto value = ParseLong(*text)) return *value;
    Log::Warning("remote config: \"" + std::string(key) + "\" = \"" + *text + "\" is not an integer; using its default");
  }
  auto it = defaults_.find(key);
  if (it == defaults_.end()) return 0;
  if (const auto* number = std::get_if<std::int64_t>(&it->second)) return *number;
  // A boolean default still answers an integer read, as 1 or 0.
  return std::get<bool>(it->second) ? 1 : 0;
}

bool RemoteConfigValueStore::GetBool(std::string_view key) const {
  if (const std::string* text = ActiveText(key)) {
    if (auto value = ParseBool(*text)) return *value;
    Log::Warning("remote config: \"" + std::string(key) + "\" = \"" + *text + "\" is not a boolean; using its default");
  }
  auto it = defaults_.find(key);
  if (it == defaults_.end()) return false;
  if (const bool* flag = std::get_if<bool>(&it->second)) return *flag;
  return std::get<std::int64_t>(it->second) != 0;
}

std::vector<std::string> RemoteConfigValueStore::Keys() const {
  std::vector<std::string> keys;
  for (const auto& entry : defaults_) keys.push_back(entry.first);
  // Keys that also have a default were added above; skipping them keeps the list free of
  // duplicates.
  for (const auto& entry : active_)
    if (!defaults_.contains(entry.first)) keys.push_back(entry.first);
  std::sort(keys.begin(), keys.end());
  return keys;
}

std::vector<std::string> RemoteConfigValueStore::KeysByPrefix(std::string_view prefix) const {
  std::vector<std::string> keys = Keys();
  std::erase_if(keys, [prefix](const std::string& key) { return !key.starts_with(prefix); });
  return keys;
}

}  // namespace woffin
