#include "player_data/PlayerDataManager.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <optional>
#include <type_traits>

#include "platform/log/Log.h"
#include "platform/scene/Engine.h"
#include "platform/stores/Stores.h"
#include "player_data/PersistedKeys.h"
#include "player_data/PlayerRecordJson.h"
#include "core/DateTimeUtility.h"

namespace woffin {

namespace {

PlayerDataManager* gInstance = nullptr;

// What StartUp opened, ended by ShutDown.
struct StartedManager {
  FileStores stores;
  std::unique_ptr<PlayerDataManager> manager;
};
std::optional<StartedManager>& Started() {
  static std::optional<StartedManager> started;
  return started;
}

int SaturatingAdd(int value, int amount) {
  const long long sum = static_cast<long long>(value) + amount;
  return static_cast<int>(std::clamp<long long>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

int NonNegative(int count) { return std::max(count, 0); }

// Levels 1..count: level 1 open, the others locked.
OrderedIntMap NewLevelTable(int count) {
  OrderedIntMap table;
  for (int level = 1; level <= count; ++level) table.Set(level, level == 1 ? 0 : -1);
  return table;
}

// Skins 0..count-1: the first `owned` owned, the others not.
OrderedIntMap NewSkinTable(int count, int owned) {
  OrderedIntMap table;
  for (int index = 0; index < count; ++index) table.Set(index, index < owned ? 1 : -1);
  return table;
}

// When a table's length differs from its catalogue's, or it lacks a key of the catalogue:
// every catalogue key locked or not owned, then every old entry copied over by its key (an old
// key beyond the catalogue stays).
void FollowCatalogue(std::optional<OrderedIntMap>& table, int count, int firstKey) {
  if (!table) return;
  bool follows = table->size() == static_cast<std::size_t>(count);
  for (int key = firstKey; follows && key < firstKey + count; ++key) follows = table->Contains(key);
  if (follows) return;
  OrderedIntMap resized;
  for (int key = firstKey; key < firstKey + count; ++key) resized.Set(key, -1);
  for (const auto& [key, value] : *table) resized.Set(key, value);
  table = std::move(resized);
}

template <typename Record>
using Reader = RecordRead<Record> (*)(std::string_view);

enum class StoredRecord { Missing, Unreadable, Repaired, Read };

// Reads one stored record. A record that reads only in part keeps the fields that read (each
// other field is logged by name and keeps its default); a record that does not read at all, or
// is stored as a number instead of text, is rebuilt. Either way its text is kept aside first.
template <typename Record>
StoredRecord ReadStoredRecord(PreferencesStore& preferences, const char* key, Reader<Record> read, Record& out) {
  const auto text = preferences.StoredText(key);
  if (!text) return StoredRecord::Missing;
  std::string what = "player record \"";
  what.append(key).append("\"");
  if (!preferences.HoldsString(key)) {
    Log::Error(what + " is stored as a number, not as text; rebuilt with defaults");
    preferences.KeepUnreadableText(key, *text);
    return StoredRecord::Unreadable;
  }
  RecordRead<Record> result = read(*text);
  if (result.complete()) {
    out = std::move(result.record);
    return StoredRecord::Read;
  }
  if (!result.isObject) {
    Log::Error(what + " cannot be read (" + result.problems.front() + "); rebuilt with defaults");
    preferences.KeepUnreadableText(key, *text);
    return StoredRecord::Unreadable;
  }
  for (const auto& problem : result.problems)
    Log::Error(what + ": field " + problem + "; it keeps its default, the other fields are kept");
  preferences.KeepUnreadableText(key, *text);
  out = std::move(result.record);
  if constexpr (std::is_same_v<Record, PlayerData>) {
    // The record was there, so this version ran before and its migration is done (see below).
    if (!result.Read("checkOldData")) out.checkOldData = true;
  }
  return StoredRecord::Repaired;
}

bool Rebuilt(StoredRecord state) { return state == StoredRecord::Missing || state == StoredRecord::Unreadable; }

void LogMissing(const char* key) {
  std::string message = "player record: \"";
  message.append(key).append("\" is missing; rebuilt with defaults, the other records are kept");
  Log::Error(message);
}

// Starter skins a player always owns: characters 0 and 1, house 0, background 0.
void OwnStarterSkins(PlayerSkinData& skins) {
  const auto own = [](std::optional<OrderedIntMap>& table, int index) {
    if (!table) return;
    const auto value = table->Find(index);
    if (!value || *value <= 0) table->Set(index, 1);
  };
  own(skins.dataSkinCharacter, 0);
  own(skins.dataSkinCharacter, 1);
  own(skins.dataSkinHouse, 0);
  own(skins.dataSkinBG, 0);
}

}  // namespace

PlayerDataManager::PlayerDataManager(PreferencesStore& preferences, SaveFileStore& saveFile,
                                     const IGameCatalogue& catalogue)
    : preferences_(preferences), saveFile_(saveFile), catalogue_(catalogue) {}

PlayerDataManager::~PlayerDataManager() {
  if (gInstance == this) gInstance = nullptr;
}

PlayerDataManager& PlayerDataManager::Instance() { return *gInstance; }
bool PlayerDataManager::HasInstance() { return gInstance != nullptr; }

PlayerDataManager* PlayerDataManager::StartUp(const std::filesystem::path& dataDir, const IGameCatalogue& catalogue) {
  if (HasInstance()) {
    Log::Warning("player data manager already started; the running one is kept");
    return gInstance;
  }
  std::string error;
  auto stores = OpenFileStores(dataDir, error);
  if (!stores) {
    Log::Error("player data cannot be kept: " + error);
    return nullptr;
  }
  Stores::Use(stores->preferences.get(), stores->saveFile.get());
  auto manager = std::make_unique<PlayerDataManager>(*stores->preferences, *stores->saveFile, catalogue);
  manager->Start();
  // Only now: the migration from the older version asks whether the save file existed before.
  stores->saveFile->CreateIfMissing();
  // The first saves of a start go to the disk before the game goes on.
  manager->Flush();
  auto& started = Started();
  started = StartedManager{std::move(*stores), std::move(manager)};
  return started->manager.get();
}

void PlayerDataManager::ShutDown() {
  auto& started = Started();
  if (!started) return;
  started->manager.reset();
  Stores::Use(nullptr, nullptr);
  started.reset();
}

bool PlayerDataManager::Start() {
  if (gInstance != nullptr && gInstance != this) {
    Log::Warning("a second player data manager was started; it is left unused");
    return false;
  }
  gInstance = this;
  levelCompleteToday = 0;
  LoadData();
  targetFrameRate = kTargetFrameRate;
  if (Engine::HasCurrent()) Engine::Current().SetTargetFrameRate(kTargetFrameRate);
  return true;
}

// ---- loading

void PlayerDataManager::LoadStoredRecords() {
  const StoredRecord player = ReadStoredRecord(preferences_, keys::PlayerData, &ReadPlayerData, _playerData);
  if (Rebuilt(player)) {
    if (player == StoredRecord::Missing) LogMissing(keys::PlayerData);
    _playerData = PlayerData();
    // Other records exist, so this version ran before and its migration has already been done;
    // running it again would overwrite the skin tables with the older version's values.
    _playerData.checkOldData = true;
  }
  if (const auto state = ReadStoredRecord(preferences_, keys::PlayerLevelData, &ReadPlayerLevelData, _levelData);
      Rebuilt(state)) {
    if (state == StoredRecord::Missing) LogMissing(keys::PlayerLevelData);
    _levelData = PlayerLevelData();
  }
  if (const auto state = ReadStoredRecord(preferences_, keys::PlayerSkinData, &ReadPlayerSkinData, _skinData);
      Rebuilt(state)) {
    if (state == StoredRecord::Missing) LogMissing(keys::PlayerSkinData);
    _skinData = PlayerSkinData();
  }
}

void PlayerDataManager::LoadData() {
  // A new player only when none of the records is stored: a missing "PlayerData" beside the
  // others is rebuilt alone, never at the cost of the progress, skins and settings stored.
  const bool anyRecord = preferences_.HasKey(keys::PlayerData) || preferences_.HasKey(keys::PlayerLevelData) ||
                         preferences_.HasKey(keys::PlayerSkinData) || preferences_.HasKey(keys::Setting);
  if (anyRecord) {
    LoadStoredRecords();
  } else {
    _playerData = PlayerData();
    _setting = DataSetting();
    CheckNullData();
    SaveAll();
  }

  const StoredRecord setting = ReadStoredRecord(preferences_, keys::Setting, &ReadDataSetting, _setting);
  if (Rebuilt(setting)) {
    _setting = DataSetting();
    SaveDataSetting();
  }

  CheckNullData();
  CheckDiffData();
  CheckOldData();
  ApplyPendingWin();
  // After any repair or migration the starter skins are owned: they are the ones in use until
  // the player picks others.
  OwnStarterSkins(_skinData);
  SaveDataSkin();
}

void PlayerDataManager::Flush() {
  preferences_.Flush();
  saveFile_.Flush();
}

void PlayerDataManager::CheckNullData() {
  if (!_levelData.dataLVNormal) _levelData.dataLVNormal = NewLevelTable(catalogue_.NormalLevelCount());
  if (!_levelData.dataLVBonus) _levelData.dataLVBonus = NewLevelTable(catalogue_.BonusLevelCount());
  if (!_skinData.dataSkinCharacter || _skinData.dataSkinCharacter->empty())
    _skinData.dataSkinCharacter = NewSkinTable(catalogue_.SkinCount(ETypeSkin::Character), 2);
  if (!_skinData.dataSkinHouse || _skinData.dataSkinHouse->empty())
    _skinData.dataSkinHouse = NewSkinTable(catalogue_.SkinCount(ETypeSkin::House), 1);
  if (!_skinData.dataSkinBG || _skinData.dataSkinBG->empty())
    _skinData.dataSkinBG = NewSkinTable(catalogue_.SkinCount(ETypeSkin::Background), 1);
  SaveAll();
}

void PlayerDataManager::CheckDiffData() {
  FollowCatalogue(_levelData.dataLVNormal, NonNegative(catalogue_.NormalLevelCount()), 1);
  FollowCatalogue(_levelData.dataLVBonus, NonNegative(catalogue_.BonusLevelCount()), 1);
  FollowCatalogue(_skinData.dataSkinCharacter, NonNegative(catalogue_.SkinCount(ETypeSkin::Character)), 0);
  FollowCatalogue(_skinData.dataSkinHouse, NonNegative(catalogue_.SkinCount(ETypeSkin::House)), 0);
  FollowCatalogue(_skinData.dataSkinBG, NonNegative(catalogue_.SkinCount(ETypeSkin::Background)), 0);
  SaveDataSkin();
}

void PlayerDataManager::CheckOldData() {
  if (saveFile_.FileExists() && !_playerData.checkOldData) {
    Log::Error("reload data player");
    PlayerData& data = _playerData;
    data.currentLV = saveFile_.LoadInt(keys::Level, 1);
    data.currentSkinMale = saveFile_.LoadInt(keys::Male, 0);
    data.currentSkinFemale = saveFile_.LoadInt(keys::Female, 1);
    data.currentSkinHouse = saveFile_.LoadInt(keys::House, 0);
    data.levelCompleteCounts = saveFile_.LoadInt(keys::Level, 0);
    data.currentFreeCoinStep = saveFile_.LoadInt(keys::currentFreeCoinStep, 0);
    data.lastTimeTakeFreeCoin = DateTime(saveFile_.LoadLong(keys::lasttimeFinish, DateTime::Now().ticks()));

    const std::int64_t noAdsEnd = saveFile_.LoadLong(keys::remainingTimeRemoveAds, 0);
    const bool noAdsActive = (DateTime(noAdsEnd) - DateTime::Now()).WholeSeconds() > 0;
    data.removeAdsParttime = RemoveAdsParttime(noAdsActive, saveFile_.LoadInt(keys::currentRemoveAdsStep, 0), noAdsEnd);

    data.indexDailyReward = saveFile_.LoadInt(keys::currentDailyBonusDay, 0);
    const DateTime lastDaily = saveFile_.LoadDateTime(keys::lastReceiveDailyBonusTime, *DateTime::FromParts(2000, 1, 1));
    data.lastTimeTakeDaily = DateTimeUtility::Get(lastDaily.ToString());

    // Levels beyond the catalogue do not exist; a larger stored count marks every level.
    // (The tables exist: CheckNullData built any that were absent.)
    const int passed = std::min(data.levelCompleteCounts, catalogue_.NormalLevelCount());
    if (auto& levels = _levelData.dataLVNormal)
      for (int level = 1; level <= passed; ++level) levels->Set(level, 1);
    for (const ETypeSkin kind : {ETypeSkin::Character, ETypeSkin::House}) {
      auto& table = *_skinData.TableOf(kind);
      if (!table) continue;
      const int count = catalogue_.SkinCount(kind);
      for (int index = 0; index < count; ++index)
        table->Set(index, saveFile_.LoadInt(catalogue_.SkinName(kind, index), -1));
    }
  }
  _playerData.checkOldData = true;
  SaveAll();
}

void PlayerDataManager::ApplyPendingWin() {
  const PendingWin win = _playerData.pendingWin;
  if (win == PendingWin()) return;
  Log::Info("the win of level " + std::to_string(win.level) + " was left before its next; it is applied now");
  if (win.level >= 1 && win.level <= catalogue_.NormalLevelCount() && _playerData.currentLV == win.level)
    ChangeLevelScore(ETypeLevel::Normal, win.level, 1);
  // One write: the level moved on, the coins paid and the win cleared reach the disk together,
  // so a start cut short applies the win again, never twice.
  if (_playerData.currentLV == win.level) _playerData.currentLV = win.level + 1;
  _playerData.coins = SaturatingAdd(_playerData.coins, std::max(win.coins, 0));
  _playerData.pendingWin = PendingWin();
  SaveDataPlayer();
}

// ---- saving

void PlayerDataManager::SaveDataPlayer() {
  // Saved on every coin, hint and level change: its text is made off the frame thread, from a
  // copy, and only once for changes that come faster than the store writes.
  preferences_.SetStringLater(keys::PlayerData, [copy = _playerData] { return ToJsonText(copy); });
}

void PlayerDataManager::SaveDataLV() {
  if (!_levelData.dataLVNormal || !_levelData.dataLVBonus) {
    const auto read = ReadPlayerLevelData(preferences_.GetString(keys::PlayerLevelData));
    if (const auto* stored = read.isObject ? &read.record : nullptr) {
      if (!_levelData.dataLVNormal) _levelData.dataLVNormal = stored->dataLVNormal;
      if (!_levelData.dataLVBonus) _levelData.dataLVBonus = stored->dataLVBonus;
    }
  }
  // The largest record (a table entry per level): its text is made off the frame thread, from a
  // copy of the tables' entries.
  preferences_.SetStringLater(keys::PlayerLevelData,
                              [copy = CopyLevelTables(_levelData)] { return ToJsonText(copy); });
}

void PlayerDataManager::SaveDataSkin() {
  // The stored copy is only needed when a table is absent; reading it otherwise would change nothing.
  if (!_skinData.dataSkinCharacter || !_skinData.dataSkinHouse || !_skinData.dataSkinBG) {
    const auto read = ReadPlayerSkinData(preferences_.GetString(keys::PlayerSkinData));
    if (const auto* stored = read.isObject ? &read.record : nullptr) {
      if (!_skinData.dataSkinCharacter) _skinData.dataSkinCharacter = stored->dataSkinCharacter;
      if (!_skinData.dataSkinHouse) _skinData.dataSkinHouse = stored->dataSkinHouse;
      if (!_skinData.dataSkinBG) _skinData.dataSkinBG = stored->dataSkinBG;
    }
  }
  preferences_.SetString(keys::PlayerSkinData, ToJsonText(_skinData));
}

void PlayerDataManager::SaveDataSetting() { preferences_.SetString(keys::Setting, ToJsonText(_setting)); }

void PlayerDataManager::SaveAll() {
  SaveDataLV();
  SaveDataSkin();
  SaveDataPlayer();
  SaveDataSetting();
}

// ---- changing the record

void PlayerDataManager::ChangPlayerCoin(int coin) {
  _playerData.coins = SaturatingAdd(_playerData.coins, coin);
  SaveDataPlayer();
}

void PlayerDataManager::ChangePlayerHint(int hint) {
  _playerData.hintCount = SaturatingAdd(_playerData.hintCount, hint);
  SaveDataPlayer();
}

void PlayerDataManager::ChangeCurrentLevel(int idLv) {
  _playerData.currentLV = idLv;
  SaveDataPlayer();
}

void PlayerDataManager::ChangeLevelScore(ETypeLevel typeLevel, int idLV, int score) {
  auto& table = _levelData.dataLVNormal;
  if (typeLevel == ETypeLevel::Normal && table) {
    const auto current = table->Find(idLV);
    if (!current) {
      Log::Error("ChangeLevelScore: normal level " + std::to_string(idLV) + " is not in the level table");
    } else if (*current < score) {
      table->Set(idLV, score);
      const auto next = table->Find(idLV + 1);
      if (score > 0 && idLV < catalogue_.NormalLevelCount() && next && *next < 0) table->Set(idLV + 1, 0);
    }
  }
  CheckLVCompleteCount();
  SaveDataLV();
}

void PlayerDataManager::CheckLVCompleteCount() {
  if (const auto& table = _levelData.dataLVNormal) {
    _playerData.levelCompleteCounts = static_cast<int>(
        std::count_if(table->begin(), table->end(), [](const OrderedIntMap::Entry& entry) { return entry.second > 0; }));
  }
  if (_playerData.levelCompleteCounts >= catalogue_.NormalLevelCount()) _playerData.isCompleteAllLv = true;
  SaveDataPlayer();
}

void PlayerDataManager::SetChosenSkin(int& field, int idSkin) {
  field = idSkin;
  SaveDataPlayer();
}

void PlayerDataManager::ChangeCurrentSkinMale(int idSkin) { SetChosenSkin(_playerData.currentSkinMale, idSkin); }
void PlayerDataManager::ChangeCurrentSkinFemale(int idSkin) { SetChosenSkin(_playerData.currentSkinFemale, idSkin); }
void PlayerDataManager::ChangeCurrentSkinHouse(int idSkin) { SetChosenSkin(_playerData.currentSkinHouse, idSkin); }
void PlayerDataManager::ChangeCurrentSkinBg(int idSkin) { SetChosenSkin(_playerData.currentSkinBG, idSkin); }

void PlayerDataManager::ChangeCurrentSkin(ETypeSkin typeSkin, int idSkin) {
  switch (typeSkin) {
    case ETypeSkin::Background: _playerData.currentSkinBG = idSkin; break;
    case ETypeSkin::House: _playerData.currentSkinHouse = idSkin; break;
    case ETypeSkin::Character:
      (idSkin % 2 != 0 ? _playerData.currentSkinFemale : _playerData.currentSkinMale) = idSkin;
      break;
    default: SaveDataSkin(); return;
  }
  SaveDataPlayer();
  SaveDataSkin();
}

void PlayerDataManager::ChangeDataSkin(ETypeSkin typeSkin, int idSkin, int state) {
  if (auto* table = _skinData.TableOf(typeSkin)) {
    if (*table)
      (*table)->Set(idSkin, state);
    else
      Log::Error("ChangeDataSkin: the skin table is not loaded");
  }
  SaveDataSkin();
}

int PlayerDataManager::GetDataSkin(ETypeSkin typeSkin, int idSkin) const {
  const auto* table = _skinData.TableOf(typeSkin);
  if (table == nullptr) return -1;
  if (const auto value = *table ? (*table)->Find(idSkin) : std::nullopt) return *value;
  Log::Error("GetDataSkin: skin " + std::to_string(idSkin) + " of kind " + std::to_string(static_cast<int>(typeSkin)) +
             " is not in its table");
  return -1;
}

void PlayerDataManager::ChangeDataNextSkin(bool active, ETypeSkin eTypeSkin, int idSkin) {
  _playerData.nextSkinReward = TryNewSkin(active, eTypeSkin, idSkin);
  SaveDataPlayer();
}

void PlayerDataManager::ChangeDataSetting(ETypeSettingControl control, bool value) {
  switch (control) {
    case ETypeSettingControl::SOUND: _setting.enableSound = value; break;
    case ETypeSettingControl::MUSIC: _setting.enableMusic = value; break;
    case ETypeSettingControl::VIBRATE: _setting.enableVibrate = value; break;
  }
  SaveDataSetting();
}

void PlayerDataManager::ChangePendingWin(int level, int coins) {
  _playerData.pendingWin = PendingWin{level, coins};
  SaveDataPlayer();
}

void PlayerDataManager::HackAllLevel() {
  for (auto* table : {&_levelData.dataLVNormal, &_levelData.dataLVBonus}) {
    if (!*table) continue;
    OrderedIntMap passed;
    for (const auto& [level, value] : **table) passed.Set(level, 1);
    *table = std::move(passed);
  }
}

}  // namespace woffin
