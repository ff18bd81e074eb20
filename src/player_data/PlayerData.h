#pragma once
// The main player record. Its fields are in their stored order (PlayerRecordJson.h); the
// defaults are those of a new player.

#include "core/Enumerations.h"
#include "platform/clock/DateTime.h"
#include "player_data/PendingWin.h"
#include "player_data/RemoveAdsParttime.h"
#include "player_data/TryNewSkin.h"

namespace woffin {

struct PlayerData {
  bool checkOldData = false;  // the migration from the older version has run
  int coins = 0;              // changed only through PlayerDataManager::ChangPlayerCoin
  int currentLV = 1;          // number (from 1) of the normal level to play next
  ETypeLevel typeLevelCurrent = ETypeLevel::Normal;
  bool isCompleteAllLv = false;  // every normal level passed; never cleared
  int currentSkinMale = 0;       // chosen skins: indices into the catalogue lists
  int currentSkinFemale = 1;
  int currentSkinHouse = 0;
  int currentSkinBG = 0;
  int levelCompleteCounts = 0;  // normal levels passed
  int hintCount = 0;
  // Copies taken over from the older version; the features keep their own keys.
  int currentFreeCoinStep = 0;
  DateTime lastTimeTakeFreeCoin;
  RemoveAdsParttime removeAdsParttime;  // the ad manager reads isActive
  int indexDailyReward = 0;
  DateTime lastTimeTakeDaily;
  bool rate = false;
  int unlockSkinStep = 0;
  int newSkinShowCount = 0;
  TryNewSkin nextSkinReward;  // the skin-progress reward's offer
  int spinCount = 0;          // lucky-spin spins owned
  DateTime timeFreeSpin;      // moment of the last free spin
  PendingWin pendingWin;      // the win shown whose "next" has not run (added later: a record
                              // without it has none)

  bool operator==(const PlayerData&) const = default;
};

}  // namespace woffin
