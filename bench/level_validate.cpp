// The level validator on the shipped catalogue: reading a level file into its document, one
// level's full validation (layout, hint walk in the engine, straight lines, difficulty), and the
// whole catalogue as `woffin-levels validate` runs it.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "level_file/LevelCatalogue.h"
#include "level_file/LevelDocumentReader.h"
#include "platform/log/Log.h"
#include "level_file/LevelCatalogue.h"
#include "platform/assets/AssetsDirectory.h"
#include "drivers/LevelValidator.h"

namespace woffin {
namespace {

// The file is read on the first call and the result kept for the whole process, so no timed loop
// pays for it. A failed read gives a default catalogue, which is why each benchmark checks for an
// empty list first.
const LevelCatalogue& Catalogue() {
  static const LevelCatalogue catalogue = [] {
    std::string error;
    return ReadLevelCatalogue(CataloguePath(AssetsDirectory()), error).value_or(LevelCatalogue{});
  }();
  return catalogue;
}

void BM_ReadLevelDocument(benchmark::State& state) {
  const std::vector<std::string> files = Catalogue().All();
  if (files.empty()) return state.SkipWithError("no catalogue");
  std::size_t i = 0;
  // Cycles through the files, so the figure is a mean over them: with 3 files the indices run 0,
  // 1, 2, 0. The empty check above also keeps the modulo from dividing by zero.
  for (auto _ : state) benchmark::DoNotOptimize(ReadLevelDocument(files[i++ % files.size()]));
}
BENCHMARK(BM_ReadLevelDocument);

void BM_ValidateLastNormalLevel(benchmark::State& state) {
  // The reference stays valid because the catalogue is static.
  const std::vector<std::string>& normal = Catalogue().normal;
  if (normal.empty()) return state.SkipWithError("no catalogue");
  Log::SetMinimumLevel(LogLevel::Warning);
  // Level numbers start at 1, so the last level's number equals the list's size.
  for (auto _ : state) benchmark::DoNotOptimize(ValidateLevel(normal.back(), static_cast<int>(normal.size())));
}
BENCHMARK(BM_ValidateLastNormalLevel)->Unit(benchmark::kMillisecond);

void BM_ValidateCatalogue(benchmark::State& state) {
  const LevelCatalogue& catalogue = Catalogue();
  if (catalogue.normal.empty()) return state.SkipWithError("no catalogue");
  Log::SetMinimumLevel(LogLevel::Warning);
  for (auto _ : state) {
    for (std::size_t i = 0; i < catalogue.normal.size(); ++i)
      benchmark::DoNotOptimize(ValidateLevel(catalogue.normal[i], static_cast<int>(i) + 1));
    // Bonus levels have no place in the normal sequence and pass 0 as their number.
    for (const std::string& bonus : catalogue.bonus) benchmark::DoNotOptimize(ValidateLevel(bonus, 0));
  }
  // One iteration covers this many levels; divide its time by the count for the mean per level.
  state.counters["levels"] = static_cast<double>(catalogue.normal.size() + catalogue.bonus.size());
}
BENCHMARK(BM_ValidateCatalogue)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace woffin
