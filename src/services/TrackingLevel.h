#pragma once
// The player's current level number (PlayerData.currentLV) as the analytics events report it.

namespace woffin {

int TrackingCurrentLevel();

}  // namespace woffin
