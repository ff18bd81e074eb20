#pragma once
// The game-wide events carried by the event dispatcher.
//   coin_change      the signed change of the coin balance, as an int
//   notimenu_change  a notification mark of the main menu may have changed (no value)

namespace woffin {

enum class GameEvent { coin_change = 0, notimenu_change = 1 };

}  // namespace woffin
