/*
 * Turns the settings file into an AdsAccount, or into one message that names the file and its
 * problems. Reading and parsing are separate, so text from elsewhere goes through the same checks.
 * A partly filled account is never returned.
 */
#include "ads/AdsAccount.h"

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

namespace woffin {

std::optional<AdsAccount> ReadAdsAccount(const std::string& path, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = path + ": cannot be read";
    return std::nullopt;
  }
  std::ostringstream text;
  text << in.rdbuf();
  return ParseAdsAccount(text.str(), path, error);
}

std::optional<AdsAccount> ParseAdsAccount(std::string_view text, const std::string& path, std::string& error) {
  // Small and flat: a settings file never needs more.
  if (text.size() > 64 * 1024) {
    error = path + ": larger than 64 KiB";
    return std::nullopt;
  }
  // With exceptions off, bad JSON comes back as a discarded value, which the next test catches.
  const nlohmann::json root = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (root.is_discarded() || !root.is_object()) {
    error = path + ": not a JSON object";
    return std::nullopt;
  }
  AdsAccount account;
  const std::pair<const char*, std::string*> fields[] = {
      {"sdkKey", &account.sdkKey},
      {"interstitialUnitId", &account.interstitialUnitId},
      {"rewardedUnitId", &account.rewardedUnitId},
      {"platformName", &account.platformName},
  };
  // Problems are collected instead of stopping at the first, so one run shows them all.
  std::string problems;
  for (const auto& [name, target] : fields) {
    const auto it = root.find(name);
    if (it == root.end()) problems += std::string(problems.empty() ? "" : "; ") + name + ": missing";
    else if (!it->is_string() || it->get<std::string>().empty())
      problems += std::string(problems.empty() ? "" : "; ") + name + ": not a non-empty text";
    else *target = it->get<std::string>();
  }
  // A misspelt member is reported twice: the right name as missing and the written one as unknown.
  for (const auto& item : root.items()) {
    bool known = false;
    for (const auto& field : fields) known = known || item.key() == field.first;
    if (!known) problems += std::string(problems.empty() ? "" : "; ") + item.key() + ": unknown member";
  }
  if (!problems.empty()) {
    error = path + ": " + problems;
    return std::nullopt;
  }
  return account;
}

}  // namespace woffin
