#pragma once
// The skin offered by the skin-progress reward.

#include "player_data/ETypeSkin.h"

namespace woffin {

struct TryNewSkin {
  TryNewSkin() = default;
  TryNewSkin(bool isActive, ETypeSkin typeSkin, int idSkin) : isActive(isActive), typeSkin(typeSkin), idSkin(idSkin) {}

  bool isActive = false;
  ETypeSkin typeSkin = ETypeSkin::Character;
  int idSkin = 2;  // index in the catalogue list of typeSkin

  bool operator==(const TryNewSkin&) const = default;
};

}  // namespace woffin
