#include "player_data/SkinSaver.h"

#include "platform/log/Log.h"
#include "player_data/PlayerDataManager.h"

namespace woffin {

namespace {

// The running manager; nullptr (logged) when called before one has started.
PlayerDataManager* ManagerIfRunning() {
  if (PlayerDataManager::HasInstance()) return &PlayerDataManager::Instance();
  Log::Error("SkinSaver used before the player data manager started");
  return nullptr;
}

// What a new player has chosen, for reads before the manager has started.
const PlayerData kNewPlayer;

}  // namespace

void SkinSaver::SaveMaleSkinIndex(int index) {
  if (auto* manager = ManagerIfRunning()) manager->ChangeCurrentSkinMale(index);
}
void SkinSaver::SaveFemaleSkinIndex(int index) {
  if (auto* manager = ManagerIfRunning()) manager->ChangeCurrentSkinFemale(index);
}
void SkinSaver::SaveHouseSkinIndex(int index) {
  if (auto* manager = ManagerIfRunning()) manager->ChangeCurrentSkinHouse(index);
}
void SkinSaver::SaveBackgroundSkinIndex(int index) {
  if (auto* manager = ManagerIfRunning()) manager->ChangeCurrentSkinBg(index);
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
