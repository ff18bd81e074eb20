#include "InputRuns.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "GameSession.h"
#include "platform/clock/Clock.h"
#include "platform/headless/HeadlessHost.h"
#include "platform/headless/ScriptDriver.h"
#include "platform/input/InputRecording.h"
#include "platform/log/Log.h"
#include "platform/random/Random.h"
#include "gameplay/HintGuide.h"
#include "gameplay/Level.h"
#include "gameplay/LevelHandler.h"
#include "scenes/GameScene.h"
#include "drivers/HintFinger.h"
#include "platform/assets/AssetsDirectory.h"

#ifdef WOFFIN_HAS_DESKTOP
#include "platform/sdl/Desktop.h"
#include "platform/sdl/Offscreen.h"
#endif

namespace woffin {

namespace {

// World units per second of the finger that draws hint paths.
constexpr float kScriptFingerSpeed = 12;

// The store files a recording keeps, as the data directory holds them.
constexpr const char* kStoreFiles[] = {"preferences.json", "savefile.json"};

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
  // The host outlives the session: the session's advert SDK detaches from the host's engine.
  HeadlessHost host;
  auto session = GameSession::Open(options, error);
  if (!session) return Fail(error);
  StartGame(host, *session);
  ScriptDriver driver(host, std::cout);
#ifdef WOFFIN_HAS_DESKTOP
  driver.SetShot([&](const std::string& file, std::string& shotError) {
    OffscreenRenderer offscreen(host.engine().screenWidth(), host.engine().screenHeight(), AssetsDirectory() + "/art");
    if (!offscreen.ok()) return shotError = "cannot render offscreen", false;
    offscreen.Render(host.engine());
    if (!offscreen.SavePng(file)) return shotError = "cannot write " + file, false;
    return true;
  });
#endif
  // "hints": a finger draws the current level's hint paths, as a player following them would.
  driver.RegisterVerb("hints", [&host](const std::vector<std::string>&, std::string& verbError) {
    const GameSceneParts parts = FindGameScene(host.engine());
    Level* level = parts.levelHandler != nullptr ? parts.levelHandler->currentLevel() : nullptr;
    if (level == nullptr) return verbError = "no level is being played", false;
    HintFinger finger(host, parts.stage, kScriptFingerSpeed);
    finger.AimWithCamera();
    for (const Ref<HintGuide>& guide : level->Guides()) {
      if (!guide) continue;
      const std::string problem = finger.Draw(guide->PathPositions());
      if (!problem.empty()) return verbError = problem, false;
    }
    return true;
  });
  if (!driver.RunFile(*options.script, error)) return Fail(error);
  return 0;
}

bool PrepareReplay(const Options& options, Options& adjusted, std::string& error) {
  auto recording = InputRecording::Load(*options.replayFile, error);
  if (!recording) return false;
  adjusted = options;
  std::filesystem::path dir;
  if (options.dataDir) {
    dir = *options.dataDir;
  } else {
    // Never the player's own record: a fresh folder for the replay's record.
    const auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
    dir = std::filesystem::temp_directory_path() / ("woffin-replay-" + std::to_string(stamp));
  }
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  if (ec) return error = "cannot make " + dir.string() + ": " + ec.message(), false;
  for (const char* name : kStoreFiles) {
    const auto path = dir / name;
    auto it = recording->stores.find(name);
    if (it == recording->stores.end()) {
      std::filesystem::remove(path, ec);  // it did not exist when the recording began
      continue;
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << it->second;
    if (!out) return error = "cannot write " + path.string(), false;
  }
  adjusted.dataDir = dir.string();
  return true;
}

int RunReplayHeadless(const Options& options, const GameStart& start) {
  std::string error;
  Options adjusted;
  if (!PrepareReplay(options, adjusted, error)) return Fail(error);
  auto recording = InputRecording::Load(*options.replayFile, error);
  if (!recording) return Fail(error);
  Random::Shared().Seed(recording->seed);
  ManualClock clock(DateTime(recording->clockUtcTicks, DateTimeKind::Utc), recording->utcOffsetMinutes);
  Clock::Use(&clock);
  int code = 0;
  {
    auto session = GameSession::Open(adjusted, error);
    if (!session) {
      Clock::Use(nullptr);
      return Fail(error);
    }
    HeadlessHost host;
    host.engine().SetScreenSize(recording->screenWidth, recording->screenHeight);
    if (!start(host.engine(), *session, error)) {
      Clock::Use(nullptr);
      return Fail("the game cannot start: " + error);
    }
    const float step = recording->step;
    InputReplay replay(std::move(*recording));
    while (replay.BeforeFrame(host.engine())) {
      host.Step(step);
      clock.Advance(TimeSpan::FromSeconds(step));
    }
    std::cout << "replayed " << host.engine().time().frameCount << " frames; the player record is in "
              << *adjusted.dataDir << "\n";
  }
  Clock::Use(nullptr);
  return code;
}

WindowInput::WindowInput() = default;
WindowInput::~WindowInput() {
  if (clock_) Clock::Use(nullptr);
}

bool WindowInput::Attach(const Options& options, const std::string& dataDir, DesktopOptions& desktop,
                         DesktopHooks& hooks, std::string& error) {
#ifdef WOFFIN_HAS_DESKTOP
  if (!options.recordFile && !options.replayFile) return true;
  InputRecording header;
  if (options.replayFile) {
    auto recording = InputRecording::Load(*options.replayFile, error);
    if (!recording) return false;
    header = *recording;
    replay_ = std::make_unique<InputReplay>(std::move(*recording));
    desktop.liveInput = false;
    // The game area of the recording's shape (the same canvas and camera view), at this height.
    desktop.windowWidth = std::max(1, static_cast<int>(static_cast<long long>(desktop.windowHeight) * header.screenWidth /
                                                       std::max(header.screenHeight, 1)));
  } else {
    // The recording's own clock and seed, so that a replay can give the game the same ones.
    const DateTime now = DateTime::UtcNow();
    header.clockUtcTicks = now.ticks();
    header.utcOffsetMinutes = DateTime::Now().utcOffsetMinutes();
    header.seed = options.seed ? *options.seed
                               : static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
    for (const char* name : kStoreFiles) {
      std::ifstream in(std::filesystem::path(dataDir) / name, std::ios::binary);
      if (!in) continue;
      std::ostringstream text;
      text << in.rdbuf();
      header.stores[name] = text.str();
    }
    recorder_ = std::make_unique<InputRecorder>();
    recordFile_ = *options.recordFile;
  }
  step_ = header.step;
  desktop.fixedStep = step_;
  Random::Shared().Seed(header.seed);
  clock_ = std::make_unique<ManualClock>(DateTime(header.clockUtcTicks, DateTimeKind::Utc), header.utcOffsetMinutes);
  Clock::Use(clock_.get());
  header_ = std::make_unique<InputRecording>(header);
  auto start = hooks.start;
  hooks.start = [this, start](Engine& engine, std::string& startError) {
    if (start && !start(engine, startError)) return false;
    if (!recorder_) return true;
    // Positions are the game area's pixels (the letterboxed viewport, HiDPI included).
    header_->screenWidth = engine.screenWidth();
    header_->screenHeight = engine.screenHeight();
    if (!recorder_->Open(recordFile_, *header_)) return startError = "cannot write " + recordFile_, false;
    recorder_->Attach(engine);
    return true;
  };
  hooks.beforeFrame = [this](Engine& engine) {
    if (engine.time().frameCount > 0) clock_->Advance(TimeSpan::FromSeconds(step_));
    return replay_ ? replay_->BeforeFrame(engine) : true;
  };
  hooks.focusChanged = [this](Engine& engine, bool hasFocus) {
    if (recorder_) recorder_->RecordFocus(engine, hasFocus);
  };
  return true;
#else
  (void)options, (void)dataDir, (void)desktop, (void)hooks;
  error = "this build has no window to record or replay in";
  return false;
#endif
}

void WindowInput::Finish(Engine& engine) {
  if (recorder_) recorder_->Finish(engine);
}

}  // namespace woffin
