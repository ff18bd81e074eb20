// Headless play of every level of the catalogue by its hint paths, on the simulated clock: how
// many times faster than real time the game simulates (goal: at least 5000 times). Measured in
// process (AutoplayLevels) and as a whole process (`woffin --headless --autoplay`, start-up and
// exit included), which is what a tool or a test run of the campaign pays. Not a share of a
// frame's budget: "times_real_time" is game seconds simulated per wall second.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "platform/log/Log.h"
#include "drivers/LevelAutoplay.h"
#include "level_file/LevelCatalogue.h"
#include "platform/assets/AssetsDirectory.h"

extern char** environ;

namespace woffin {
namespace {

std::vector<std::string> CatalogueFiles() {
  std::string error;
  const auto catalogue = ReadLevelCatalogue(CataloguePath(AssetsDirectory()), error);
  if (!catalogue) {
    std::fprintf(stderr, "bench_headless_campaign: no level catalogue (%s); refusing to time nothing\n", error.c_str());
    std::exit(1);
  }
  return catalogue->All();
}

// Game seconds of one play of the catalogue, from the engines' clocks.
double GameSecondsOf(const std::vector<std::string>& files) {
  double seconds = 0;
  int lost = 0;
  for (const std::string& file : files) {
    AutoplaySettings settings;
    settings.measureGaps = false;  // as `woffin --headless --autoplay` plays
    const LevelPlayOutcome outcome = PlayLevelByHints(file, settings);
    seconds += outcome.gameSeconds;
    lost += !outcome.won;
  }
  if (lost > 0) std::fprintf(stderr, "bench_headless_campaign: %d level(s) not won\n", lost);
  return seconds;
}

void BM_CampaignInProcess(benchmark::State& state) {
  Log::SetMinimumLevel(LogLevel::Warning);
  const std::vector<std::string> files = CatalogueFiles();
  double game = 0;
  for (auto _ : state) game += GameSecondsOf(files);
  state.counters["levels"] = static_cast<double>(files.size());
  state.counters["times_real_time"] = benchmark::Counter(game, benchmark::Counter::kIsRate);  // goal: >= 5000
}
BENCHMARK(BM_CampaignInProcess)->Unit(benchmark::kMillisecond)->UseRealTime();

// The game binary beside the benchmarks (build tree), or WOFFIN_BINARY.
std::string GameBinary() {
  if (const char* env = std::getenv("WOFFIN_BINARY")) return env;
  std::error_code ec;
  const auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
  return (self.parent_path().parent_path() / "app" / "woffin").string();
}

void BM_CampaignWholeProcess(benchmark::State& state) {
  const std::vector<std::string> files = CatalogueFiles();
  const std::string binary = GameBinary();
  if (!std::filesystem::exists(binary)) {
    std::fprintf(stderr, "bench_headless_campaign: no game binary at %s; refusing to time nothing\n", binary.c_str());
    std::exit(1);
  }
  // The run's records go to a folder in memory where there is one: the figure is then the
  // simulation's and the start-up's, not the disk's latency for the analytics counters' saves
  // (the game saves them on every level start and end; a disk adds its fsync time to each).
  const std::filesystem::path scratch =
      std::filesystem::is_directory("/dev/shm") ? std::filesystem::path("/dev/shm") : std::filesystem::temp_directory_path();
  const std::filesystem::path dataDir = scratch / ("woffin-bench-campaign-" + std::to_string(getpid()));
  std::filesystem::create_directories(dataDir);
  std::vector<std::string> args{binary, "--headless", "--autoplay", "--data-dir", dataDir.string(), "--levels"};
  for (const std::string& f : files) args.push_back(f);
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t quiet;
  posix_spawn_file_actions_init(&quiet);
  posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);

  const double game = GameSecondsOf(files);  // the same play, so the same game time
  for (auto _ : state) {
    pid_t pid = 0;
    if (posix_spawn(&pid, binary.c_str(), &quiet, nullptr, argv.data(), environ) != 0) {
      state.SkipWithError("the game binary cannot be started");
      break;
    }
    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      state.SkipWithError("the autoplay run failed");
      break;
    }
  }
  posix_spawn_file_actions_destroy(&quiet);
  std::filesystem::remove_all(dataDir);
  state.counters["times_real_time"] =
      benchmark::Counter(game * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);  // goal: >= 5000
}
BENCHMARK(BM_CampaignWholeProcess)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0);

}  // namespace
}  // namespace woffin
