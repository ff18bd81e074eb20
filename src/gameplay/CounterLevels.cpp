#include "gameplay/CounterLevels.h"

#include "ads/AdsManager.h"
#include "gameplay/LevelScreens.h"
#include "player_data/PlayerDataManager.h"

namespace woffin {

void CounterLevels::OnEnable() {
  if (_uIHandler) _uIHandler->NextClicked += Delegate<>::Bind(this, &CounterLevels::TryShowAD);
}

void CounterLevels::OnDisable() {
  if (_uIHandler) _uIHandler->NextClicked -= Delegate<>::Bind(this, &CounterLevels::TryShowAD);
}

void CounterLevels::TryShowAD() {
  if (PlayerDataManager::Instance()._playerData.currentLV % 10 == 0) return;
  // The sequence moves on by itself; the advert's end changes nothing here.
  if (AdsManager::instance) AdsManager::instance->ShowAdUnit([] {}, "next_click", false);
}

}  // namespace woffin
