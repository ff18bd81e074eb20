#pragma once
// What the sequence and advert tests share: the headless services and scripted advert SDKs
// installed, in-memory stores in place, a started player record over a catalogue of a chosen
// number of normal levels and the skins of the skin catalogue in place, and a headless engine. The process-wide advert and level state is put
// back to its start-up values on both ends.

#include <memory>

#include "ads/AdSurfaces.h"
#include "ads/AdsManager.h"
#include "gameplay/LevelBonusUtility.h"
#include "platform/headless/HeadlessHost.h"
#include "platform/random/Random.h"
#include "platform/services/AdSdks.h"
#include "platform/services/headless/HeadlessAdSdks.h"
#include "platform/services/headless/HeadlessServices.h"
#include "platform/stores/MemoryPreferencesStore.h"
#include "platform/stores/MemorySaveFileStore.h"
#include "platform/stores/Stores.h"
#include "player_data/IGameCatalogue.h"
#include "player_data/PlayerDataManager.h"
#include "services/RemoteConfig.h"
#include "services/TrackingClass.h"
#include "skins/GameSkins.h"
#include "support/CountingAdSurfaces.h"
#include "support/TestCatalogue.h"

namespace woffin::testing {

inline void ResetAdvertAndLevelState() {
  AdsManager::actionFullAds = nullptr;
  AdsManager::actionRewarded = nullptr;
  AdsManager::forceAdspoisition = "endgame_btnNext";
  AdsManager::forceAdsPosition.clear();
  AdsManager::rewardpoisition = "initialize";
  AdsManager::rewardAdsPosition.clear();
  LevelBonusUtility::onBonusLevel = false;
  TrackingClass::failreason.clear();
  RemoteConfig::RestoreDefaults();
  Random::Shared().Seed(12345);
}

// The record's skin tables are as long as the skin catalogue the game scene shows, so that the
// skin-progress draw and the record agree.
class AdsTestWorld {
  template <class List>
  static int SkinCount(const List& list) {
    return static_cast<int>(list.size());
  }

 public:
  explicit AdsTestWorld(int normalLevels = 100)
      : sdks_(&mediation, &network),
        catalogue_(MakeCatalogue({.normalLevels = normalLevels,
                                  .bonusLevels = 3,
                                  .characterSkins = SkinCount(CurrentSkinConfig().listSkinCharacter),
                                  .houseSkins = SkinCount(CurrentSkinConfig().listSkinHouse),
                                  .backgroundSkins = SkinCount(CurrentSkinConfig().listSkinBackground)})) {
    ResetAdvertAndLevelState();
    AdSurfaces::Use(&surfaces);
    Stores::Use(&preferences, &saveFile);
    manager = std::make_unique<PlayerDataManager>(preferences, saveFile, catalogue_);
    manager->Start();
    services.analytics.Clear();
  }
  ~AdsTestWorld() {
    host.reset();
    manager.reset();
    Stores::Use(nullptr, nullptr);
    AdSurfaces::Use(nullptr);
    ResetAdvertAndLevelState();
  }

  PlayerData& record() { return manager->_playerData; }
  // Marks levels 1..n passed, as n wins would.
  void PassLevels(int n) {
    for (int id = 1; id <= n; ++id) manager->ChangeLevelScore(ETypeLevel::Normal, id, 1);
  }

  HeadlessServices services;
  HeadlessAdMediation mediation;
  HeadlessAdNetwork network;
  CountingAdSurfaces surfaces;
  MemoryPreferencesStore preferences;
  MemorySaveFileStore saveFile;
  std::unique_ptr<PlayerDataManager> manager;
  std::unique_ptr<HeadlessHost> host = std::make_unique<HeadlessHost>();

 private:
  ScopedAdSdks sdks_;
  StaticGameCatalogue catalogue_;
};

}  // namespace woffin::testing
