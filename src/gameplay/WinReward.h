#pragma once
// The coins a won level pays: 50 for a bonus level played while the current level number is a
// multiple of 10, 30 otherwise. The complete panel counts it up and pays it; the level sequence
// keeps it with the pending win from the moment of the win.

namespace woffin {

inline constexpr int kWinReward = 30;
inline constexpr int kBonusWinReward = 50;

// `currentLV` is the player's current level at the win (moved on only by "next").
inline int WinReward(int currentLV, bool onBonusLevel) {
  return currentLV % 10 == 0 && onBonusLevel ? kBonusWinReward : kWinReward;
}

}  // namespace woffin
