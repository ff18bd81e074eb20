#pragma once
// The player's chosen skins (SkinSaver) as positions in a list of looks, safe to index. A stored
// choice outside the list (a record edited by hand, or written against a longer catalogue) is
// logged as a warning and replaced by a new player's choice for that slot: male 0, female 1,
// house 0, background 0 (0 when the list is shorter still).

#include <cstddef>
#include <string_view>
#include <vector>

namespace woffin {

enum class SkinChoice { Male, Female, House, Background };

// The position of the chosen skin in a list of `count` looks (count > 0).
std::size_t ChosenSkinIndex(SkinChoice choice, std::size_t count);

// The choice for a character or mark of that gender name: "Female" is Female, anything else Male.
SkinChoice CharacterChoice(std::string_view actualGender);

// The chosen entry of `looks`; null when the list is empty.
template <class T>
const T* ChosenLook(const std::vector<T>& looks, SkinChoice choice) {
  if (looks.empty()) return nullptr;
  return &looks[ChosenSkinIndex(choice, looks.size())];
}

}  // namespace woffin
