#pragma once
// A win whose "next" has not run yet: the level sequence records a level as passed only when the
// player moves on from the win's panels, so the win is kept here from the moment it happens. A
// game killed on those panels passes the level at its next start (PlayerDataManager::
// ApplyPendingWin), and pays the coins the win still owed.

namespace woffin {

struct PendingWin {
  int level = 0;  // number (from 1) of the normal level won; 0: no win waits
  int coins = 0;  // the win's reward not yet paid (0 once the complete panel has paid it)

  bool operator==(const PendingWin&) const = default;
};

}  // namespace woffin
