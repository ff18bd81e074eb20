#include "player_data/SkinSaver.h"

#include "platform/log/Log.h"
#include "player_data/PlayerDataManager.h"

namespace woffin {

namespace {

// The running manager, or nullptr before one has started. A save then is lost and logged; a
// read is not: the level tools draw levels with no player record at all, in a new player's looks.
PlayerDataManager* ManagerIfRunning() {
  return PlayerDataManager::HasInstance() ? &PlayerDataManager::Instance() : nullptr;
}

PlayerDataManager* ManagerForSave() {
  auto* manager = ManagerIfRunning();
  if (manager == nullptr) Log::Error("SkinSaver used before the player data manager started");
  return manager;
}

// What a new player has chosen, for reads before the manager has started.
const PlayerData kNewPlayer;

}  // namespace

void SkinSaver::SaveMaleSkinIndex(int index) {
  if (auto* manager = ManagerForSave()) manager->ChangeCurrentSkinMale(index);
}
void SkinSaver::SaveFemaleSkinIndex(int index) {
  if (auto* manager = ManagerForSave()) manager->ChangeCurrentSkinFemale(index);
}
void SkinSaver::SaveHouseSkinIndex(int index) {
  if (auto* manager = ManagerForSave()) manager->ChangeCurrentSkinHouse(index);
}
void SkinSaver::SaveBackgroundSkinIndex(int index) {
  if (auto* manager = ManagerForSave()) manager->ChangeCurrentSkinBg(index);
}

int SkinSaver::LoadMaleSkin() {
  const auto* manager = ManagerIfRunning();
  return (manager != nullptr ? manager->_playerData : kNewPlayer).currentSkinMale;
}
int SkinSaver::LoadFemaleSkin() {
  const auto* manager = ManagerIfRunning();
  return (manager != nullptr ? manager->_playerData : kNewPlayer).currentSkinFemale;
}
int SkinSaver::LoadHouseSkin() {
  const auto* manager = ManagerIfRunning();
  return (manager != nullptr ? manager->_playerData : kNewPlayer).currentSkinHouse;
}
int SkinSaver::LoadSkinBg() {
  const auto* manager = ManagerIfRunning();
  return (manager != nullptr ? manager->_playerData : kNewPlayer).currentSkinBG;
}

}  // namespace woffin
