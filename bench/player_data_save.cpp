// What one change of the player record costs the frame thread, with its save to the real files:
// the change itself and the snapshot handed to the store writer, which makes the record's text
// and writes the files on its own thread (temp file, fsync, rename). Budget: a record change may
// cost the frame thread at most 1 % of a 16.7 ms frame (167 µs); the counter "of_budget" is
// each figure as that share (0.01 is the 1 %).
//
// Cases at 1,000 and 10,000 normal levels (the preferences file holds every record, so its size
// sets the cost of anything done whole): a coin change ("PlayerData" re-serialised), a level
// passed ("PlayerLevelData" re-serialised, the largest record). "Flushed" waits each time for
// the file to be on the disk: what the old synchronous save cost, for comparison only; the
// game flushes on focus loss, suspend and quit, not per change.

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "FrameBudget.h"
#include "PlayerDataBench.h"
#include "platform/stores/FilePreferencesStore.h"
#include "platform/stores/FileSaveFileStore.h"
#include "platform/stores/MemoryPreferencesStore.h"
#include "platform/stores/MemorySaveFileStore.h"
#include "player_data/PlayerDataManager.h"

namespace woffin {
namespace {

using bench::Catalogue;

// Times `change` on the frame thread of a manager on real files; `flush` also waits for the disk.
template <typename ChangeFn>
void RunOnFiles(benchmark::State& state, ChangeFn change, bool flush) {
  const auto folder = bench::MakeTempFolder();
  if (folder.empty()) {
    state.SkipWithError("no temporary folder");
    return;
  }
  const StaticGameCatalogue catalogue = Catalogue(static_cast<int>(state.range(0)));
  {
    FilePreferencesStore preferences(folder / kPreferencesFileName);
    FileSaveFileStore saveFile(folder / kSaveFileName);
    PlayerDataManager manager(preferences, saveFile, catalogue);
    manager.Start();
    manager.Flush();
    double seconds = 0;
    int step = 0;
    for (auto _ : state) {
      const auto start = std::chrono::steady_clock::now();
      change(manager, ++step);
      if (flush) manager.Flush();
      seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    manager.Flush();
    bench::ReportBudgetShare(state, seconds / static_cast<double>(state.iterations()));
    state.counters["file_bytes"] = static_cast<double>(preferences.ToText().size());
  }
  std::filesystem::remove_all(folder);
}

void CoinChange(PlayerDataManager& manager, int) { manager.ChangPlayerCoin(1); }
// A level passed: the next level of the table each time, wrapping round.
void LevelPassed(PlayerDataManager& manager, int step) {
  const int levels = manager.catalogue().NormalLevelCount();
  manager.ChangeLevelScore(ETypeLevel::Normal, 1 + step % levels, 1 + step / levels);
}

void BM_ChangPlayerCoin_FrameThread(benchmark::State& state) { RunOnFiles(state, CoinChange, false); }
BENCHMARK(BM_ChangPlayerCoin_FrameThread)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_ChangeLevelScore_FrameThread(benchmark::State& state) { RunOnFiles(state, LevelPassed, false); }
BENCHMARK(BM_ChangeLevelScore_FrameThread)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_ChangPlayerCoin_Flushed(benchmark::State& state) { RunOnFiles(state, CoinChange, true); }
BENCHMARK(BM_ChangPlayerCoin_Flushed)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// The change with no files at all: the record's own share of the cost.
void BM_ChangPlayerCoin_Memory(benchmark::State& state) {
  const StaticGameCatalogue catalogue = Catalogue(static_cast<int>(state.range(0)));
  MemoryPreferencesStore preferences;
  MemorySaveFileStore saveFile;
  PlayerDataManager manager(preferences, saveFile, catalogue);
  manager.Start();
  for (auto _ : state) manager.ChangPlayerCoin(1);
}
BENCHMARK(BM_ChangPlayerCoin_Memory)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace woffin
