#pragma once
// The player's record as the screens read and change it: the one the running player data
// manager holds (PlayerDataManager::Instance() throws when none runs).

#include "player_data/PlayerDataManager.h"

namespace woffin {

inline PlayerData& PlayerRecord() { return PlayerDataManager::Instance()._playerData; }

}  // namespace woffin
