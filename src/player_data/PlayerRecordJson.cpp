#include "player_data/PlayerRecordJson.h"

#include <charconv>
#include <limits>
#include <type_traits>

#include "platform/clock/Iso8601.h"
#include "platform/stores/OrderedJson.h"

namespace woffin {

namespace {

using Json = OrderedJson;

// ---- writing

Json ToJson(const DateTime& value) { return ToIso8601(value); }

Json ToJson(const std::optional<OrderedIntMap>& table) {
  if (!table) return nullptr;
  Json object = Json::object();
  for (const auto& [key, value] : *table) AppendMember(object, std::to_string(key), value);
  return object;
}

Json ToJson(const TryNewSkin& record) {
  Json object = Json::object();
  object["isActive"] = record.isActive;
  object["typeSkin"] = static_cast<int>(record.typeSkin);
  object["idSkin"] = record.idSkin;
  return object;
}

Json ToJson(const RemoveAdsParttime& record) {
  Json object = Json::object();
  object["isActive"] = record.isActive;
  object["currentNoAdsStep"] = record.currentNoAdsStep;
  object["timeRemaining"] = record.timeRemaining;
  return object;
}

// ---- reading: each Read takes one member's value and says whether it had the right type

bool Read(const Json& value, bool& out) {
  if (!value.is_boolean()) return false;
  out = value.get<bool>();
  return true;
}

std::optional<std::int64_t> IntegerOf(const Json& value) {
  if (value.is_number_unsigned()) {
    const auto number = value.get<std::uint64_t>();
    if (number > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) return std::nullopt;
    return static_cast<std::int64_t>(number);
  }
  if (value.is_number_integer()) return value.get<std::int64_t>();
  return std::nullopt;
}

bool Read(const Json& value, std::int64_t& out) {
  const auto number = IntegerOf(value);
  if (!number) return false;
  out = *number;
  return true;
}

bool Read(const Json& value, int& out) {
  const auto number = IntegerOf(value);
  if (!number || *number < std::numeric_limits<int>::min() || *number > std::numeric_limits<int>::max()) return false;
  out = static_cast<int>(*number);
  return true;
}

template <typename Enum>
  requires std::is_enum_v<Enum>
bool Read(const Json& value, Enum& out) {
  int number = 0;
  if (!Read(value, number)) return false;
  out = static_cast<Enum>(number);
  return true;
}

bool Read(const Json& value, DateTime& out) {
  if (!value.is_string()) return false;
  const auto parsed = ParseIso8601(value.get_ref<const std::string&>());
  if (!parsed) return false;
  out = *parsed;
  return true;
}

std::optional<int> DecimalKey(const std::string& name) {
  int key = 0;
  const char* end = name.data() + name.size();
  const auto [stop, error] = std::from_chars(name.data(), end, key);
  if (error != std::errc() || stop != end || name.empty()) return std::nullopt;
  return key;
}

bool Read(const Json& value, std::optional<OrderedIntMap>& out) {
  if (value.is_null()) {
    out.reset();
    return true;
  }
  if (!value.is_object()) return false;
  OrderedIntMap table;
  for (const auto& [name, entry] : value.items()) {
    const auto key = DecimalKey(name);
    int number = 0;
    if (!key || !Read(entry, number)) return false;
    table.Set(*key, number);
  }
  out = std::move(table);
  return true;
}

bool Read(const Json& value, TryNewSkin& out);
bool Read(const Json& value, RemoveAdsParttime& out);

// Reads the known members of one object.
class MemberReader {
 public:
  explicit MemberReader(const Json& object) : object_(object), ok_(object.is_object()) {}

  template <typename T>
  MemberReader& Field(const char* name, T& out) {
    if (!ok_) return *this;
    const auto found = object_.find(name);
    if (found != object_.end() && !Read(*found, out)) ok_ = false;
    return *this;
  }

  bool ok() const { return ok_; }

