#pragma once
// Runs driven from files: `--headless --script FILE` (platform/headless/ScriptDriver.h), and the
// recording and replaying of input (`--record FILE` in the window, `--replay FILE` in the window
// or headless; platform/input/InputRecording.h).

#include <functional>
#include <memory>
#include <string>

#include "Options.h"

namespace woffin {

class Engine;
class GameSession;
class RecordedStart;
class InputRecorder;
class InputReplay;
struct DesktopOptions;
struct DesktopHooks;

// Builds the game into an engine as the window does at its start (so a replay starts the same),
// from the run's session.
using GameStart = std::function<bool(Engine&, GameSession&, std::string& error)>;

int RunScript(const Options& options);
// `--headless --replay FILE`: the recording's start (RecordedStart.h), then its input on its
// frame steps until its last frame.
int RunReplayHeadless(const Options& options, const GameStart& start);

// The window's side of recording and replaying: the start fixed before the session opens
// (RecordedStart.h), then the steps, the clock's advance and the hooks that write or feed the
// input. Lives as long as the window.
class WindowInput {
 public:
  WindowInput();
  ~WindowInput();
  // Call before the session opens. With --record or --replay set in `options`: the data folder
  // locked, the starting record read or laid out, the recording's seed and clock installed, so
  // that the player record starts on them. `sessionOptions` is what to open the session with.
  // False with `error` set when the recording or the folder cannot be used.
  bool Begin(const Options& options, Options& sessionOptions, std::string& error);
  // Call after the session has opened, before RunDesktop: adjusts the window's options and
  // hooks (nothing without --record or --replay).
  void Attach(DesktopOptions& desktop, DesktopHooks& hooks);
  // Writes the recording's end line.
  void Finish(Engine& engine);

 private:
  std::unique_ptr<RecordedStart> start_;
  std::string recordFile_;
  std::unique_ptr<InputRecorder> recorder_;
  std::unique_ptr<InputReplay> replay_;
  float step_ = 1.0f / 60.0f;
};

}  // namespace woffin
