// The level sequence under the headless campaign: the shipped game scene plays its first levels
// by their hint paths, with the simulated adverts answering. The counter "times_real_time"
// is how many seconds of game time the campaign simulates per second of wall time.
//
// And one frame of the sequence during a spawn: the frame in which the fade has covered the
// screen and the next level's copy is built and handed to the drawing controller, as the share
// of the 16.7 ms frame budget ("of_budget").

#include <benchmark/benchmark.h>

#include <chrono>
#include <sstream>
#include <string>

#include "CampaignGame.h"
#include "FrameBudget.h"
#include "gameplay/LevelHandler.h"
#include "platform/log/Log.h"
#include "scenes/GameScene.h"
#include "drivers/HeadlessCampaign.h"

namespace {

using namespace woffin;
using bench::Game;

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
