#pragma once
// A started player data manager on in-memory stores, for tests that read the settings switches
// or the current level. Its settings can be changed directly through `manager._setting`.

#include "platform/stores/MemoryPreferencesStore.h"
#include "platform/stores/MemorySaveFileStore.h"
#include "player_data/PlayerDataManager.h"
#include "support/TestCatalogue.h"

namespace woffin {

class ServicesPlayerRecord {
 public:
  ServicesPlayerRecord() : manager(preferences, saveFile, Catalogue()) { manager.Start(); }

  MemoryPreferencesStore preferences;
  MemorySaveFileStore saveFile;
  PlayerDataManager manager;

 private:
  static const StaticGameCatalogue& Catalogue() {
    static const StaticGameCatalogue catalogue = testing::MakeCatalogue(
        {.normalLevels = 60, .bonusLevels = 6, .characterSkins = 4, .houseSkins = 2, .backgroundSkins = 2});
    return catalogue;
  }
};

}  // namespace woffin
