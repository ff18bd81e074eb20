// A process killed at any instant while it saves leaves both store files readable and whole.
// Saves are written off the frame thread, so a kill can lose the changes of its last moments
// (those not yet written), never a change that a flush had returned for, and the files never
// hold a state that no step made (a later value ahead of an earlier one).

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <charconv>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "PlayerDataFixture.h"
#include "support/TempDirectory.h"
#include "platform/stores/FilePreferencesStore.h"
#include "platform/stores/FileSaveFileStore.h"
#include "player_data/PlayerRecordJson.h"

namespace woffin {
namespace {

constexpr const char* kCounterKey = "counter";

// The three values one step of the saver changes, in the order it writes them.
struct SavedState {
  int coins = 0;        // "PlayerData"
  int levelScore = 0;   // entry 1 of the normal levels in "PlayerLevelData"
  int counter = 0;      // the save file
};

// Reads both files as they lie on the disk; fails the test when either cannot be read whole.
std::optional<SavedState> ReadFiles(const std::filesystem::path& dir) {
  using Json = nlohmann::ordered_json;
  const Json preferences = Json::parse(testing::ReadText(dir / kPreferencesFileName), nullptr, false);
  const Json saveFile = Json::parse(testing::ReadText(dir / kSaveFileName), nullptr, false);
  EXPECT_TRUE(preferences.is_object());
  EXPECT_TRUE(saveFile.is_object());
  if (!preferences.is_object() || !saveFile.is_object()) return std::nullopt;
  const Json strings = preferences.value("strings", Json::object());
  const auto player = ParsePlayerData(strings.value(keys::PlayerData, ""));
  const auto levels = ParsePlayerLevelData(strings.value(keys::PlayerLevelData, ""));
  EXPECT_TRUE(player);
  EXPECT_TRUE(levels && levels->dataLVNormal);
  EXPECT_TRUE(ParsePlayerSkinData(strings.value(keys::PlayerSkinData, "")));
  EXPECT_TRUE(ParseDataSetting(strings.value(keys::Setting, "")));
  if (!player || !levels || !levels->dataLVNormal || !saveFile.contains(kCounterKey)) return std::nullopt;
  return SavedState{player->coins, levels->dataLVNormal->Find(1).value_or(-99),
                    saveFile[kCounterKey]["value"].get<int>()};
}

// What the saver reports through its pipe.
struct Report {
  int step = -1;      // the last step handed to the stores (-1: started, none yet)
  bool flushed = false;  // true when everything up to `step` is on the disk
};

// The environment variable that replays a run's kill delays.
constexpr const char* kSeedVariable = "WOFFIN_CRASH_SEED";

// The seed of the kill delays: the one in the environment, or a fresh one; nothing when the
// environment's is not a number.
std::optional<unsigned> DelaySeed() {
  const char* text = std::getenv(kSeedVariable);
  if (text == nullptr || *text == '\0') return std::random_device{}();
  unsigned seed = 0;
  const char* end = text + std::strlen(text);
  const auto [stop, problem] = std::from_chars(text, end, seed);
  if (problem != std::errc{} || stop != end) return std::nullopt;
  return seed;
}

// The child: starts the manager on the files and saves step after step, reporting each step
// once it is handed over, and flushing every few steps. Never returns.
[[noreturn]] void RunSaver(const std::filesystem::path& dir, const IGameCatalogue& catalogue, int reportFd) {
  ::prctl(PR_SET_PDEATHSIG, SIGKILL);
  FilePreferencesStore preferences(dir / kPreferencesFileName);
  FileSaveFileStore saveFile(dir / kSaveFileName);
  PlayerDataManager manager(preferences, saveFile, catalogue);
  manager.Start();
  const auto report = [&](Report r) {
    if (::write(reportFd, &r, sizeof r) != sizeof r) ::_exit(1);
  };
  report({});
  for (int step = 0; step < 1'000'000; ++step) {
    manager.ChangPlayerCoin(1);
    const int target = manager._playerData.coins;
    manager.ChangeLevelScore(ETypeLevel::Normal, 1, target);
    saveFile.SaveInt(kCounterKey, target);
    report({target, false});
    if (step % 4 == 3) {
      manager.Flush();
      report({target, true});
    }
  }
  ::_exit(0);
}

TEST(CrashSafetyTest, KillingTheSaverAtRandomInstantsLeavesTheOldOrTheNewState) {
  testing::TempDirectory dir;
  const StaticGameCatalogue catalogue = testing::MakeCatalogue(testing::kSmallCatalogue);
  {
    // The state before the first child: a started player with the counter at 0.
    FilePreferencesStore preferences(dir / kPreferencesFileName);
    FileSaveFileStore saveFile(dir / kSaveFileName);
    PlayerDataManager manager(preferences, saveFile, catalogue);
    ASSERT_TRUE(manager.Start());
    saveFile.SaveInt(kCounterKey, 0);
  }
  auto state = ReadFiles(dir.path());
  ASSERT_TRUE(state);

  const std::optional<unsigned> seed = DelaySeed();
  ASSERT_TRUE(seed) << kSeedVariable << " is not a number: " << std::getenv(kSeedVariable);
  std::cout << "crash-safety delays from seed " << *seed << " (rerun them with " << kSeedVariable << "=" << *seed
            << ")" << std::endl;
  SCOPED_TRACE("seed " + std::to_string(*seed));
  std::mt19937 random(*seed);
  // Short random delays: a step of the saver takes one to a few milliseconds, loading several.
  std::uniform_int_distribution<int> loadingDelay(0, 6000);
  std::uniform_int_distribution<int> savingDelay(0, 4000);

  for (int round = 0; round < 200; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    int pipeFds[2];
    ASSERT_EQ(::pipe(pipeFds), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::close(pipeFds[0]);
      RunSaver(dir.path(), catalogue, pipeFds[1]);
    }
    ::close(pipeFds[1]);

    // Even rounds kill while the child saves step after step (after its first flushed step);
    // odd rounds at any moment from its start, so also while it loads and repairs.
    Report report;
    std::optional<int> lastHanded;   // the last step handed to the stores
    std::optional<int> lastFlushed;  // the last step known to be on the disk
    const auto take = [&](const Report& r) {
      if (r.step < 0) return;
      lastHanded = r.step;
      if (r.flushed) lastFlushed = r.step;
    };
    const bool whileSaving = round % 2 == 0;
    if (whileSaving) {
      while (!lastFlushed && ::read(pipeFds[0], &report, sizeof report) == static_cast<ssize_t>(sizeof report))
        take(report);
    }
    std::this_thread::sleep_for(std::chrono::microseconds(whileSaving ? savingDelay(random) : loadingDelay(random)));
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the saver ended by itself";
    ASSERT_TRUE(lastFlushed || !whileSaving) << "the saver stopped before saving";

    while (::read(pipeFds[0], &report, sizeof report) == static_cast<ssize_t>(sizeof report)) take(report);
    ::close(pipeFds[0]);

    const auto after = ReadFiles(dir.path());
    ASSERT_TRUE(after);
    // Never behind what was flushed (with nothing flushed: behind the state before the round),
    // never ahead of the step being made.
    const int ceiling = lastHanded.value_or(state->coins) + 1;
    const SavedState before = *state;
    const std::pair<int, int> values[] = {{after->coins, before.coins},
                                          {after->levelScore, before.levelScore},
                                          {after->counter, before.counter}};
    for (const auto& [value, previous] : values) {
      EXPECT_GE(value, lastFlushed.value_or(previous)) << "a saved change was lost";
      EXPECT_LE(value, ceiling) << "ahead of every step made";
    }
    // The files are written in step order, so no later value can run ahead of an earlier one.
    EXPECT_GE(after->coins, after->levelScore);
    EXPECT_GE(after->levelScore, after->counter);
    state = after;
  }
  EXPECT_GT(state->counter, 0);
}

}  // namespace
}  // namespace woffin
