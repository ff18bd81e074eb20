#pragma once
// The scene's one holder of coin effects: a pool of sparkle effects, each on its own object,
// hidden while free. SpawnEffectCoin shows and plays the first free one at a point; with every
// sparkle busy, nothing is shown. (The pool's objects hide themselves when their play ends.)

#include <vector>

#include "platform/render/ParticleSystem.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Transform.h"

namespace woffin {

class CollectEffect : public Component {
 public:
  // Depth of a sparkle: in front of the level's pictures.
  static constexpr float kSparkleDepth = -3;

  // The live holder; reads as missing when there is none.
  static inline Ref<CollectEffect> instance;

  void SetCoinParticlePool(std::vector<ParticleSystem*> pool);
  const std::vector<Ref<ParticleSystem>>& CoinParticlePool() const { return coinParticlePool; }

  void SpawnEffectCoin(Vector3 position);

  void Awake() override { instance = this; }

 private:
  std::vector<Ref<ParticleSystem>> coinParticlePool;
};

}  // namespace woffin
