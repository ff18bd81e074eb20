/*
 * Reads the wheel's JSON and either returns a complete wheel or an error text that gathers the
 * problems found. ReadSpinWheel loads the text and passes it to ParseSpinWheel, which checks the
 * root and the segment count, then has ReadSegment check and append each segment in order. Field
 * problems do not stop the reading; they collect in one string, and a wheel is returned only if
 * that string stays empty.
 */
#include "rewards/SpinWheelFile.h"

#include <cstdint>
#include <filesystem>

#include "platform/json/JsonFields.h"
#include "platform/json/TextFile.h"

namespace woffin {

namespace {

constexpr JsonLimits kWheelFileLimits{.maxBytes = 64 * 1024, .maxDepth = 4, .maxStringBytes = 1024};
constexpr const char* kSegmentMembers[] = {"type", "value", "rate", "icon"};

void AddProblem(std::string& problems, const std::string& field, std::string_view what) {
  if (!problems.empty()) problems += "; ";
  problems += field + ": " + std::string(what);
}

// Members the reader does not know, or repeated ones (only the first would count).
template <std::size_t N>
void CheckMembers(const OrderedJson& object, const char* const (&known)[N], const std::string& prefix,
                  std::string& problems) {
  // Names met so far in this object. A known name given twice, such as two "rate" members, is
  // reported at its second occurrence; an unknown name is reported as unknown each time.
  std::vector<std::string> seen;
  for (const auto& member : object.items()) {
    const std::string& name = member.key();
    bool isKnown = false;
    for (const char* k : known) isKnown = isKnown || name == k;
    if (!isKnown) AddProblem(problems, prefix + name, "unknown member");
    else if (std::find(seen.begin(), seen.end(), name) != seen.end()) AddProblem(problems, prefix + name, "repeated member");
    seen.push_back(name);
  }
}

void ReadSegment(const OrderedJson& json, int i, const std::string& artDir, SpinWheelData& wheel,
                 std::string& problems) {
  const std::string field = "segments[" + std::to_string(i) + "]";
  SpinReward reward;
  std::string icon;
  if (!json.is_object()) {
    AddProblem(problems, field, "not an object");
  } else {
    CheckMembers(json, kSegmentMembers, field + ".", problems);
    // The rule works both ways: a skin outside these two positions is a problem, and so is any
    // other type on them.
    const bool skinSegment = i == kSkinSegment1 || i == kSkinSegment2;
    std::string type;
    FieldStatus status = ReadString(FindMember(json, "type"), type);
    if (status != FieldStatus::Ok) {
      AddProblem(problems, field + ".type", DescribeFieldStatus(status));
    } else if (const auto parsed = ParseSpinRewardType(type); !parsed) {
      AddProblem(problems, field + ".type", "\"" + type + "\" is none of coin, skin, hint, ticket");
    } else if ((*parsed == ETypeSpinRW::skin) != skinSegment) {
      AddProblem(problems, field + ".type", skinSegment ? "segments 1 and 3 are the skin segments: must be \"skin\""
                                                        : "only segments 1 and 3 may be \"skin\"");
    } else {
      reward.type = *parsed;
    }
    std::int64_t value = 0;
    // A skin segment may carry 0, the others start at 1. The upper bound also lets the value fit
    // an int in the cast below.
    status = ReadInteger(FindMember(json, "value"), skinSegment ? 0 : 1, 1'000'000, value);
    if (status != FieldStatus::Ok) AddProblem(problems, field + ".value", DescribeFieldStatus(status));
    reward.value = static_cast<int>(value);
    double rate = 0;
    status = ReadNumber(FindMember(json, "rate"), 0, 1e6, rate);
    if (status != FieldStatus::Ok) AddProblem(problems, field + ".rate", DescribeFieldStatus(status));
    reward.rate = static_cast<float>(rate);
    // The picture is looked up only once the name has been read. The lookup takes an error code
    // instead of throwing, so a path that cannot be examined is reported as a missing picture.
    status = ReadString(FindMember(json, "icon"), icon);
    if (status != FieldStatus::Ok) AddProblem(problems, field + ".icon", DescribeFieldStatus(status));
    else if (std::error_code ec; !std::filesystem::is_regular_file(artDir + "/" + icon + ".svg", ec))
      AddProblem(problems, field + ".icon", "no picture " + artDir + "/" + icon + ".svg");
  }
  // Appended even when fields were wrong, so that both lists stay in step and the caller can index
  // all the segments afterwards.
  wheel.rewards.push_back(reward);
  wheel.icons.push_back(icon);
}

}  // namespace

std::string SpinWheelPath(const std::string& assetsDir) { return assetsDir + "/rewards/spin.json"; }

std::optional<SpinWheelData> ReadSpinWheel(const std::string& path, const std::string& artDir, std::string& error) {
  const TextFile file = ReadTextFile(path, kWheelFileLimits.maxBytes);
  if (!file.ok()) {
    error = path + ": " + file.error;
    return std::nullopt;
  }
  return ParseSpinWheel(file.text, path, artDir, error);
}

// `path` serves only to begin the error messages; nothing is opened here but the icon lookups
// under `artDir`.
std::optional<SpinWheelData> ParseSpinWheel(std::string_view text, const std::string& path, const std::string& artDir,
                                            std::string& error) {
  const JsonReadResult root = ReadJson(text, kWheelFileLimits);
  if (!root.ok()) {
    error = path + ": " + root.error->Describe();
    return std::nullopt;
  }
  // Without an object at the root there are no members to check, so this returns at once instead
  // of collecting problems.
  if (!root.value.is_object()) {
    error = path + ": the text is not a JSON object";
    return std::nullopt;
  }
  std::string problems;
  static constexpr const char* kRootMembers[] = {"segments"};
  CheckMembers(root.value, kRootMembers, "", problems);
  const OrderedJson* segments = FindMember(root.value, "segments");
  SpinWheelData wheel;
  if (segments == nullptr) {
    AddProblem(problems, "segments", "missing");
  } else if (!segments->is_array()) {
    AddProblem(problems, "segments", "wrong type");
  } else if (segments->size() != kSpinSegments) {
    AddProblem(problems, "segments", "lists " + std::to_string(segments->size()) + " segments, the wheel has " +
                                         std::to_string(kSpinSegments));
  } else {
    // The count was checked above, so each index exists in the array.
    for (int i = 0; i < kSpinSegments; ++i) ReadSegment((*segments)[static_cast<std::size_t>(i)], i, artDir, wheel, problems);
    // Sum of the weights that remain in play when no skin is left to offer. Rates of 30 on one
    // coin segment and 0 on the rest pass; weights on segments 1 and 3 alone give 0 and fail.
    double prizes = 0;
    for (int i = 0; i < kSpinSegments; ++i)
      if (wheel.rewards[static_cast<std::size_t>(i)].type != ETypeSpinRW::skin) prizes += wheel.rewards[static_cast<std::size_t>(i)].rate;
    // Checked only when nothing else is wrong, since a rejected rate or type leaves a default in
    // the segment and could make the sum misleading.
    if (problems.empty() && prizes <= 0)
      AddProblem(problems, "segments", "the rates of the segments other than the skins add up to 0");
  }
  // One message carries the whole list, joined by "; ", so several mistakes can be corrected after
  // a single run.
  if (!problems.empty()) {
    error = path + ": " + problems;
    return std::nullopt;
  }
  return wheel;
}

}  // namespace woffin
