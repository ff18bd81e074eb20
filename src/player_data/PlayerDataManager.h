#pragma once
// The owner of the player's persistent record: coins, level progress, owned and chosen skins,
// hints, the pending skin-progress reward, the lucky-spin counters and the sound settings.
//
// It loads the record once at start, repairs it against the current catalogues, takes over the
// progress an older version of the game kept in the save-file store, and offers the operations
// through which every other feature changes the record; each writes what it changed at once.
// Other features read the record's fields directly and, where their rules say so, write a field
// and then call the matching save operation.
//
// A plain class, so that it runs without the scene layer: the process starts one with StartUp
// (or a test builds one on its own stores and calls Start), and game code reaches it through
// Instance(). Main thread only.

#include <filesystem>

#include "core/ETypeSettingControl.h"
#include "core/Enumerations.h"
#include "platform/stores/PreferencesStore.h"
#include "platform/stores/SaveFileStore.h"
#include "player_data/DataSetting.h"
#include "player_data/ETypeSkin.h"
#include "player_data/IGameCatalogue.h"
#include "player_data/PlayerData.h"
#include "player_data/PlayerLevelData.h"
#include "player_data/PlayerSkinData.h"

namespace woffin {

class PlayerDataManager {
 public:
  // The frame rate the manager asks for when it starts.
  static constexpr int kTargetFrameRate = 60;

  // The stores and the catalogue must outlive the manager.
  PlayerDataManager(PreferencesStore& preferences, SaveFileStore& saveFile, const IGameCatalogue& catalogue);
  ~PlayerDataManager();
  PlayerDataManager(const PlayerDataManager&) = delete;
  PlayerDataManager& operator=(const PlayerDataManager&) = delete;

  // The running manager (the one whose Start succeeded); call only while HasInstance().
  static PlayerDataManager& Instance();
  static bool HasInstance();

  // Process start-up: resolves nothing itself (see ResolveDataDirectory), creates dataDir when
  // missing (mode 0700), opens DIR/preferences.json and DIR/savefile.json, puts them in place as
  // the process's Stores, then creates and starts the manager. The catalogue must outlive
  // ShutDown. nullptr, with an error logged, when the folder cannot be used. While a manager
  // started this way runs, a second call returns it.
  static PlayerDataManager* StartUp(const std::filesystem::path& dataDir, const IGameCatalogue& catalogue);
  // Ends what StartUp began: the manager, then the stores.
  static void ShutDown();

  // Start of the manager: becomes Instance, sets levelCompleteToday to 0, runs LoadData and asks
  // for kTargetFrameRate (recorded in targetFrameRate, and set on the running engine when there
  // is one). A manager started while another is Instance is a duplicate: it logs a warning,
  // loads nothing and returns false.
  bool Start();

  // ---- loading and saving
  // Builds the record from the stores, then CheckNullData, CheckDiffData, CheckOldData and
  // ApplyPendingWin, and owns the starter skins. A stored record keeps every field that reads;
  // a field of the wrong type or out of range keeps its default (logged by name). A record that
  // does not read at all, or is missing while other records are stored, is rebuilt alone with
  // defaults. The text of any record not read whole is kept beside the store first.
  void LoadData();
  // Builds every absent table (an absent or empty skin table) from the catalogues; SaveAll.
  void CheckNullData();
  // Grows or rebuilds every table whose length differs from its catalogue; SaveDataSkin.
  void CheckDiffData();
  // Takes over the older version's progress once (the save file exists and checkOldData is
  // false); in every case sets checkOldData and SaveAll.
  void CheckOldData();
  // A win left pending by a game that ended before its "next" (see PendingWin.h): when the level
  // won is still the current level, it is passed and the current level moves on to the next, as
  // "next" would have done (a "next" cut short may have moved on already); the coins the win
  // still owed are paid; the pending win is cleared. Applying it again changes nothing.
  void ApplyPendingWin();
  void SaveDataPlayer();
  // Writes the level record; a table absent in memory is first taken from the stored copy.
  void SaveDataLV();
  // Writes the skin record; a table absent in memory is first taken from the stored copy.
  void SaveDataSkin();
  void SaveDataSetting();
  // SaveDataLV, SaveDataSkin, SaveDataPlayer, SaveDataSetting, in this order.
  void SaveAll();
  // Every save hands the changed record to the stores, which write their files off the frame
  // thread; this waits until everything changed so far is on the disk. Called on quit (by
  // ShutDown), on focus loss and on suspend (SaveOnSuspend.h).
  void Flush();

  // ---- changing the record
  // Adds coin (either sign) to coins; no bound below, callers that spend check the balance.
  // The sum saturates at the ends of int instead of wrapping.
  void ChangPlayerCoin(int coin);
  void ChangePlayerHint(int hint);
  void ChangeCurrentLevel(int idLv);
  // A normal level's entry rises to score (never falls); a passed level opens the next one when
  // that is locked. A bonus call changes no table. Both then recount and save the levels.
  void ChangeLevelScore(ETypeLevel typeLevel, int idLV, int score);
  // levelCompleteCounts = passed normal levels; isCompleteAllLv once all are passed.
  void CheckLVCompleteCount();
  void ChangeCurrentSkinMale(int idSkin);
  void ChangeCurrentSkinFemale(int idSkin);
  void ChangeCurrentSkinHouse(int idSkin);
  void ChangeCurrentSkinBg(int idSkin);
  // Chooses a skin of a kind; a character skin by parity (odd female, even male).
  void ChangeCurrentSkin(ETypeSkin typeSkin, int idSkin);
  // Sets an entry of a skin table (adding it when absent); SaveDataSkin in every case.
  void ChangeDataSkin(ETypeSkin typeSkin, int idSkin, int state);
  // The entry of a skin table; -1 for a kind outside the three, or (logged as an error) for an
  // entry that does not exist.
  int GetDataSkin(ETypeSkin typeSkin, int idSkin) const;
  void ChangeDataNextSkin(bool active, ETypeSkin eTypeSkin, int idSkin);
  void ChangeDataSetting(ETypeSettingControl control, bool value);
  // Keeps (level, coins) as the win waiting for its "next"; (0, 0) forgets it.
  void ChangePendingWin(int level, int coins);
  // For testing levels: every entry of both level tables becomes 1, in memory only.
  void HackAllLevel();

  const IGameCatalogue& catalogue() const { return catalogue_; }

  // ---- the record, owned by the manager for the whole run
  PlayerData _playerData;
  PlayerLevelData _levelData;
  PlayerSkinData _skinData;
  DataSetting _setting;
  // Levels won since the program started; not persisted.
  int levelCompleteToday = 0;
  // The target frame rate asked for at Start (0 before).
  int targetFrameRate = 0;

 private:
  void LoadStoredRecords();
  void SetChosenSkin(int& field, int idSkin);

  PreferencesStore& preferences_;
  SaveFileStore& saveFile_;
  const IGameCatalogue& catalogue_;
};

}  // namespace woffin
