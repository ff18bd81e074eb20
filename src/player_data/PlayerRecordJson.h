#pragma once
// The stored JSON text of the four player records. Each record is one object with one member per
// field, named as the field and in field order; bools as true/false, enumerations as their
// integers, tables as objects whose member names are the decimal keys in insertion order (an
// absent table as null), nested records as nested objects, date-times as ISO 8601 text.
//
// Reading fills the members present and well typed and leaves the others at their defaults;
// members this version does not know are ignored. A member of the wrong type or out of range
// (a table entry too) keeps its default and is named in the read's problems, so one bad field
// never costs the others. Only a text that is not a JSON object reads as nothing at all.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "player_data/DataSetting.h"
#include "player_data/PlayerData.h"
#include "player_data/PlayerLevelData.h"
#include "player_data/PlayerSkinData.h"

namespace woffin {

std::string ToJsonText(const PlayerData& record);
std::string ToJsonText(const PlayerLevelData& record);
std::string ToJsonText(const PlayerSkinData& record);
std::string ToJsonText(const DataSetting& record);

// The level tables' entries alone: cheap to copy (no index), enough to write the level record
// later on another thread, with the same text as ToJsonText(PlayerLevelData).
struct LevelTablesCopy {
  std::optional<std::vector<OrderedIntMap::Entry>> normal;
  std::optional<std::vector<OrderedIntMap::Entry>> bonus;
};
LevelTablesCopy CopyLevelTables(const PlayerLevelData& record);
std::string ToJsonText(const LevelTablesCopy& copy);

// One record read from its text.
template <typename Record>
struct RecordRead {
  bool isObject = false;              // the text was a JSON object (else `record` is all defaults)
  Record record;                      // every field that could be read, the others at defaults
  std::vector<std::string> problems;  // "hintCount: wrong type", one per field left at its default
  std::vector<std::string> fieldsRead;  // the top-level fields taken from the text

  bool Read(std::string_view field) const {
    for (const auto& name : fieldsRead)
      if (name == field) return true;
    return false;
  }

  bool complete() const { return isObject && problems.empty(); }
};

RecordRead<PlayerData> ReadPlayerData(std::string_view text);
RecordRead<PlayerLevelData> ReadPlayerLevelData(std::string_view text);
RecordRead<PlayerSkinData> ReadPlayerSkinData(std::string_view text);
RecordRead<DataSetting> ReadDataSetting(std::string_view text);

// The record only when it reads complete (no problem at all).
std::optional<PlayerData> ParsePlayerData(std::string_view text);
std::optional<PlayerLevelData> ParsePlayerLevelData(std::string_view text);
std::optional<PlayerSkinData> ParsePlayerSkinData(std::string_view text);
std::optional<DataSetting> ParseDataSetting(std::string_view text);

}  // namespace woffin
