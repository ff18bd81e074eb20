// The preferences store file (DIR/preferences.json) as the game opens it: the store reads it,
// the player data manager loads and repairs the records in it, a coin change is saved.
// Beyond crashes and hangs this fails when a refusal names no file or record, or when text the
// game could not use is neither kept in place nor kept aside.

#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzCheck.h"
#include "platform/json/JsonReader.h"
#include "platform/stores/FilePreferencesStore.h"
#include "platform/stores/MemorySaveFileStore.h"
#include "player_data/PersistedKeys.h"
#include "player_data/PlayerDataManager.h"
#include "player_data/PlayerRecordJson.h"

namespace woffin {
namespace {

// Whether the game reads the record text whole; what it does not must be kept aside.
bool ReadsWhole(const std::string& key, const std::string& text) {
  if (key == keys::PlayerData) return ReadPlayerData(text).complete();
  if (key == keys::PlayerLevelData) return ReadPlayerLevelData(text).complete();
  if (key == keys::PlayerSkinData) return ReadPlayerSkinData(text).complete();
  return ReadDataSetting(text).complete();
}

// The value the store takes for `key`: the last of that name in the section the game reads
// ("strings", else "ints", else "floats"), as text.
std::optional<std::pair<bool, std::string>> StoredRecord(const OrderedJson& root, const std::string& key) {
  for (const char* section : {"strings", "ints", "floats"}) {
    const auto found = root.find(section);
    if (found == root.end() || !found->is_object()) continue;
    std::optional<std::pair<bool, std::string>> last;
    for (const auto& [name, value] : found->get_ref<const OrderedJson::object_t&>())
      if (name == key) last = std::make_pair(value.is_string(), value.is_string() ? value.get<std::string>() : value.dump());
    if (last) return last;
  }
  return std::nullopt;
}

}  // namespace
}  // namespace woffin

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace woffin;
  const std::string input(reinterpret_cast<const char*>(data), size);
  fuzz::ScratchFolder folder;
  const auto path = folder.path() / kPreferencesFileName;
  fuzz::WriteFile(path, input);

  StaticGameCatalogue catalogue;
  catalogue.normalLevels = 12;
  catalogue.bonusLevels = 3;
  catalogue.characterSkinNames = StaticGameCatalogue::NumberedNames("dog", 6);
  catalogue.houseSkinNames = StaticGameCatalogue::NumberedNames("house", 3);
  catalogue.backgroundSkinNames = StaticGameCatalogue::NumberedNames("bg", 2);

  bool savesToDisk = true;
  {
    fuzz::RefusalsNameTheirSubject refusals(
        {path.string(), "\"PlayerData\"", "\"PlayerLevelData\"", "\"PlayerSkinData\"", "\"Setting\"", "reload data player"});
    FilePreferencesStore preferences(path);
    MemorySaveFileStore saveFile;
    PlayerDataManager manager(preferences, saveFile, catalogue);
    manager.Start();
    manager.ChangPlayerCoin(1);
    manager.Flush();
    savesToDisk = preferences.savesToDisk();
  }

  const std::string after = fuzz::ReadFile(path);
  if (!savesToDisk) {
    fuzz::Check(after == input, "a store running in memory changed its file");
    return 0;
  }
  if (after == input || fuzz::KeptAside(folder.path(), "preferences.json.corrupt-", input)) return 0;
  // The file was read and rewritten: every record it held is either read whole or kept aside.
  const auto read = ReadJson(input);
  fuzz::Check(read.ok() && read.value.is_object(), "an unreadable file was replaced without a copy");
  for (const std::string key : {keys::PlayerData, keys::PlayerLevelData, keys::PlayerSkinData, keys::Setting}) {
    const auto stored = StoredRecord(read.value, key);
    if (!stored) continue;
    const auto& [isText, text] = *stored;
    if (isText && ReadsWhole(key, text)) continue;
    fuzz::Check(fuzz::KeptAside(folder.path(), "preferences.json." + key + ".corrupt-", text),
                "record " + key + " was not read whole and not kept aside");
  }
  return 0;
}
