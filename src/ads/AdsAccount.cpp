/*
 * Turns the account file into an AdsAccount or into one text listing what is wrong with it.
 * ReadAdsAccount loads the text and hands it to ParseAdsAccount, which stops at once on text that
 * is not a JSON object. It then makes two passes: one over the expected members, one over the
 * members actually present. Problems from both are gathered before it returns, so one run shows
 * them together, and a single problem withholds the whole account.
 */
#include "ads/AdsAccount.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "platform/json/JsonFields.h"
#include "platform/json/TextFile.h"

namespace woffin {

namespace {

// Small and flat: a settings file never needs more.
constexpr JsonLimits kAccountFileLimits{.maxBytes = 64 * 1024, .maxDepth = 4, .maxStringBytes = 4 * 1024};

// "line L, column C: field: what", after the others. A missing member is placed at the object.
void AddProblem(std::string& problems, const JsonPositions& positions, const OrderedJson* at, const std::string& field,
                std::string_view what) {
  if (!problems.empty()) problems += "; ";
  problems += positions.At(at) + field + ": " + std::string(what);
}

bool IsWebPage(std::string_view link) {
  const bool scheme = link.starts_with("https://") || link.starts_with("http://");
  // The unsigned char matters: byte 0xC3 is 195 here and passes, but as a signed char it would be
  // -61 and count as a control character.
  return scheme && std::none_of(link.begin(), link.end(), [](unsigned char c) { return c <= ' ' || c == 0x7f; });
}

bool IsPlainMailAddress(std::string_view address) {
  const std::size_t at = address.find('@');
  // Refuses no "@", one at the start ("@b"), one at the end ("a@") and a second one ("a@b@c").
  if (at == std::string_view::npos || at == 0 || at + 1 == address.size() || address.find('@', at + 1) != address.npos)
    return false;
  // "@" may be in the list because exactly one is left by now. isalnum is undefined for negative
  // values, hence unsigned char.
  return std::all_of(address.begin(), address.end(), [](unsigned char c) {
    return std::isalnum(c) != 0 || c == '.' || c == '-' || c == '_' || c == '+' || c == '@';
  });
}

// What is wrong with the shape of a link member's text, or null.
const char* ShapeProblem(std::string_view name, const std::string& text) {
  if (name == "storeLink")
    return IsWebPage(text) ? nullptr : "not an http or https address";
  if (name == "supportMail") return IsPlainMailAddress(text) ? nullptr : "not a plain mail address";
  return nullptr;
}

}  // namespace

std::optional<AdsAccount> ReadAdsAccount(const std::string& path, std::string& error) {
  const TextFile file = ReadTextFile(path, kAccountFileLimits.maxBytes);
  if (!file.ok()) {
    error = path + ": " + file.error;
    return std::nullopt;
  }
  return ParseAdsAccount(file.text, path, error);
}

std::optional<AdsAccount> ParseAdsAccount(std::string_view text, const std::string& path, std::string& error) {
  const JsonReadResult root = ReadJsonWithPositions(text, kAccountFileLimits);
  if (!root.ok()) {
    error = path + ": " + root.error->Describe();
    return std::nullopt;
  }
  if (!root.value.is_object()) {
    error = path + ": " + root.positions.At(&root.value) + "the text is not a JSON object";
    return std::nullopt;
  }
  AdsAccount account;
  // Each row ties a member name to the field it fills. The second pass uses the same table, so a
  // new setting without a row here is reported as unknown.
  const std::pair<const char*, std::string*> fields[] = {
      {"sdkKey", &account.sdkKey},
      {"interstitialUnitId", &account.interstitialUnitId},
      {"rewardedUnitId", &account.rewardedUnitId},
      {"platformName", &account.platformName},
      {"privacyPolicyLink", &account.privacyPolicyLink},
      {"moreGamesLink", &account.moreGamesLink},
      {"bannerUnitId", &account.bannerUnitId},
      {"rectangleUnitId", &account.rectangleUnitId},
      {"appOpenUnitId", &account.appOpenUnitId},
      {"networkName", &account.networkName},
      {"testDeviceId", &account.testDeviceId},
      {"storeLink", &account.storeLink},
      {"supportMail", &account.supportMail},
  };
  std::string problems;
  for (const auto& [name, target] : fields) {
    const OrderedJson* value = FindMember(root.value, name);
    const FieldStatus status = ReadString(value, *target, kAccountFileLimits.maxStringBytes);
    // At most one problem per member in this pass: the shape is looked at only once the text was
    // read and is not empty.
    if (status != FieldStatus::Ok) AddProblem(problems, root.positions, value, name, DescribeFieldStatus(status));
    else if (target->empty()) AddProblem(problems, root.positions, value, name, "empty");
    else if (const char* wrong = ShapeProblem(name, *target)) AddProblem(problems, root.positions, value, name, wrong);
  }
  // Names met so far. With "sdkKey" given twice, the first is recorded and the second is found
  // here and reported at its own position.
  std::vector<std::string_view> seen;
  for (const auto& [name, value] : root.value.get_ref<const OrderedJson::object_t&>()) {
    bool known = false;
    for (const auto& field : fields) known = known || name == field.first;
    // The reader keeps a repeated member twice; only the first would count, so say so.
    if (!known) AddProblem(problems, root.positions, &value, name, "unknown member");
    else if (std::find(seen.begin(), seen.end(), name) != seen.end())
      AddProblem(problems, root.positions, &value, name, "repeated member");
    seen.push_back(name);
  }
  if (!problems.empty()) {
    error = path + ": " + problems;
    return std::nullopt;
  }
  return account;
}

}  // namespace woffin
