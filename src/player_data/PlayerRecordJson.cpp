/*
 * Turns the four player records into JSON text and back. Plain fields are written through an
 * ordered JSON tree, tables straight into a string. Reading goes through ReadRecord: it parses the
 * text, then a MemberReader looks up each named field, a Read overload or ReadTable checks the
 * value, and refusals gather in one shared problem list. Nested records get a reader of their own
 * with a longer name prefix. The Parse functions run the same reads and hand back a record only
 * when that list stays empty.
 */
#include "player_data/PlayerRecordJson.h"

#include <charconv>
#include <limits>
#include <type_traits>

#include "platform/clock/Iso8601.h"
#include "platform/json/JsonFields.h"
#include "platform/json/JsonReader.h"

namespace woffin {

namespace {

using Json = OrderedJson;

// ---- writing

Json ToJson(const DateTime& value) { return ToIso8601(value); }

// A table as JSON text, written directly: a level table of 10,000 entries is the bulk of the
// record, and building a JSON tree of it first would cost several times as much.
void AppendEntries(std::string& text, const std::vector<OrderedIntMap::Entry>& entries) {
  // Ten characters fit an entry such as "9999":-1 with its comma; the 2 is for the braces. It is
  // an estimate: longer entries just make the string grow.
  text.reserve(text.size() + entries.size() * 10 + 2);
  text += '{';
  // The longest int, -2147483648, takes 11 characters, so to_chars cannot run out of room and its
  // error code needs no check.
  char number[16];
  bool first = true;
  for (const auto& [key, value] : entries) {
    if (!first) text += ',';
    first = false;
    text += '"';
    text.append(number, std::to_chars(number, number + sizeof number, key).ptr);
    text += "\":";
    text.append(number, std::to_chars(number, number + sizeof number, value).ptr);
  }
  text += '}';
}

// Absent and empty stay apart in the text: null for an absent table, {} for an empty one.
// ReadTable relies on this to restore the same state.
void AppendTable(std::string& text, const std::optional<OrderedIntMap>& table) {
  if (table)
    AppendEntries(text, table->entries());
  else
    text += "null";
}

void AppendTable(std::string& text, const std::optional<std::vector<OrderedIntMap::Entry>>& entries) {
  if (entries)
    AppendEntries(text, *entries);
  else
    text += "null";
}

// Table is either an optional map or an optional entry list; the AppendTable overloads settle
// which. Both ways of saving levels thus share one layout: normal levels 1:1 and 2:0 with no bonus
// table give {"dataLVNormal":{"1":1,"2":0},"dataLVBonus":null}.
template <typename Table>
std::string LevelText(const Table& normal, const Table& bonus) {
  std::string text = "{\"dataLVNormal\":";
  AppendTable(text, normal);
  text += ",\"dataLVBonus\":";
  AppendTable(text, bonus);
  text += '}';
  return text;
}

Json ToJson(const TryNewSkin& record) {
  Json object = Json::object();
  object["isActive"] = record.isActive;
  // Stored as its number, so renumbering the enumerators would change the meaning of records
  // already saved.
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

Json ToJson(const PendingWin& record) {
  Json object = Json::object();
  object["level"] = record.level;
  object["coins"] = record.coins;
  return object;
}

// ---- reading: each Read takes one member's value and says why it was refused

using Status = FieldStatus;

Status Read(const Json& value, bool& out) { return ReadBool(&value, out); }

Status Read(const Json& value, std::int64_t& out) {
  return ReadInteger(&value, std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::int64_t>::max(), out);
}

// The limits passed to ReadInteger are those of int, so the narrowing cast cannot lose anything. A
// refused value leaves out untouched.
Status Read(const Json& value, int& out) {
  std::int64_t number = 0;
  const Status status = ReadInteger(&value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), number);
  if (status == Status::Ok) out = static_cast<int>(number);
  return status;
}

// A number without a matching enumerator is still accepted, so code using the value has to cope
// with it, as PlayerSkinData::TableOf does by returning nullptr.
template <typename Enum>
  requires std::is_enum_v<Enum>
Status Read(const Json& value, Enum& out) {
  int number = 0;
  const Status status = Read(value, number);
  if (status == Status::Ok) out = static_cast<Enum>(number);
  return status;
}

Status Read(const Json& value, DateTime& out) {
  if (!value.is_string()) return Status::WrongType;
  const auto parsed = ParseIso8601(value.get_ref<const std::string&>());
  // Text that is a string but does not parse as a date-time is reported as out of range, not as a
  // wrong type.
  if (!parsed) return Status::OutOfRange;
  out = *parsed;
  return Status::Ok;
}

// The whole name must be one int: "12a" stops early and "99999999999" overflows, so both give
// nullopt. A leading zero passes, so "07" and "7" both mean 7.
std::optional<int> DecimalKey(const std::string& name) {
  int key = 0;
  const char* end = name.data() + name.size();
  const auto [stop, error] = std::from_chars(name.data(), end, key);
  if (error != std::errc() || stop != end || name.empty()) return std::nullopt;
  return key;
}

// Collects the problems of one record, each under the dotted name of its field.
class Problems {
 public:
  // Keeps a reference, so the list must outlive this object and the readers that share it.
  explicit Problems(std::vector<std::string>& list) : list_(list) {}
  void Add(const std::string& field, std::string_view what) { list_.push_back(field + ": " + std::string(what)); }

