#include "services/TrackingLevel.h"

#include "player_data/PlayerData.h"

namespace woffin {

// Until the player data manager lands, a new player's level.
int TrackingCurrentLevel() { return PlayerData{}.currentLV; }

}  // namespace woffin
