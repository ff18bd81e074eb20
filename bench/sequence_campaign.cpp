// The level sequence under the headless campaign: the shipped game scene plays its first levels
// by their hint paths, with the simulated adverts answering. The counter "times_real_time"
// is how many seconds of game time the campaign simulates per second of wall time.
//
// And one frame of the sequence during a spawn: the frame in which the fade has covered the
// screen and the next level's copy is built and handed to the drawing controller, as the share
// of the 16.7 ms frame budget ("of_budget").

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>

#include "FrameBudget.h"
#include "gameplay/LevelHandler.h"
#include "platform/headless/HeadlessHost.h"
#include "platform/log/Log.h"
#include "platform/services/SimulatedAdMediation.h"
#include "platform/stores/MemoryPreferencesStore.h"
#include "platform/stores/MemorySaveFileStore.h"
#include "platform/stores/Stores.h"
#include "player_data/IGameCatalogue.h"
#include "player_data/PlayerDataManager.h"
#include "scenes/GameContent.h"
#include "scenes/GameScene.h"
#include "drivers/HeadlessCampaign.h"
#include "platform/assets/AssetsDirectory.h"

namespace {

using namespace woffin;

const GameContent& Content() {
  static const GameContent content = [] {
    std::string error;
    auto loaded = LoadGameContent(AssetsDirectory(), error);
    if (!loaded) {
      std::fprintf(stderr, "%s\n", error.c_str());
      std::abort();
    }
    return std::move(*loaded);
  }();
  return content;
}

// A fresh player on memory stores, the simulated adverts, and the game scene loaded.
struct Game {
  Game() : manager(preferences, saveFile, Catalogue()), sdks(&mediation, &network) {
    Stores::Use(&preferences, &saveFile);
    manager.Start();
    host = std::make_unique<HeadlessHost>();
    host->engine().SetScreenSize(1080, 1920);
    mediation.Attach(host->engine());
    GameSceneSetup setup;
    setup.content = &Content();
    RegisterScenes(host->engine(), setup);
    host->engine().LoadSceneImmediately(kLoadingSceneIndex);
    host->engine().LoadScene(kGameSceneIndex);
    host->Step();
  }
  ~Game() {
    host.reset();
    Stores::Use(nullptr, nullptr);
  }
  static const StaticGameCatalogue& Catalogue() {
    static const StaticGameCatalogue catalogue = [] {
      StaticGameCatalogue c;
      c.normalLevels = static_cast<int>(Content().levels._levels.size());
      c.bonusLevels = static_cast<int>(Content().levels._levelsBonus.size());
      c.characterSkinNames = StaticGameCatalogue::NumberedNames("dog", 2);
      c.houseSkinNames = StaticGameCatalogue::NumberedNames("house", 1);
      c.backgroundSkinNames = StaticGameCatalogue::NumberedNames("bg", 1);
      return c;
    }();
    return catalogue;
  }

  MemoryPreferencesStore preferences;
  MemorySaveFileStore saveFile;
  PlayerDataManager manager;
  SimulatedAdMediation mediation{AdFill::Fill};
  SimulatedAdNetwork network;
  ScopedAdSdks sdks;
  std::unique_ptr<HeadlessHost> host;
};

void BM_CampaignOfTenLevels(benchmark::State& state) {
  Log::SetMinimumLevel(LogLevel::Error);
  double gameSeconds = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto game = std::make_unique<Game>();
    std::ostringstream out;
    state.ResumeTiming();
    CampaignSettings settings;
    settings.levels = 10;
    const CampaignResult result = RunCampaign(*game->host, settings, out);
    state.PauseTiming();
    if (result.lost != 0) state.SkipWithError(("a level was lost:\n" + out.str()).c_str());
    gameSeconds += result.gameSeconds;
    game.reset();
    state.ResumeTiming();
  }
  state.counters["times_real_time"] = benchmark::Counter(gameSeconds, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_CampaignOfTenLevels)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_SequenceFrameThatSpawnsALevel(benchmark::State& state) {
  Log::SetMinimumLevel(LogLevel::Error);
  Game game;
  game.host->StepSeconds(2);  // the first spawn done
  LevelHandler* handler = FindGameScene(game.host->engine()).levelHandler;
  double seconds = 0;
  for (auto _ : state) {
    handler->RestartLevel();
    Level* before = handler->currentLevel();
    // Up to the frame before the fade-in completes; only the frames up to the spawn are timed.
    game.host->StepSeconds(LevelHandler::kFadeSeconds - 2 * HeadlessHost::kFrame);
    double spawn = 0;
    while (handler->currentLevel() == before) {
      const auto start = std::chrono::steady_clock::now();
      game.host->Step();
      spawn += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    state.SetIterationTime(spawn);
    seconds += spawn;
    game.host->StepSeconds(1.2);
  }
  if (state.iterations() > 0) bench::ReportBudgetShare(state, seconds / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_SequenceFrameThatSpawnsALevel)->Unit(benchmark::kMicrosecond)->UseManualTime();

}  // namespace
