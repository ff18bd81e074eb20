#include "InputRuns.h"

#include <algorithm>
#include <cstdio>
#include <iostream>

#include "GameSession.h"
#include "RecordedStart.h"
#include "platform/clock/Clock.h"
#include "platform/headless/HeadlessHost.h"
#include "platform/headless/ScriptDriver.h"
#include "platform/input/InputRecording.h"
#include "scenes/GameScene.h"
#include "drivers/ScriptHints.h"
#include "platform/assets/AssetsDirectory.h"

#ifdef WOFFIN_HAS_DESKTOP
#include "platform/sdl/Desktop.h"
#include "platform/sdl/Offscreen.h"
#endif

namespace woffin {

namespace {

// Returns the exit code 1, so a caller can report and leave in one statement.
int Fail(const std::string& message) {
  std::fprintf(stderr, "woffin: %s\n", message.c_str());
  return 1;
}

// The game as it starts on a device: the loading scene, which loads the game scene when its bar
// is full.
void StartGame(HeadlessHost& host, GameSession& session) {
  session.AttachAdverts(host.engine());
  GameSceneSetup setup;
  setup.content = &session.content();
  RegisterScenes(host.engine(), setup);
  host.engine().LoadSceneImmediately(kLoadingSceneIndex);
  host.Step();
}

}  // namespace

int RunScript(const Options& options) {
  std::string error;
  // The game's date-time starts at the machine's present and passes with the script's frames;
  // the script's `clock` moves it. Put in place before the session, so every reading of the run
  // (the record, the reports, the log) comes from it.
  const SystemClock machine;
  ManualClock clock(machine.UtcNow(), machine.Now().utcOffsetMinutes());
  ScopedClock clockInPlace(clock);
  // The host outlives the session: the session's advert SDK detaches from the host's engine.
  HeadlessHost host;
  host.FollowClock(&clock);
  auto session = GameSession::Open(options, error);
  if (!session) return Fail(error);
  StartGame(host, *session);
  ScriptDriver driver(host, std::cout);
  driver.SetClock(&clock);
#ifdef WOFFIN_HAS_DESKTOP
  driver.SetShot([&](const std::string& file, std::string& shotError) {
    OffscreenRenderer offscreen(host.engine().screenWidth(), host.engine().screenHeight(), AssetsDirectory() + "/art");
    if (!offscreen.ok()) return shotError = "cannot render offscreen", false;
    offscreen.Render(host.engine());
    if (!offscreen.SavePng(file)) return shotError = "cannot write " + file, false;
    return true;
  });
#endif
  RegisterHintsVerb(driver, host);
  driver.SetStopWhen([&session] { return session->quitRequested(); });
  if (!driver.RunFile(*options.script, error)) return Fail(error);
  return 0;
}

int RunReplayHeadless(const Options& options, const GameStart& start) {
  std::string error;
  RecordedStart recorded;
  if (!recorded.Replay(options, error)) return Fail(error);
  // The host outlives the session: the session's advert SDK detaches from the host's engine.
  HeadlessHost host;
  auto session = GameSession::Open(recorded.SessionOptions(options), error);
  if (!session) return Fail(error);
  InputRecording& recording = recorded.recording();
  host.engine().SetScreenSize(recording.screenWidth, recording.screenHeight);
  if (!start(host.engine(), *session, error)) return Fail("the game cannot start: " + error);
  const float step = recording.step;
  InputReplay replay(std::move(recording));
  while (!session->quitRequested() && replay.BeforeFrame(host.engine())) {
    host.Step(step);
    recorded.clock().Advance(TimeSpan::FromSeconds(step));
  }
  std::cout << "replayed " << host.engine().time().frameCount << " frames; the player record is in "
            << recorded.dataDir().string() << "\n";
  return 0;
}

WindowInput::WindowInput() = default;
WindowInput::~WindowInput() = default;

bool WindowInput::Begin(const Options& options, Options& sessionOptions, std::string& error) {
  sessionOptions = options;
  if (!options.recordFile && !options.replayFile) return true;
#ifdef WOFFIN_HAS_DESKTOP
  start_ = std::make_unique<RecordedStart>();
  if (!(options.replayFile ? start_->Replay(options, error) : start_->Record(options, error))) return false;
  if (options.recordFile) recordFile_ = *options.recordFile;
  sessionOptions = start_->SessionOptions(options);
  return true;
#else
  error = "this build has no window to record or replay in";
  return false;
#endif
}

void WindowInput::Attach(DesktopOptions& desktop, DesktopHooks& hooks) {
#ifdef WOFFIN_HAS_DESKTOP
  if (!start_) return;
  InputRecording& recording = start_->recording();
  step_ = recording.step;
  desktop.fixedStep = step_;
  if (recordFile_.empty()) {
    desktop.liveInput = false;
    // The game area of the recording's shape (the same canvas and camera view), at this height.
    desktop.windowWidth = std::max(1, static_cast<int>(static_cast<long long>(desktop.windowHeight) *
                                                       recording.screenWidth / std::max(recording.screenHeight, 1)));
    replay_ = std::make_unique<InputReplay>(std::move(recording));
  } else {
    recorder_ = std::make_unique<InputRecorder>();
  }
  auto start = hooks.start;
  hooks.start = [this, start](Engine& engine, std::string& startError) {
    if (start && !start(engine, startError)) return false;
    if (!recorder_) return true;
    // Positions are the game area's pixels (the letterboxed viewport, HiDPI included).
    InputRecording& header = start_->recording();
    header.screenWidth = engine.screenWidth();
    header.screenHeight = engine.screenHeight();
    if (!recorder_->Open(recordFile_, header)) return startError = "cannot write " + recordFile_, false;
    recorder_->Attach(engine);
    return true;
  };
  hooks.beforeFrame = [this](Engine& engine) {
    if (engine.time().frameCount > 0) start_->clock().Advance(TimeSpan::FromSeconds(step_));
    return replay_ ? replay_->BeforeFrame(engine) : true;
  };
  hooks.focusChanged = [this](Engine& engine, bool hasFocus) {
    if (recorder_) recorder_->RecordFocus(engine, hasFocus);
  };
#else
  (void)desktop, (void)hooks;
#endif
}

void WindowInput::Finish(Engine& engine) {
  // Does nothing in a replay or an ordinary run, which have no recorder.
  if (recorder_) recorder_->Finish(engine);
}

}  // namespace woffin
