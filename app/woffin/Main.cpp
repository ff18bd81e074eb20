// The game binary: the desktop window by default, or a headless run on the simulated clock
// (a timed run, an autoplay of level files, a campaign through the level sequence and the
// screens, a script, a replay), or an offscreen screenshot of a level or a screen. Built without
// the desktop back end, it hands the window, screenshots, scripts and replays to the build with it.

#include <cstdio>
#include <memory>
#include <iostream>
#include <string>
#include <vector>

#include "DesktopLauncher.h"
#include "GameSession.h"
#include "InputRuns.h"
#include "Options.h"
#include "platform/headless/HeadlessHost.h"
#include "platform/log/Log.h"
#include "platform/random/Random.h"
#include "platform/stores/StoreWriter.h"
#include "gameplay/LevelHandler.h"
#include "player_data/PlayerDataManager.h"
#include "scenes/GameScene.h"
#include "drivers/HeadlessCampaign.h"
#include "drivers/LevelAutoplay.h"
#include "drivers/SimulationReport.h"
#include "drivers/ScreenGallery.h"
#include "localisation/LanguageManager.h"
#include "services/TrackingClass.h"

#ifdef WOFFIN_HAS_DESKTOP
#include "WindowRun.h"
#include "platform/sdl/Desktop.h"
#include "drivers/LevelScreenshot.h"
#include "platform/assets/AssetsDirectory.h"
#endif

