#pragma once
// The shipped game scene on a fresh record, as the binary starts it: the loading scene, then the
// game scene, its adverts answered by the simulated advert SDKs attached to the host's engine
// (the mediation steps on its frames, the ad network hears its pauses).
//
// Trap: the engine goes before the advert SDKs it is attached to, and the world's process-wide
// state is put back last; keep the members in this order.

#include "platform/services/SimulatedAdMediation.h"
#include "scenes/GameContent.h"
#include "scenes/GameScene.h"
#include "support/AdsTestWorld.h"

namespace woffin::testing {

class ShippedGame {
 public:
  explicit ShippedGame(const GameContent& content, AdFill fill = AdFill::Fill)
      : world(static_cast<int>(content.levels._levels.size())), mediation(fill), sdks(&mediation, &network) {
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
  SimulatedAdMediation mediation;
  SimulatedAdNetwork network;
  ScopedAdSdks sdks;
};

}  // namespace woffin::testing
