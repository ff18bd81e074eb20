#pragma once
// What a level's coin pickups need of the screens: the coin counter the player watches.
//
// The in-level overlay implements it. The level sequence is handed the overlay when the scene is
// wired and gives it to every level it spawns (`Level::coinCounter`), so a coin block pays
// through it without including the screens' folder. A level without one (a tool's or a test's
// level, or once the overlay is gone) has its coins credited to the player record directly.

#include "platform/scene/Component.h"

namespace woffin {

class CoinCounter : public Component {
 public:
  // Shows the player's coins plus `delta` at once, without the counting animation, and credits
  // `delta` to the player record.
  virtual void UpdateCoinNoAnim(int delta) = 0;
};

}  // namespace woffin
