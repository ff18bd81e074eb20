/*
 * Hooks the card's buttons up on enabling and clears them on disabling, so repeated showings never
 * stack listeners and run a purchase twice.
 */
#include "ui/ShopUnit.h"

#include "skins/GameSkins.h"

namespace woffin {

void ShopUnit::OnEnable() {
  AddListeners();
  onclick = false;
}

void ShopUnit::OnDisable() { RemoveListeners(); }

void ShopUnit::ShowEntry() {
  const auto& marks = CurrentSkinConfig().genderIcons;
  if (genderMark && idSkin >= 0 && static_cast<std::size_t>(idSkin) < marks.size())
    genderMark->SetSprite(marks[static_cast<std::size_t>(idSkin)]);
}

}  // namespace woffin
