#pragma once
// Skin ownership: for each index from 0 of a catalogue list, above 0 owned (the game writes 1),
// -1 not owned. A table is absent until built.

#include <optional>

#include "player_data/ETypeSkin.h"
#include "player_data/OrderedIntMap.h"

namespace woffin {

struct PlayerSkinData {
  std::optional<OrderedIntMap> dataSkinCharacter;
  std::optional<OrderedIntMap> dataSkinHouse;
  std::optional<OrderedIntMap> dataSkinBG;

  // The table of a kind; nullptr for a value outside the three kinds.
  std::optional<OrderedIntMap>* TableOf(ETypeSkin typeSkin);
  const std::optional<OrderedIntMap>* TableOf(ETypeSkin typeSkin) const;

  bool operator==(const PlayerSkinData&) const = default;
};

}  // namespace woffin
