#include "RecordedStart.h"

#include <chrono>
#include <system_error>

#include "GameSession.h"
#include "platform/clock/Clock.h"
#include "platform/json/TextFile.h"
#include "platform/random/Random.h"
#include "platform/stores/AtomicFile.h"
#include "platform/stores/DataDirectory.h"
#include "platform/stores/DataFolderLock.h"
#include "platform/stores/FilePreferencesStore.h"
#include "platform/stores/FileSaveFileStore.h"

namespace woffin {

namespace {

// The store files a recording keeps, as the data folder holds them: the player's record.
constexpr const char* kStoreFiles[] = {kPreferencesFileName, kSaveFileName};

}  // namespace

RecordedStart::RecordedStart() = default;

RecordedStart::~RecordedStart() {
  if (clock_) Clock::Use(nullptr);
}

bool RecordedStart::LockFolder(const std::filesystem::path& folder, std::string& error) {
  if (!EnsureDataDirectory(folder, error)) return false;
  lock_ = DataFolderLock::Acquire(folder, error);
  if (!lock_) return false;
  dataDir_ = folder;
  return true;
}

bool RecordedStart::Record(const Options& options, std::string& error) {
  std::optional<std::filesystem::path> override;
  if (options.dataDir) override = *options.dataDir;
  const auto folder = ResolveDataDirectory(override, ProcessEnvironment(), error);
  if (!folder || !LockFolder(*folder, error)) return false;
  // Read as the stores read them: never through a link out of the folder, and no longer than a
  // recording can keep (a replay could not read a longer one back).
  for (const char* name : kStoreFiles) {
    const std::filesystem::path path = dataDir_ / name;
    TextFile file = ReadTextFile(path.string(), InputRecording::kLongestStoreText, LinkRule::Refuse);
    if (file.status == TextFileStatus::Missing) continue;
    if (!file.ok()) return error = "cannot record from " + path.string() + ": it " + file.error, false;
    recording_.stores[name] = std::move(file.text);
  }
  // The recording's own clock and seed, so that a replay can give the game the same ones.
  recording_.clockUtcTicks = DateTime::UtcNow().ticks();
  recording_.utcOffsetMinutes = DateTime::Now().utcOffsetMinutes();
  recording_.seed = options.seed ? *options.seed
                                 : static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
  InstallSeedAndClock();
  return true;
}

bool RecordedStart::Replay(const Options& options, std::string& error) {
  auto recording = InputRecording::Load(*options.replayFile, error);
  if (!recording) return false;
  recording_ = std::move(*recording);
  if (options.dataDir) {
    const auto folder = ResolveDataDirectory(std::filesystem::path(*options.dataDir), ProcessEnvironment(), error);
    if (!folder || !LockFolder(*folder, error)) return false;
    // Even a store file the recording does not have: the replay would play on it, or remove it.
    for (const char* name : kStoreFiles) {
      std::error_code ec;
      if (std::filesystem::symlink_status(dataDir_ / name, ec).type() == std::filesystem::file_type::not_found)
        continue;
      error = "the data folder " + dataDir_.string() + " already holds a player record (" + name +
              "), which a replay would overwrite: give a --data-dir without one, or none for a new temporary folder";
      return false;
    }
  } else {
    // Never the player's own record: a new folder for the replay's record.
    const auto folder = MakeTemporaryDataFolder("woffin-replay", error);
    if (!folder || !LockFolder(*folder, error)) return false;
  }
  for (const char* name : kStoreFiles) {
    const auto it = recording_.stores.find(name);
    if (it != recording_.stores.end() && !WriteFileAtomically(dataDir_ / name, it->second, error)) return false;
  }
  InstallSeedAndClock();
  return true;
}

Options RecordedStart::SessionOptions(const Options& options) const {
  Options session = options;
  session.dataDir = dataDir_.string();
  return session;
}

void RecordedStart::InstallSeedAndClock() {
  Random::Shared().Seed(recording_.seed);
  clock_ = std::make_unique<ManualClock>(DateTime(recording_.clockUtcTicks, DateTimeKind::Utc),
                                         recording_.utcOffsetMinutes);
  Clock::Use(clock_.get());
}

}  // namespace woffin
