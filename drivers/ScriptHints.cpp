#include "drivers/ScriptHints.h"

#include <cmath>
#include <string>
#include <vector>

#include "drivers/HintFinger.h"
#include "gameplay/HintGuide.h"
#include "gameplay/Level.h"
#include "gameplay/LevelHandler.h"
#include "platform/headless/HeadlessHost.h"
#include "scenes/GameScene.h"

namespace woffin {

namespace {

// World units per second of the finger that draws hint paths.

Level* PlayableLevel(Engine& engine) {
  const GameSceneParts parts = FindGameScene(engine);
  return parts.levelHandler != nullptr ? parts.levelHandler->playableLevel() : nullptr;
}

// Steps frames until the game scene holds a playable level, for at most `kHintsWaitSeconds`.
Level* WaitForPlayableLevel(HeadlessHost& host) {
  const auto frames = static_cast<long>(std::ceil(kHintsWaitSeconds / ScriptDriver::kFrame));
  Level* level = PlayableLevel(host.engine());
  for (long i = 0; i < frames && level == nullptr; ++i) {
    host.Step(ScriptDriver::kFrame);
    level = PlayableLevel(host.engine());
  }
  return level;
}

}  // namespace

void RegisterHintsVerb(ScriptDriver& driver, HeadlessHost& host) {
  driver.RegisterVerb("hints", [&host](const std::vector<std::string>& args, std::string& error) {
    if (!args.empty()) return error = "hints takes nothing after it", false;
    Level* level = WaitForPlayableLevel(host);
    if (level == nullptr) {
      error = "no level to play came within " + std::to_string(static_cast<int>(kHintsWaitSeconds)) +
              " s (is the menu, a panel or a level's end on screen?)";
      return false;
    }
    const GameSceneParts parts = FindGameScene(host.engine());
    HintFinger finger(host, parts.stage, kFingerSpeed);
    finger.AimWithCamera();
    for (const Ref<HintGuide>& guide : level->Guides()) {
      if (!guide) continue;
      const std::string problem = finger.Draw(guide);  // let go as the hint's hand does
      if (!problem.empty()) return error = problem, false;
    }
    return true;
  });
}

}  // namespace woffin
