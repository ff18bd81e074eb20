#pragma once
// A started player data manager on in-memory stores, for tests that read the settings switches
// or the current level. Its settings can be changed directly through `manager._setting`.

#include "platform/stores/MemoryPreferencesStore.h"
#include "platform/stores/MemorySaveFileStore.h"
#include "player_data/IGameCatalogue.h"
#include "player_data/PlayerDataManager.h"

namespace woffin {

class ServicesPlayerRecord {
 public:
  ServicesPlayerRecord() : manager(preferences, saveFile, Catalogue()) { manager.Start(); }

  MemoryPreferencesStore preferences;
  MemorySaveFileStore saveFile;
  PlayerDataManager manager;

 private:
  static const StaticGameCatalogue& Catalogue() {
    static const StaticGameCatalogue catalogue = [] {
      StaticGameCatalogue c;
      c.normalLevels = 60;
      c.bonusLevels = 6;
      c.characterSkinNames = StaticGameCatalogue::NumberedNames("dog", 4);
      c.houseSkinNames = StaticGameCatalogue::NumberedNames("house", 2);
      c.backgroundSkinNames = StaticGameCatalogue::NumberedNames("bg", 2);
      return c;
    }();
    return catalogue;
  }
};

}  // namespace woffin
