// One coin change with its save: the player record rewritten into the preferences file
// (atomically, with its fsync) on a real folder, and the same on the in-memory store to show
// what is serialisation and what is the disk.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "platform/stores/FilePreferencesStore.h"
#include "platform/stores/FileSaveFileStore.h"
#include "platform/stores/MemoryPreferencesStore.h"
#include "platform/stores/MemorySaveFileStore.h"
#include "PlayerDataBench.h"
#include "player_data/PlayerDataManager.h"

namespace woffin {
namespace {

using bench::Catalogue;

using bench::MakeTempFolder;

// Levels in the record: the preferences file holds every record, so its size sets the cost.
void BM_ChangPlayerCoin_File(benchmark::State& state) {
  const auto folder = MakeTempFolder();
  const StaticGameCatalogue catalogue = Catalogue(static_cast<int>(state.range(0)));
  {
    FilePreferencesStore preferences(folder / kPreferencesFileName);
    FileSaveFileStore saveFile(folder / kSaveFileName);
    PlayerDataManager manager(preferences, saveFile, catalogue);
    manager.Start();
    for (auto _ : state) manager.ChangPlayerCoin(1);
    state.counters["file_bytes"] = static_cast<double>(preferences.ToText().size());
  }
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_ChangPlayerCoin_File)->Arg(300)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_ChangPlayerCoin_Memory(benchmark::State& state) {
  const StaticGameCatalogue catalogue = Catalogue(static_cast<int>(state.range(0)));
  MemoryPreferencesStore preferences;
  MemorySaveFileStore saveFile;
  PlayerDataManager manager(preferences, saveFile, catalogue);
  manager.Start();
  for (auto _ : state) manager.ChangPlayerCoin(1);
}
BENCHMARK(BM_ChangPlayerCoin_Memory)->Arg(300)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace woffin
