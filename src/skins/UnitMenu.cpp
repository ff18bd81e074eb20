/*
 * Author picks the starter picture by the gender's number, while CheckUnit looks up the player's
 * choice by the stored gender name and keeps the current picture when none is found.
 */
#include "skins/UnitMenu.h"

#include "skins/ChosenSkin.h"

namespace woffin {

void UnitMenu::Author() {
  _actualGender = std::string(ToString(_gender));
  const auto starter = static_cast<std::size_t>(_gender);
  if (starter < _skins.size()) _currentUnit = _skins[starter];
  if (_currentSkin) _currentSkin->SetSprite(_currentUnit);
}

void UnitMenu::CheckUnit() {
  const std::string* picture = ChosenLook(_skins, CharacterChoice(_actualGender));
  if (picture != nullptr && _currentSkin) _currentSkin->SetSprite(*picture);
}

}  // namespace woffin
