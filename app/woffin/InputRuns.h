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
class ManualClock;
class InputRecorder;
class InputReplay;
struct InputRecording;
struct DesktopOptions;
struct DesktopHooks;

// Builds the game into an engine as the window does at its start (so a replay starts the same),
// from the run's session.
using GameStart = std::function<bool(Engine&, GameSession&, std::string& error)>;

int RunScript(const Options& options);
int RunReplayHeadless(const Options& options, const GameStart& start);

// Prepares what `--replay` needs before the session opens: the recording read, and its store
// files written into the data directory the run will use (the one named by --data-dir, else a
// new temporary one, never the player's own). Returns the options to open the session with;
// false with `error` set when the recording cannot be used.
bool PrepareReplay(const Options& options, Options& adjusted, std::string& error);

// The window's side of recording and replaying: steps, clock, seed and the hooks that write or
// feed the input. Lives as long as the window.
class WindowInput {
 public:
  WindowInput();
  ~WindowInput();
  // With --record or --replay set in `options`, adjusts the window's options and hooks (call
  // after the session has opened, before RunDesktop). False with `error` set when it cannot.
  bool Attach(const Options& options, const std::string& dataDir, DesktopOptions& desktop, DesktopHooks& hooks,
              std::string& error);
  // Writes the recording's end line.
  void Finish(Engine& engine);

 private:
  std::unique_ptr<ManualClock> clock_;
  std::unique_ptr<InputRecording> header_;
  std::string recordFile_;
  std::unique_ptr<InputRecorder> recorder_;
  std::unique_ptr<InputReplay> replay_;
  float step_ = 1.0f / 60.0f;
};

}  // namespace woffin
