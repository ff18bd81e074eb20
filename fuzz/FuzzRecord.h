#pragma once
// One JSON record inside the preferences store, as the player data manager loads it beside the
// records of an earlier run (120 coins, level 7, skin 4 owned, level 1 passed). Beyond crashes
// and hangs this fails when a refusal names no record, when text not read whole is not kept
// aside, or when a field that was readable (coins, level, owned skins) is reset.

#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzCheck.h"
#include "platform/stores/MemoryPreferencesStore.h"
#include "platform/stores/MemorySaveFileStore.h"
#include "player_data/PersistedKeys.h"
#include "player_data/PlayerDataManager.h"
#include "player_data/PlayerRecordJson.h"

namespace woffin::fuzz {

inline StaticGameCatalogue RecordCatalogue() {
  StaticGameCatalogue catalogue;
  catalogue.normalLevels = 12;
  catalogue.bonusLevels = 3;
  catalogue.characterSkinNames = StaticGameCatalogue::NumberedNames("dog", 6);
  catalogue.houseSkinNames = StaticGameCatalogue::NumberedNames("house", 3);
  catalogue.backgroundSkinNames = StaticGameCatalogue::NumberedNames("bg", 2);
  return catalogue;
}

// Owned entries of a table that was read must stay owned after loading.
inline void CheckStillOwned(const std::optional<OrderedIntMap>& read, const std::optional<OrderedIntMap>& loaded,
                            const char* table) {
  if (!read) return;
  for (const auto& [index, value] : *read)
    if (value > 0) Check(loaded && loaded->Find(index).value_or(-1) > 0, std::string(table) + ": an owned entry was reset");
}

template <typename Record>
int LoadRecord(const char* key, RecordRead<Record> (*read)(std::string_view), const std::uint8_t* data,
               std::size_t size) {
  const std::string input(reinterpret_cast<const char*>(data), size);
  const StaticGameCatalogue catalogue = RecordCatalogue();
  MemoryPreferencesStore preferences;
  MemorySaveFileStore saveFile;
  {
    PlayerDataManager earlier(preferences, saveFile, catalogue);
    earlier.Start();
    earlier.ChangPlayerCoin(120);
    earlier.ChangeCurrentLevel(7);
    earlier.ChangeLevelScore(ETypeLevel::Normal, 1, 1);
    earlier.ChangeDataSkin(ETypeSkin::Character, 4, 1);
  }
  preferences.SetString(key, input);
  const RecordRead<Record> expected = read(input);

  RefusalsNameTheirSubject refusals({std::string("\"") + key + "\""});
  PlayerDataManager manager(preferences, saveFile, catalogue);
  manager.Start();

  if (!expected.complete()) {
    bool kept = false;
    for (const auto& [name, text] : preferences.unreadable()) kept = kept || (name == key && text == input);
    Check(kept, std::string(key) + " was not read whole and not kept aside");
  }
  if constexpr (std::is_same_v<Record, PlayerData>) {
    if (expected.Read("coins")) Check(manager._playerData.coins == expected.record.coins, "readable coins were reset");
    if (expected.Read("currentLV"))
      Check(manager._playerData.currentLV == expected.record.currentLV, "a readable level was reset");
  } else if constexpr (std::is_same_v<Record, PlayerSkinData>) {
    CheckStillOwned(expected.record.dataSkinCharacter, manager._skinData.dataSkinCharacter, "dataSkinCharacter");
    CheckStillOwned(expected.record.dataSkinHouse, manager._skinData.dataSkinHouse, "dataSkinHouse");
    CheckStillOwned(expected.record.dataSkinBG, manager._skinData.dataSkinBG, "dataSkinBG");
  } else if constexpr (std::is_same_v<Record, PlayerLevelData>) {
    CheckStillOwned(expected.record.dataLVNormal, manager._levelData.dataLVNormal, "dataLVNormal");
  }
  if constexpr (!std::is_same_v<Record, PlayerData>) {
    Check(manager._playerData.coins == 120, "coins were reset by a bad " + std::string(key));
  }
  // The starter skins are owned whatever was stored.
  for (const auto& [kind, index] : {std::pair{ETypeSkin::Character, 0}, std::pair{ETypeSkin::Character, 1},
                                    std::pair{ETypeSkin::House, 0}, std::pair{ETypeSkin::Background, 0}})
    Check(manager.GetDataSkin(kind, index) > 0, "a starter skin is not owned");
  return 0;
}

}  // namespace woffin::fuzz
