#pragma once
// The game in the window as `woffin` opens it: the session (after a recording's or a replay's
// start: RecordedStart.h), the window's drawn test adverts, the loading screen and then the game scene, and the
// recording or replaying of input (`--record`, `--replay`). Built only with the desktop back end.

#include <memory>
#include <string>

#include "GameSession.h"
#include "InputRuns.h"
#include "Options.h"
#include "platform/sdl/Desktop.h"

namespace woffin {

// What the window runs at its start; a headless replay starts the same way.
bool StartWindowGame(Engine& engine, GameSession& session, std::string& error);

// Everything RunDesktop is given for one window run. Its hooks point into it: it stays where it
// was made until the window has closed.
struct WindowRun {
  std::unique_ptr<GameSession> session;
  DesktopOptions desktop;
  DesktopHooks hooks;
  WindowInput input;
};

// Opens the session and sets the window's options and hooks for `options`; false, with `error`
// set, when the session or the recording cannot be used.
bool PrepareWindowRun(const Options& options, WindowRun& run, std::string& error);

}  // namespace woffin
