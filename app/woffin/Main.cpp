// The game binary: the desktop window by default, or a headless run on the simulated clock
// (a timed run, an autoplay of level files, a campaign through the level sequence), or an
// offscreen screenshot of a level. Built without the desktop back end, it hands the window and
// screenshots to the build with it.

#include <cstdio>
#include <memory>
#include <iostream>
#include <string>
#include <vector>

#include "DesktopLauncher.h"
#include "GameSession.h"
#include "Options.h"
#include "platform/headless/HeadlessHost.h"
#include "platform/log/Log.h"
#include "platform/random/Random.h"
#include "gameplay/LevelHandler.h"
#include "player_data/PlayerDataManager.h"
#include "scenes/GameScene.h"
#include "scenes/HeadlessCampaign.h"
#include "scenes/LevelAutoplay.h"
#include "scenes/SimulationReport.h"
#include "services/TrackingClass.h"

#ifdef WOFFIN_HAS_DESKTOP
#include "platform/sdl/Desktop.h"
#include "player_data/PlayerDataManager.h"
#include "platform/services/desktop/DesktopTestAdverts.h"
#include "scenes/DesktopScreenshot.h"
#include "scenes/LevelCatalogue.h"
#endif

namespace {

int Fail(const std::string& message) {
  std::fprintf(stderr, "woffin: %s\n", message.c_str());
  return 1;
}

woffin::GameSceneSetup SceneSetup(woffin::GameSession& session, const woffin::Options& options) {
  woffin::GameSceneSetup setup;
  setup.content = &session.content();
  setup.bonus = options.acceptBonus ? woffin::StandInScreens::BonusChoice::Accept : woffin::StandInScreens::BonusChoice::Decline;
  return setup;
}

// Starts the game as it starts on a device: the loading scene with the managers that outlive it,
// then the game scene.
void StartGame(woffin::Engine& engine, const woffin::GameSceneSetup& setup) {
  woffin::RegisterScenes(engine, setup);
  engine.LoadSceneImmediately(woffin::kLoadingSceneIndex);
  engine.LoadScene(woffin::kGameSceneIndex);
}

// The game on the simulated clock for the requested time.
int RunHeadless(const woffin::Options& options) {
  std::string error;
  auto session = woffin::GameSession::Open(options, error);
  if (!session) return Fail(error);
  woffin::HeadlessHost host;
  session->mediation().Attach(host.engine());
  StartGame(host.engine(), SceneSetup(*session, options));
  host.StepSeconds(options.runFor.value_or(0));
  woffin::Log::Info("headless run ended after " + std::to_string(host.engine().time().frameCount) + " frames");
  return 0;
}

// Plays N levels through the real sequence, from the player's current level.
int RunCampaign(const woffin::Options& options) {
  std::string error;
  auto session = woffin::GameSession::Open(options, error);
  if (!session) return Fail(error);
  woffin::HeadlessHost host;
  host.engine().SetScreenSize(1080, 1920);
  session->mediation().Attach(host.engine());
  woffin::GameSceneSetup setup = SceneSetup(*session, options);
  setup.notes = [](const std::string& note) { std::cout << note << "\n"; };
  const woffin::SimulationStopwatch stopwatch(woffin::SimulationStopwatch::ProcessStart());
  StartGame(host.engine(), setup);
  host.Step();
  woffin::CampaignSettings settings;
  settings.levels = *options.campaign;
  const woffin::CampaignResult result = woffin::RunCampaign(host, settings, std::cout);
  std::cout << woffin::SimulatedTimeLine(result.gameSeconds, stopwatch.wallSeconds()) << "\n";
  std::printf("%d won, %d lost\n", result.won, result.lost);
  std::fflush(stdout);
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
  auto session = woffin::GameSession::Open(options, error);
  if (!session) return Fail(error);
  session->UseMediation(std::make_unique<woffin::DesktopTestAdverts>(session->fill(), options.seed.value_or(7)));
  woffin::DesktopOptions desktop;
  desktop.windowWidth = options.windowWidth;
  desktop.windowHeight = options.windowHeight;
  desktop.assetsDir = woffin::AssetsDirectory();
  const woffin::GameSceneSetup setup = SceneSetup(*session, options);
  woffin::DesktopHooks hooks;
  hooks.start = [&](woffin::Engine& engine, std::string&) {
    session->mediation().Attach(engine);
    StartGame(engine, setup);
    return true;
  };
  hooks.keyPressed = [&](woffin::Engine& engine, const std::string& key) {
    // H shows the current level's hint until the screens have their hint button.
    if (key != "H") return;
    if (woffin::LevelHandler* handler = woffin::FindGameScene(engine).levelHandler) handler->ShowGuides();
  };
  return woffin::RunDesktop(desktop, hooks);
}

int RunScreenshot(const woffin::Options& options) {
  woffin::ScreenshotOptions shot;
  shot.file = *options.screenshotFile;
  shot.assetsDir = woffin::AssetsDirectory();
  woffin::ScreenshotHooks hooks;
  woffin::HeadlessHost host;
  hooks.prepare = [&](woffin::Engine&, std::string& error) {
    woffin::PreparedLevel prepared;
    return woffin::PrepareLevelScreenshot(host, {*options.level, options.at, options.drawHints}, prepared, error);
  };
  return woffin::RenderScreenshot(shot, host.engine(), hooks);
}
#endif

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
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
  if (options->autoplay) return RunAutoplay(*options);
  if (options->campaign) return RunCampaign(*options);
#ifdef WOFFIN_HAS_DESKTOP
  if (options->screenshotFile) return RunScreenshot(*options);
  if (!options->headless) return RunWindow(*options);
#elif defined(WOFFIN_DESKTOP_PROGRAM)
  if (options->screenshotFile || !options->headless) return Fail(woffin::ExecBesideSelf(WOFFIN_DESKTOP_PROGRAM, argv));
#else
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
