#include "services/TrackingLevel.h"

#include "player_data/PlayerDataManager.h"

namespace woffin {

int TrackingCurrentLevel() {
  // Without a manager there is no record yet: a new player's level.
  return PlayerDataManager::HasInstance() ? PlayerDataManager::Instance()._playerData.currentLV : PlayerData{}.currentLV;
}

}  // namespace woffin
