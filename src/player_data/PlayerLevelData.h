#pragma once
// Level progress: for each level number from 1, -1 locked, 0 open, above 0 passed (the game
// writes 1). Normal and bonus levels are numbered separately. A table is absent until built.

#include <optional>

#include "player_data/OrderedIntMap.h"

namespace woffin {

struct PlayerLevelData {
  std::optional<OrderedIntMap> dataLVNormal;
  std::optional<OrderedIntMap> dataLVBonus;

  bool operator==(const PlayerLevelData&) const = default;
};

}  // namespace woffin