 private:
  std::vector<std::string>& list_;
};

// A table keeps every entry that reads; an entry that does not is left out and named.
Status ReadTable(const Json& value, std::optional<OrderedIntMap>& out, const std::string& field, Problems& problems) {
  // Null is a valid value meaning an absent table, so it counts as read and adds no problem.
  if (value.is_null()) {
    out.reset();
    return Status::Ok;
  }
  if (!value.is_object()) return Status::WrongType;
  OrderedIntMap table;
  for (const auto& [name, entry] : value.get_ref<const Json::object_t&>()) {
    const auto key = DecimalKey(name);
    int number = 0;
    // A name that is no number skips reading its value; the status then stands for the key, and
    // the message below tells the two cases apart.
    const Status status = key ? Read(entry, number) : Status::WrongType;
    // The first entry for a key wins: after "7":1, a later "07":0 is dropped without a problem.
    // Dereferencing key is sound here because Ok implies it was set.
    if (status == Status::Ok && !table.Contains(*key))
      table.Set(*key, number);
    else if (status != Status::Ok)
      problems.Add(field + "[\"" + name + "\"]", key ? DescribeFieldStatus(status) : "not a level or skin number");
  }
  // A table whose every entry was refused reads as absent, to be built afresh.
  if (table.empty() && !value.empty()) {
    out.reset();
    return Status::Ok;
  }
  // An empty object in the text also arrives here and yields a table that is present but empty,
  // unlike {"x":1}, whose sole entry is refused and leaves the table absent.
  out = std::move(table);
  return Status::Ok;
}

// Reads the known members of one object, each on its own.
class MemberReader {
 public:
  // The prefix is empty for a whole record and like "nextSkinReward." for a nested one. fieldsRead
  // is passed for the top level alone, so nested members are not listed in it.
  MemberReader(const Json& object, std::string prefix, Problems& problems, std::vector<std::string>* fieldsRead = nullptr)
      : object_(object), prefix_(std::move(prefix)), problems_(problems), fieldsRead_(fieldsRead) {}

  template <typename T>
  MemberReader& Field(const char* name, T& out) {
    const Json* value = FindMember(object_, name);
    // A member missing from the text keeps its default and is no problem, so a record saved before
    // a field existed still reads as complete.
    if (value == nullptr) return *this;
    // Reads into a copy that starts from the current value: a refused member leaves out as it was,
    // and a nested record keeps its defaults for the members its text lacks.
    T read = out;
    const Status status = ReadMember(*value, read, prefix_ + name);
    if (status == Status::Ok) {
      out = std::move(read);
      if (fieldsRead_ != nullptr) fieldsRead_->push_back(prefix_ + name);
    } else
      problems_.Add(prefix_ + name, DescribeFieldStatus(status));
    return *this;
  }

