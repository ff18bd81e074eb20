#pragma once
// The shipped game scene on a fresh record (or one that has passed the first levels), as the
// binary starts it: the loading scene, then the game scene, its adverts answered by the simulated
// advert SDKs attached to the host's engine (the mediation steps on its frames, the ad network
// hears its pauses).
//
// Traps: the record's catalogue has as many normal levels as the content given, so that the
// sequence and the record agree; the content must outlive the game. The engine goes before the
// advert SDKs it is attached to, and the world's process-wide state is put back last; keep the
// members in this order.

#include "platform/services/SimulatedAdMediation.h"
#include "scenes/GameContent.h"
#include "scenes/GameScene.h"
#include "support/AdsTestWorld.h"

namespace woffin::testing {

class ShippedGame {
 public:
  // `passed`: the record has passed levels 1..passed and plays the next one.
  explicit ShippedGame(const GameContent& content, int passed = 0)
      : world(static_cast<int>(content.levels._levels.size())), sdks(&mediation, &network) {
    world.PassLevels(passed);
    world.manager->ChangeCurrentLevel(passed + 1);
    HeadlessHost& host = *world.host;
    mediation.Attach(host.engine());
    network.Attach(host.engine());
    GameSceneSetup setup;
    setup.content = &content;
    RegisterScenes(host.engine(), setup);
    host.engine().LoadSceneImmediately(kLoadingSceneIndex);
    host.engine().LoadScene(kGameSceneIndex);
    host.Step();
  }
  ~ShippedGame() { world.host.reset(); }

  HeadlessHost& host() { return *world.host; }

  AdsTestWorld world;
  SimulatedAdMediation mediation{AdFill::Fill};
  SimulatedAdNetwork network;
  ScopedAdSdks sdks;
};

}  // namespace woffin::testing
