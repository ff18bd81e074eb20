// The game binary. Headless runs step the engine on the simulated clock at 60 frames per second.

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "Options.h"
#include "platform/headless/HeadlessHost.h"
#include "platform/log/Log.h"
#include "platform/random/Random.h"
#include "scenes/GameScene.h"

namespace {

int RunHeadless(const woffin::Options& options) {
  woffin::HeadlessHost host;
  woffin::RegisterScenes(host.engine());
  host.engine().LoadSceneImmediately(woffin::kGameSceneIndex);
  const double seconds = options.runFor.value_or(0);
  host.StepSeconds(seconds);
  woffin::Log::Info("headless run ended after " + std::to_string(host.engine().time().frameCount) + " frames");
  return 0;
}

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
  if (options->seed) woffin::Random::Shared().Seed(*options->seed);
  if (!options->headless) {
    std::fputs("woffin: the desktop window is not built yet; running headless for 5 s instead\n", stderr);
    woffin::Options headless = *options;
    headless.runFor = headless.runFor.value_or(5.0);
    return RunHeadless(headless);
  }
  return RunHeadless(*options);
}
