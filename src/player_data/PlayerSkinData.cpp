/*
 * Maps a skin kind to the field holding its ownership table, so callers can choose the table at
 * run time.
 */
#include "player_data/PlayerSkinData.h"

namespace woffin {

std::optional<OrderedIntMap>* PlayerSkinData::TableOf(ETypeSkin typeSkin) {
  switch (typeSkin) {
    case ETypeSkin::Character: return &dataSkinCharacter;
    case ETypeSkin::House: return &dataSkinHouse;
    case ETypeSkin::Background: return &dataSkinBG;
  }
  return nullptr;
}

const std::optional<OrderedIntMap>* PlayerSkinData::TableOf(ETypeSkin typeSkin) const {
  // Reuses the switch above, which writes nothing; the result becomes const again on return.
  return const_cast<PlayerSkinData&>(*this).TableOf(typeSkin);
}

}  // namespace woffin
