#pragma once
// The identity of a skin card: the gender and catalogue index of the character skin it shows.
// Both are set on the card template.

#include "core/Enumerations.h"
#include "platform/scene/Component.h"

namespace woffin {

class SkinType : public Component {
 public:
  woffin::Gender _gender = woffin::Gender::Male;
  int _skinIndex = 0;

  int Index() const { return _skinIndex; }
  woffin::Gender Gender() const { return _gender; }
};

}  // namespace woffin
