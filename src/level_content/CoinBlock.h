#pragma once
// A coin block: a character walking through it collects 5 coins at once, with a sparkle and the
// coin sound, and walks on. The block hides itself, so it pays once.

#include <functional>

#include "core/ICollision.h"
#include "platform/scene/Component.h"

namespace woffin {

class CoinBlock : public Component, public ICollision {
 public:
  static constexpr int kCoins = 5;

  // Where the coins go. The in-level overlay sets this to its UpdateCoinNoAnim (its coin label
  // shows the new total at once and it credits the player); while none is set, the coins are
  // credited to the player record directly.
  static inline std::function<void(int)> updateCoinNoAnim;

  bool IsObstacle() override { return false; }
  void OnCollisionAction(Vector3 collisionObjectPosition) override;
};

}  // namespace woffin