namespace {

int Fail(const std::string& message) {
  std::fprintf(stderr, "woffin: %s\n", message.c_str());
  return 1;
}

// The exit status of a run that ended well but could not store the player's last state.
constexpr int kExitUnstored = 3;

// Names every store file the run closed without its last state on the disk (a full disk, a
// folder that cannot be written); such a run does not end in success.
int ReportUnstored(int code) {
  const auto unstored = woffin::StoreFileWriter::TakeClosedUnstored();
  for (const auto& file : unstored)
    std::fprintf(stderr, "woffin: could not store %s: %s\n", file.path.c_str(), file.reason.c_str());
  return unstored.empty() || code != 0 ? code : kExitUnstored;
}

woffin::GameSceneSetup SceneSetup(woffin::GameSession& session) {
  woffin::GameSceneSetup setup;
  setup.content = &session.content();
  return setup;
}

// Starts the game as it starts on a device: the loading scene with the managers that outlive it,
// then the game scene.
void StartGame(woffin::Engine& engine, const woffin::GameSceneSetup& setup) {
  woffin::RegisterScenes(engine, setup);
  engine.LoadSceneImmediately(woffin::kLoadingSceneIndex);
}

// The game on the simulated clock for the requested time.
int RunHeadless(const woffin::Options& options) {
  std::string error;
  // The host outlives the session: the session's advert SDK detaches from the host's engine.
  woffin::HeadlessHost host;
  auto session = woffin::GameSession::Open(options, error);
  if (!session) return Fail(error);
  session->AttachAdverts(host.engine());
  StartGame(host.engine(), SceneSetup(*session));
  host.StepSeconds(options.runFor.value_or(0));
  woffin::Log::Info("headless run ended after " + std::to_string(host.engine().time().frameCount) + " frames");
  return 0;
}

// Plays N levels through the real sequence, from the player's current level.
int RunCampaign(const woffin::Options& options) {
  std::string error;
  const woffin::SimulationStopwatch stopwatch(woffin::SimulationStopwatch::ProcessStart());
  woffin::HeadlessHost host;
  auto session = woffin::GameSession::Open(options, error);
  if (!session) return Fail(error);
  host.engine().SetScreenSize(1080, 1920);
  session->AttachAdverts(host.engine());
  const woffin::GameSceneSetup setup = SceneSetup(*session);
  StartGame(host.engine(), setup);
  host.Step();
  woffin::CampaignSettings settings;
  settings.levels = *options.campaign;
  settings.acceptBonus = options.acceptBonus;
  const woffin::CampaignResult result = woffin::RunCampaign(host, settings, std::cout);
  std::cout << woffin::SimulatedTimeLine(result.gameSeconds, stopwatch.wallSeconds()) << "\n";
  std::cout << result.won << " won, " << result.lost << " lost" << std::endl;
  return result.lost == 0 ? 0 : 1;
}

// Plays the level files by their hints. Each file that is played reports its start and its end
// under its place in the list (counted from 1), which is also the record's current level while
// it plays, so both events carry the same number; a file that cannot be read sends nothing.
int RunAutoplay(const woffin::Options& options) {
  std::string error;
  auto session = woffin::GameSession::Open(options, error, /*needsContent=*/false);
  if (!session) return Fail(error);
  woffin::AutoplaySettings settings;
  settings.measureGaps = false;  // only the outcome is printed
  settings.levelStarting = [](int number) {
    woffin::PlayerDataManager::Instance().ChangeCurrentLevel(number);
    woffin::TrackingClass::LevelStartTracking(number, false);
  };
  settings.levelEnded = [](int, const woffin::LevelPlayOutcome& outcome) {
    woffin::TrackingClass::LevelEndTracking(outcome.won ? "win_game" : woffin::TrackingClass::failreason,
                                            outcome.won, false);
  };
  settings.startedAt = woffin::SimulationStopwatch::ProcessStart();
  const int lost = woffin::AutoplayLevels(options.levels, std::cout, settings);
  return lost == 0 ? 0 : 1;
}

#ifdef WOFFIN_HAS_DESKTOP
int RunWindow(const woffin::Options& options) {
  std::string error;
  woffin::WindowRun run;
  if (!woffin::PrepareWindowRun(options, run, error)) return Fail(error);
  return woffin::RunDesktop(run.desktop, run.hooks);
}

int RunScreenshot(const woffin::Options& options) {
  woffin::ScreenshotOptions shot;
  shot.file = *options.screenshotFile;
  shot.assetsDir = woffin::AssetsDirectory();
  woffin::ScreenshotHooks hooks;
  woffin::HeadlessHost host;
  woffin::PreparedScreen screen;
  if (options.screen) {
    shot.width = options.shotWidth;
    shot.height = options.shotHeight;
    hooks.prepare = [&](woffin::Engine&, std::string& error) {
      return woffin::PrepareScreen(host, *options.screen, screen, error);
    };
  } else {
    hooks.prepare = [&](woffin::Engine&, std::string& error) {
      woffin::PreparedLevel prepared;
      return woffin::PrepareLevelScreenshot(host, {*options.level, options.at, options.drawHints}, prepared, error);
    };
  }
  return woffin::RenderScreenshot(shot, host.engine(), hooks);
}
#endif

// Runs what the options ask for; every player record it opened is closed when it returns.
int Run([[maybe_unused]] char** argv, const std::vector<std::string>& args) {
  std::string error;
  const auto options = woffin::ParseOptions(args, error);
  if (!options) {
    std::fprintf(stderr, "woffin: %s\n\n%s", error.c_str(), woffin::UsageText().c_str());
    return 2;
  }
  if (options->help) {
    std::fputs(woffin::UsageText().c_str(), stdout);
    return 0;
  }
  if (options->verbose) woffin::Log::SetMinimumLevel(woffin::LogLevel::Info);
  if (options->seed) woffin::Random::Shared().Seed(*options->seed);
  woffin::LanguageManager::runLanguage = options->language;
  if (options->screen && *options->screen == "list") {
    for (const std::string& name : woffin::ScreenNames()) std::printf("%s\n", name.c_str());
    return 0;
  }
  if (options->autoplay) return RunAutoplay(*options);
  if (options->campaign) return RunCampaign(*options);
#ifdef WOFFIN_HAS_DESKTOP
  if (options->script) return woffin::RunScript(*options);
  if (options->replayFile && options->headless) return woffin::RunReplayHeadless(*options, woffin::StartWindowGame);
  if (options->screenshotFile) return RunScreenshot(*options);
  if (!options->headless) return RunWindow(*options);
#elif defined(WOFFIN_DESKTOP_PROGRAM)
  // Scripts (which may take pictures) and replays (which start the game as the window does) run
  // in the desktop program too.
  if (options->screenshotFile || !options->headless || options->script || options->replayFile)
    return Fail(woffin::ExecBesideSelf(WOFFIN_DESKTOP_PROGRAM, argv));
#else
  if (options->script) return woffin::RunScript(*options);
  if (options->replayFile) return Fail("this build replays only what its window recorded: it has no window");
  if (options->screenshotFile) return Fail("this build has no desktop back end to render with");
  if (!options->headless) {
    std::fputs("woffin: this build has no desktop back end; running headless for 5 s instead\n", stderr);
    woffin::Options headless = *options;
    headless.runFor = headless.runFor.value_or(5.0);
    return RunHeadless(headless);
  }
#endif
  return RunHeadless(*options);
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  return ReportUnstored(Run(argv, args));
}