 private:
  const Json& object_;
  bool ok_;
};

// A nested record written as null reads as its defaults.
bool Read(const Json& value, TryNewSkin& out) {
  if (value.is_null()) return true;
  return MemberReader(value).Field("isActive", out.isActive).Field("typeSkin", out.typeSkin).Field("idSkin", out.idSkin).ok();
}

bool Read(const Json& value, RemoveAdsParttime& out) {
  if (value.is_null()) return true;
  return MemberReader(value)
      .Field("isActive", out.isActive)
      .Field("currentNoAdsStep", out.currentNoAdsStep)
      .Field("timeRemaining", out.timeRemaining)
      .ok();
}

template <typename Record, typename ReadMembers>
std::optional<Record> ParseRecord(std::string_view text, ReadMembers readMembers) {
  const Json root = ParseOrderedJson(text);
  if (root.is_discarded() || !root.is_object()) return std::nullopt;
  Record record;
  MemberReader reader(root);
  readMembers(reader, record);
  if (!reader.ok()) return std::nullopt;
  return record;
}

}  // namespace

std::string ToJsonText(const PlayerData& record) {
  Json object = Json::object();
  object["checkOldData"] = record.checkOldData;
  object["coins"] = record.coins;
  object["currentLV"] = record.currentLV;
  object["typeLevelCurrent"] = static_cast<int>(record.typeLevelCurrent);
  object["isCompleteAllLv"] = record.isCompleteAllLv;
  object["currentSkinMale"] = record.currentSkinMale;
  object["currentSkinFemale"] = record.currentSkinFemale;
  object["currentSkinHouse"] = record.currentSkinHouse;
  object["currentSkinBG"] = record.currentSkinBG;
  object["levelCompleteCounts"] = record.levelCompleteCounts;
  object["hintCount"] = record.hintCount;
  object["currentFreeCoinStep"] = record.currentFreeCoinStep;
  object["lastTimeTakeFreeCoin"] = ToJson(record.lastTimeTakeFreeCoin);
  object["removeAdsParttime"] = ToJson(record.removeAdsParttime);
  object["indexDailyReward"] = record.indexDailyReward;
  object["lastTimeTakeDaily"] = ToJson(record.lastTimeTakeDaily);
  object["rate"] = record.rate;
  object["unlockSkinStep"] = record.unlockSkinStep;
  object["newSkinShowCount"] = record.newSkinShowCount;
  object["nextSkinReward"] = ToJson(record.nextSkinReward);
  object["spinCount"] = record.spinCount;
  object["timeFreeSpin"] = ToJson(record.timeFreeSpin);
  return object.dump();
}

std::string ToJsonText(const PlayerLevelData& record) {
  Json object = Json::object();
  object["dataLVNormal"] = ToJson(record.dataLVNormal);
  object["dataLVBonus"] = ToJson(record.dataLVBonus);
  return object.dump();
}

std::string ToJsonText(const PlayerSkinData& record) {
  Json object = Json::object();
  object["dataSkinCharacter"] = ToJson(record.dataSkinCharacter);
  object["dataSkinHouse"] = ToJson(record.dataSkinHouse);
  object["dataSkinBG"] = ToJson(record.dataSkinBG);
  return object.dump();
}

std::string ToJsonText(const DataSetting& record) {
  Json object = Json::object();
  object["enableMusic"] = record.enableMusic;
  object["enableSound"] = record.enableSound;
  object["enableVibrate"] = record.enableVibrate;
  return object.dump();
}

std::optional<PlayerData> ParsePlayerData(std::string_view text) {
  return ParseRecord<PlayerData>(text, [](MemberReader& reader, PlayerData& record) {
    reader.Field("checkOldData", record.checkOldData)
        .Field("coins", record.coins)
        .Field("currentLV", record.currentLV)
        .Field("typeLevelCurrent", record.typeLevelCurrent)
        .Field("isCompleteAllLv", record.isCompleteAllLv)
        .Field("currentSkinMale", record.currentSkinMale)
        .Field("currentSkinFemale", record.currentSkinFemale)
        .Field("currentSkinHouse", record.currentSkinHouse)
        .Field("currentSkinBG", record.currentSkinBG)
        .Field("levelCompleteCounts", record.levelCompleteCounts)
        .Field("hintCount", record.hintCount)
        .Field("currentFreeCoinStep", record.currentFreeCoinStep)
        .Field("lastTimeTakeFreeCoin", record.lastTimeTakeFreeCoin)
        .Field("removeAdsParttime", record.removeAdsParttime)
        .Field("indexDailyReward", record.indexDailyReward)
        .Field("lastTimeTakeDaily", record.lastTimeTakeDaily)
        .Field("rate", record.rate)
        .Field("unlockSkinStep", record.unlockSkinStep)
        .Field("newSkinShowCount", record.newSkinShowCount)
        .Field("nextSkinReward", record.nextSkinReward)
        .Field("spinCount", record.spinCount)
        .Field("timeFreeSpin", record.timeFreeSpin);
  });
}

std::optional<PlayerLevelData> ParsePlayerLevelData(std::string_view text) {
  return ParseRecord<PlayerLevelData>(text, [](MemberReader& reader, PlayerLevelData& record) {
    reader.Field("dataLVNormal", record.dataLVNormal).Field("dataLVBonus", record.dataLVBonus);
  });
}

std::optional<PlayerSkinData> ParsePlayerSkinData(std::string_view text) {
  return ParseRecord<PlayerSkinData>(text, [](MemberReader& reader, PlayerSkinData& record) {
    reader.Field("dataSkinCharacter", record.dataSkinCharacter)
        .Field("dataSkinHouse", record.dataSkinHouse)
        .Field("dataSkinBG", record.dataSkinBG);
  });
}

std::optional<DataSetting> ParseDataSetting(std::string_view text) {
  return ParseRecord<DataSetting>(text, [](MemberReader& reader, DataSetting& record) {
    reader.Field("enableMusic", record.enableMusic)
        .Field("enableSound", record.enableSound)
        .Field("enableVibrate", record.enableVibrate);
  });
}

}  // namespace woffin
