#pragma once
// The process-wide bonus-level flag: true while the level being played is a bonus level.

namespace woffin {

struct LevelBonusUtility {
  static inline bool onBonusLevel = false;
};

}  // namespace woffin
