#pragma once
// The stored JSON text of the four player records. Each record is one object with one member per
// field, named as the field and in field order; bools as true/false, enumerations as their
// integers, tables as objects whose member names are the decimal keys in insertion order (an
// absent table as null), nested records as nested objects, date-times as ISO 8601 text.
//
// Reading fills the members present and leaves the others at their defaults; members this
// version does not know are ignored. Nothing is returned when the text is not a JSON object or
// a known member holds a value of the wrong type.

#include <optional>
#include <string>
#include <string_view>

#include "player_data/DataSetting.h"
#include "player_data/PlayerData.h"
#include "player_data/PlayerLevelData.h"
#include "player_data/PlayerSkinData.h"

namespace woffin {

std::string ToJsonText(const PlayerData& record);
std::string ToJsonText(const PlayerLevelData& record);
std::string ToJsonText(const PlayerSkinData& record);
std::string ToJsonText(const DataSetting& record);

std::optional<PlayerData> ParsePlayerData(std::string_view text);
std::optional<PlayerLevelData> ParsePlayerLevelData(std::string_view text);
std::optional<PlayerSkinData> ParsePlayerSkinData(std::string_view text);
std::optional<DataSetting> ParseDataSetting(std::string_view text);

}  // namespace woffin
