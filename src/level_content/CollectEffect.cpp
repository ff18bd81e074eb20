/*
 * Shows a coin sparkle by reusing the first pooled effect whose object is inactive; the active
 * flag alone marks which are busy.
 */
#include "level_content/CollectEffect.h"

#include "platform/scene/GameObject.h"

namespace woffin {

void CollectEffect::SetCoinParticlePool(std::vector<ParticleSystem*> pool) {
  coinParticlePool.assign(pool.begin(), pool.end());
}

void CollectEffect::SpawnEffectCoin(Vector3 position) {
  for (const Ref<ParticleSystem>& entry : coinParticlePool) {
    ParticleSystem* effect = entry.get();
    if (effect == nullptr || effect->gameObject().activeSelf()) continue;
    effect->gameObject().SetActive(true);
    // The caller's z is dropped: a coin at (2, 1, 0) sparkles at (2, 1, -3).
    effect->transform().SetPosition({position.x, position.y, kSparkleDepth});
    effect->Play();
    return;
  }
}

}  // namespace woffin
