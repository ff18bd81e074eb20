#pragma once
// What a recorded or replayed run fixes before its session opens, and holds until it ends: the
// data folder, locked before anything in it is read or written; the record the run starts from;
// the recording's seed and clock, installed, so that the player record starts on them (its
// migration from the older version reads the clock) exactly as the recorded run's did.
//
// A replay never touches a record it does not own: it lays the recording's store files only into
// a folder that holds none (a new temporary one, or a --data-dir without a record), each written
// atomically. A folder another game is using, or one that holds a record, is refused unchanged.

#include <filesystem>
#include <memory>
#include <string>

#include "Options.h"
#include "platform/input/InputRecording.h"

namespace woffin {

class DataFolderLock;
class ManualClock;

class RecordedStart {
 public:
  RecordedStart();
  // Puts the system clock back when this installed the recording's.
  ~RecordedStart();
  RecordedStart(const RecordedStart&) = delete;
  RecordedStart& operator=(const RecordedStart&) = delete;

  // --record: the folder the session will use (--data-dir, else the player's own), locked, and
  // its store files as they are now; the random seed (--seed, else the time) and the clock's now.
  bool Record(const Options& options, std::string& error);
  // --replay FILE: the recording read; the folder (--data-dir, else a new temporary one) locked,
  // refused when it holds a store file, and given the recording's store files.
  bool Replay(const Options& options, std::string& error);

  // `options` with the data folder fixed above, to open the session with.
  Options SessionOptions(const Options& options) const;
  const std::filesystem::path& dataDir() const { return dataDir_; }
  // The recording read (--replay) or the header being recorded (--record).
  InputRecording& recording() { return recording_; }
  // The recording's clock, installed as the process's clock; the run advances it by its steps.
  ManualClock& clock() { return *clock_; }

 private:
  bool LockFolder(const std::filesystem::path& folder, std::string& error);
  void InstallSeedAndClock();

  std::filesystem::path dataDir_;
  std::shared_ptr<DataFolderLock> lock_;
  InputRecording recording_;
  std::unique_ptr<ManualClock> clock_;
};

}  // namespace woffin
