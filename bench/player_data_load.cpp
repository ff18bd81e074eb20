// Loading and repairing a stored player record with 1,000 and 10,000 normal levels (a tenth as
// many bonus levels), half of them passed: the start-up cost of the player data manager.
// "Files" opens both store files and runs LoadData (its repairs find nothing to change, so
// nothing is written); "Memory" runs LoadData alone on in-memory stores; "FirstStart" builds
// the new player and writes the records into an empty folder. "OpenStore" opens a preferences
// file of 10,000 and 100,000 entries: the time must grow tenfold, not a hundredfold (reading is
// linear). These are start-up costs, outside any frame; none is a share of the frame budget.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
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

// A player who has passed the first half of the levels.
void PlayHalf(PlayerDataManager& manager, int levels) {
  for (int level = 1; level <= levels / 2; ++level) manager._levelData.dataLVNormal->Set(level, 1);
  manager.SaveAll();
}

void BM_LoadData_Files(benchmark::State& state) {
  const int levels = static_cast<int>(state.range(0));
  const std::filesystem::path folder = bench::MakeTempFolder();
  if (folder.empty()) {
    state.SkipWithError("no temporary folder");
    return;
  }
  const StaticGameCatalogue catalogue = Catalogue(levels);
  {
    FilePreferencesStore preferences(folder / kPreferencesFileName);
    FileSaveFileStore saveFile(folder / kSaveFileName);
    PlayerDataManager manager(preferences, saveFile, catalogue);
    manager.Start();
    PlayHalf(manager, levels);
    state.counters["file_bytes"] = static_cast<double>(preferences.ToText().size());
  }
  for (auto _ : state) {
    FilePreferencesStore preferences(folder / kPreferencesFileName);
    FileSaveFileStore saveFile(folder / kSaveFileName);
    PlayerDataManager manager(preferences, saveFile, catalogue);
    manager.Start();
    benchmark::DoNotOptimize(manager._playerData.coins);
  }
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_LoadData_Files)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_LoadData_Memory(benchmark::State& state) {
  const int levels = static_cast<int>(state.range(0));
  const StaticGameCatalogue catalogue = Catalogue(levels);
  MemoryPreferencesStore preferences;
  MemorySaveFileStore saveFile;
  {
    PlayerDataManager manager(preferences, saveFile, catalogue);
    manager.Start();
    PlayHalf(manager, levels);
  }
  for (auto _ : state) {
    PlayerDataManager manager(preferences, saveFile, catalogue);
    manager.Start();
    benchmark::DoNotOptimize(manager._playerData.coins);
  }
}
BENCHMARK(BM_LoadData_Memory)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_FirstStart_Files(benchmark::State& state) {
  const int levels = static_cast<int>(state.range(0));
  const std::filesystem::path folder = bench::MakeTempFolder();
  if (folder.empty()) {
    state.SkipWithError("no temporary folder");
    return;
  }
  const StaticGameCatalogue catalogue = Catalogue(levels);
  for (auto _ : state) {
    state.PauseTiming();
    std::filesystem::remove(folder / kPreferencesFileName);
    state.ResumeTiming();
    FilePreferencesStore preferences(folder / kPreferencesFileName);
    FileSaveFileStore saveFile(folder / kSaveFileName);
    PlayerDataManager manager(preferences, saveFile, catalogue);
    manager.Start();
    benchmark::DoNotOptimize(manager._playerData.coins);
  }
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_FirstStart_Files)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_OpenStore_Entries(benchmark::State& state) {
  const auto entries = static_cast<int>(state.range(0));
  const std::filesystem::path folder = bench::MakeTempFolder();
  if (folder.empty()) {
    state.SkipWithError("no temporary folder");
    return;
  }
  {
    std::string text = "{\"ints\":{";
    for (int i = 0; i < entries; ++i) text += (i > 0 ? ",\"key" : "\"key") + std::to_string(i) + "\":" + std::to_string(i);
    text += "},\"floats\":{},\"strings\":{}}";
    std::ofstream(folder / kPreferencesFileName, std::ios::binary) << text;
  }
  for (auto _ : state) {
    FilePreferencesStore preferences(folder / kPreferencesFileName);
    benchmark::DoNotOptimize(preferences.GetInt("key7"));
  }
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_OpenStore_Entries)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace woffin