 private:
  // Fallback for plain values. The overloads below win for tables and nested records because a
  // non-template is preferred on an equal match; they need the field name to label problems inside
  // the value.
  template <typename T>
  Status ReadMember(const Json& value, T& out, const std::string&) {
    return Read(value, out);
  }
  Status ReadMember(const Json& value, std::optional<OrderedIntMap>& out, const std::string& field) {
    return ReadTable(value, out, field, problems_);
  }
  Status ReadMember(const Json& value, TryNewSkin& out, const std::string& field);
  Status ReadMember(const Json& value, RemoveAdsParttime& out, const std::string& field);
  Status ReadMember(const Json& value, PendingWin& out, const std::string& field);

  // Refers to the parsed tree without owning it, so that tree must live as long as the reader.
  const Json& object_;
  std::string prefix_;
  Problems& problems_;
  std::vector<std::string>* fieldsRead_;
};

// A nested record written as null reads as its defaults.
Status MemberReader::ReadMember(const Json& value, TryNewSkin& out, const std::string& field) {
  if (value.is_null()) return Status::Ok;
  if (!value.is_object()) return Status::WrongType;
  // The inner reader adds to the same problem list under a longer name, for example
  // "nextSkinReward.idSkin".
  MemberReader(value, field + ".", problems_)
      .Field("isActive", out.isActive)
      .Field("typeSkin", out.typeSkin)
      .Field("idSkin", out.idSkin);
  // Ok even when a member inside was refused: the members that read are kept, and the outer field
  // is listed as read while the problem still makes the whole record incomplete.
  return Status::Ok;
}

// Follows the TryNewSkin pattern; timeRemaining is 64 bits wide and so takes the std::int64_t
// overload of Read, not the int one.
Status MemberReader::ReadMember(const Json& value, RemoveAdsParttime& out, const std::string& field) {
  if (value.is_null()) return Status::Ok;
  if (!value.is_object()) return Status::WrongType;
  MemberReader(value, field + ".", problems_)
      .Field("isActive", out.isActive)
      .Field("currentNoAdsStep", out.currentNoAdsStep)
      .Field("timeRemaining", out.timeRemaining);
  return Status::Ok;
}

// A pending win whose coins are refused keeps its level and leaves coins at the default, with
// "pendingWin.coins" named in the problems.
Status MemberReader::ReadMember(const Json& value, PendingWin& out, const std::string& field) {
  if (value.is_null()) return Status::Ok;
  if (!value.is_object()) return Status::WrongType;
  MemberReader(value, field + ".", problems_).Field("level", out.level).Field("coins", out.coins);
  return Status::Ok;
}

// Shared frame of the four reads: readMembers receives the reader and a default-built record and
// names the fields to take. On either early return the record is all defaults and isObject stays
// false.
template <typename Record, typename ReadMembers>
RecordRead<Record> ReadRecord(std::string_view text, ReadMembers readMembers) {
  RecordRead<Record> result;
  auto parsed = ReadJson(text);
  if (!parsed.ok()) {
    result.problems.push_back("the text " + parsed.error->Describe());
    return result;
  }
  if (!parsed.value.is_object()) {
    result.problems.push_back("the text is not a JSON object");
    return result;
  }
  // Set before the members are read, since a refused member does not make the text less of an
  // object.
  result.isObject = true;
  // Writes straight into the result, so problems and fieldsRead are filled while the fields are
  // being read.
  Problems problems(result.problems);
  MemberReader reader(parsed.value, "", problems, &result.fieldsRead);
  readMembers(reader, result.record);
  return result;
}

// Takes the read by value so that the record can be moved out. A single problem, even one refused
// table entry, gives nullopt.
template <typename Record>
std::optional<Record> CompleteOnly(RecordRead<Record> read) {
  if (!read.complete()) return std::nullopt;
  return std::move(read.record);
}

}  // namespace

// Assignment order is the member order in the text. The names must match those in ReadPlayerData:
// a name changed on one side alone would be treated as missing on reading, and the field would
// fall back to its default without a problem.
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
  object["pendingWin"] = ToJson(record.pendingWin);
  return object.dump();
}

