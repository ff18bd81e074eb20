/*
 * Answers skin counts and names from plain lists, with NamesOf choosing the list for both lookups.
 */
#include "player_data/IGameCatalogue.h"

namespace woffin {

const std::vector<std::string>* StaticGameCatalogue::NamesOf(ETypeSkin typeSkin) const {
  switch (typeSkin) {
    case ETypeSkin::Character: return &characterSkinNames;
    case ETypeSkin::House: return &houseSkinNames;
    case ETypeSkin::Background: return &backgroundSkinNames;
  }
  // Reached by a value cast from outside the three kinds; SkinCount then gives 0 and SkinName an
  // empty string.
  return nullptr;
}

int StaticGameCatalogue::SkinCount(ETypeSkin typeSkin) const {
  const auto* names = NamesOf(typeSkin);
  return names != nullptr ? static_cast<int>(names->size()) : 0;
}

std::string StaticGameCatalogue::SkinName(ETypeSkin typeSkin, int index) const {
  const auto* names = NamesOf(typeSkin);
  // The index is tested for being negative before the cast to size_t, which would turn -1 into a
  // huge position.
  if (names == nullptr || index < 0 || index >= static_cast<int>(names->size())) return {};
  return (*names)[static_cast<std::size_t>(index)];
}

std::vector<std::string> StaticGameCatalogue::NumberedNames(const std::string& prefix, int count) {
  std::vector<std::string> names;
  for (int i = 0; i < count; ++i) names.push_back(prefix + std::to_string(i));
  return names;
}

}  // namespace woffin
