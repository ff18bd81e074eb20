// The game binary: the desktop window by default, or a headless run on the simulated clock
// (a timed run, or an autoplay of level files), or an offscreen screenshot of a level. Built
// without the desktop back end, it hands the window and screenshots to the build with it.

#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "DesktopLauncher.h"
#include "GameSession.h"
#include "Options.h"
#include "platform/headless/HeadlessHost.h"
#include "platform/log/Log.h"
#include "platform/random/Random.h"
#include "scenes/GameScene.h"
#include "scenes/LevelAutoplay.h"
#include "scenes/SimulationReport.h"
#include "services/TrackingClass.h"

#ifdef WOFFIN_HAS_DESKTOP
#include "platform/sdl/Desktop.h"
#include "player_data/PlayerDataManager.h"
#include "scenes/DesktopPlay.h"
#include "scenes/DesktopScreenshot.h"
#include "scenes/LevelCatalogue.h"
#endif

namespace {

int Fail(const std::string& message) {
  std::fprintf(stderr, "woffin: %s\n", message.c_str());
  return 1;
}

// Starts the game as it starts on a device: the loading scene with the managers that outlive it,
// then the game scene; steps the simulated clock for the requested time.
int RunHeadless(const woffin::Options& options) {
  std::string error;
  auto session = woffin::GameSession::Open(options, error);
  if (!session) return Fail(error);
  woffin::HeadlessHost host;
  woffin::RegisterScenes(host.engine());
  host.engine().LoadSceneImmediately(woffin::kLoadingSceneIndex);
  host.Step();
  host.engine().LoadScene(woffin::kGameSceneIndex);
  host.StepSeconds(options.runFor.value_or(0));
  woffin::Log::Info("headless run ended after " + std::to_string(host.engine().time().frameCount) + " frames");
  return 0;
}

// Plays the level files by their hints. Until the level sequence exists, this run stands in for
// it in the analytics too: each level reports its start and its end (with the fail reason) as
// the sequence will.
int RunAutoplay(const woffin::Options& options) {
  std::string error;
  auto session = woffin::GameSession::Open(options, error);
  if (!session) return Fail(error);
  woffin::AutoplaySettings settings;
  settings.levelStarting = [](int number) { woffin::TrackingClass::LevelStartTracking(number, false); };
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
  woffin::DesktopOptions desktop;
  desktop.windowWidth = options.windowWidth;
  desktop.windowHeight = options.windowHeight;
  desktop.assetsDir = woffin::AssetsDirectory();
  woffin::DesktopPlay* play = nullptr;
  woffin::DesktopHooks hooks;
  hooks.start = [&](woffin::Engine& engine, std::string& startError) {
    woffin::RegisterScenes(engine);
    engine.LoadSceneImmediately(woffin::kLoadingSceneIndex);
    // Opens on the player's current level.
    const int firstLevel = woffin::FirstLevelOfRecord(woffin::PlayerDataManager::Instance()._playerData.currentLV);
    play = woffin::StartDesktopPlay(engine, desktop.assetsDir, firstLevel, startError);
    return play != nullptr;
  };
  hooks.keyPressed = [&](woffin::Engine&, const std::string& key) {
    if (play != nullptr) play->OnKey(key);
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
