#pragma once
// A coin block: a character walking through it collects 5 coins at once, with a sparkle and the
// coin sound, and walks on. The block hides itself, so it pays once. The coins go through the
// level's coin counter (the overlay's label shows the new total at once and it credits the
// player); a level without one credits the player record directly.

#include "core/ICollision.h"
#include "platform/scene/Component.h"

namespace woffin {

class CoinBlock : public Component, public ICollision {
 public:
  static constexpr int kCoins = 5;

  bool IsObstacle() override { return false; }
  void OnCollisionAction(Vector3 collisionObjectPosition) override;
};

}  // namespace woffin