std::string ToJsonText(const PlayerLevelData& record) { return LevelText(record.dataLVNormal, record.dataLVBonus); }

// Copies the entries while the tables are not changing, so the text can be built later from the
// copy. An absent table stays absent and is still written as null.
LevelTablesCopy CopyLevelTables(const PlayerLevelData& record) {
  LevelTablesCopy copy;
  if (record.dataLVNormal) copy.normal = record.dataLVNormal->entries();
  if (record.dataLVBonus) copy.bonus = record.dataLVBonus->entries();
  return copy;
}

std::string ToJsonText(const LevelTablesCopy& copy) { return LevelText(copy.normal, copy.bonus); }

// Built by hand like the level record, so commas, quotes and the closing brace have to be kept
// right here when a table is added.
std::string ToJsonText(const PlayerSkinData& record) {
  std::string text = "{\"dataSkinCharacter\":";
  AppendTable(text, record.dataSkinCharacter);
  text += ",\"dataSkinHouse\":";
  AppendTable(text, record.dataSkinHouse);
  text += ",\"dataSkinBG\":";
  AppendTable(text, record.dataSkinBG);
  text += '}';
  return text;
}

std::string ToJsonText(const DataSetting& record) {
  Json object = Json::object();
  object["enableMusic"] = record.enableMusic;
  object["enableSound"] = record.enableSound;
  object["enableVibrate"] = record.enableVibrate;
  return object.dump();
}

// The chain calls Field once per member, and each call finds its member by name, so the order in
// the text does not matter. The order here decides the order of problems and fieldsRead.
RecordRead<PlayerData> ReadPlayerData(std::string_view text) {
  return ReadRecord<PlayerData>(text, [](MemberReader& reader, PlayerData& record) {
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
        .Field("timeFreeSpin", record.timeFreeSpin)
        .Field("pendingWin", record.pendingWin);
  });
}

// A refused entry costs just itself: with "3" unreadable, levels 1 and 2 are still returned, and
// the problem reads like dataLVNormal["3"].
RecordRead<PlayerLevelData> ReadPlayerLevelData(std::string_view text) {
  return ReadRecord<PlayerLevelData>(text, [](MemberReader& reader, PlayerLevelData& record) {
    reader.Field("dataLVNormal", record.dataLVNormal).Field("dataLVBonus", record.dataLVBonus);
  });
}

RecordRead<PlayerSkinData> ReadPlayerSkinData(std::string_view text) {
  return ReadRecord<PlayerSkinData>(text, [](MemberReader& reader, PlayerSkinData& record) {
    reader.Field("dataSkinCharacter", record.dataSkinCharacter)
        .Field("dataSkinHouse", record.dataSkinHouse)
        .Field("dataSkinBG", record.dataSkinBG);
  });
}

RecordRead<DataSetting> ReadDataSetting(std::string_view text) {
  return ReadRecord<DataSetting>(text, [](MemberReader& reader, DataSetting& record) {
    reader.Field("enableMusic", record.enableMusic)
        .Field("enableSound", record.enableSound)
        .Field("enableVibrate", record.enableVibrate);
  });
}

// These four are the strict form: where the Read functions return what they could save, these
// return nullopt on the first sign of damage.
std::optional<PlayerData> ParsePlayerData(std::string_view text) { return CompleteOnly(ReadPlayerData(text)); }
std::optional<PlayerLevelData> ParsePlayerLevelData(std::string_view text) {
  return CompleteOnly(ReadPlayerLevelData(text));
}
std::optional<PlayerSkinData> ParsePlayerSkinData(std::string_view text) {
  return CompleteOnly(ReadPlayerSkinData(text));
}
std::optional<DataSetting> ParseDataSetting(std::string_view text) { return CompleteOnly(ReadDataSetting(text)); }

}  // namespace woffin
