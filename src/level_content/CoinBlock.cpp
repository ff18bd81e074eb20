#include "level_content/CoinBlock.h"

#include "audio/AudioManager.h"
#include "gameplay/CoinCounter.h"
#include "gameplay/Level.h"
#include "level_content/CollectEffect.h"
#include "platform/scene/GameObject.h"
#include "player_data/PlayerDataManager.h"

namespace woffin {

void CoinBlock::OnCollisionAction(Vector3 /*collisionObjectPosition*/) {
  // Two characters reaching the block in the same physics step both report it; the first one
  // collects it.
  if (!gameObject().activeInHierarchy()) return;
  if (CollectEffect* effect = CollectEffect::instance.get()) effect->SpawnEffectCoin(transform().position());
  gameObject().SetActive(false);
  const Level* level = gameObject().GetComponentInParent<Level>();
  if (CoinCounter* counter = level != nullptr ? level->coinCounter() : nullptr) counter->UpdateCoinNoAnim(kCoins);
  else if (PlayerDataManager::HasInstance()) PlayerDataManager::Instance().ChangPlayerCoin(kCoins);
  if (AudioManager* audio = AudioManager::instance.get()) audio->PlaySfx(AudioClipId::coin);
}

}  // namespace woffin
