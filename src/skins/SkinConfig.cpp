/*
 * Looks up catalogue entries and pulls single columns out of its lists. ListOf turns a kind into
 * its list, GetSkinByTypeAndIndex checks the index against that list, and SkinKindName supplies
 * the kind for the logged error. SkinIcons and SkinNames keep the list order, so a position in
 * their result is still the skin's index.
 */
#include "skins/SkinConfig.h"

#include "localisation/LanguageManager.h"
#include "platform/log/Log.h"

namespace woffin {

const std::vector<SkinUnit>* SkinConfig::ListOf(ETypeSkin eTypeSkin) const {
  switch (eTypeSkin) {
    case ETypeSkin::Character: return &listSkinCharacter;
    case ETypeSkin::House: return &listSkinHouse;
    case ETypeSkin::Background: return &listSkinBackground;
  }
  return nullptr;
}

std::optional<SkinUnit> SkinConfig::GetSkinByTypeAndIndex(ETypeSkin eTypeSkin, int index) const {
  const std::vector<SkinUnit>* list = ListOf(eTypeSkin);
  // The sign is tested before the cast to an unsigned type. In a list of 4 entries, 0 to 3 pass,
  // while -1 and 4 are logged.
  if (list == nullptr || index < 0 || static_cast<std::size_t>(index) >= list->size()) {
    Log::Error("Can't find skin " + SkinKindName(eTypeSkin) + " with index = " + std::to_string(index));
    return std::nullopt;
  }
  return (*list)[static_cast<std::size_t>(index)];
}

std::string SkinKindName(ETypeSkin eTypeSkin) {
  switch (eTypeSkin) {
    case ETypeSkin::Character: return "Character";
    case ETypeSkin::House: return "House";
    case ETypeSkin::Background: return "Background";
  }
  return std::to_string(static_cast<int>(eTypeSkin));
}

std::vector<std::string> SkinIcons(const std::vector<SkinUnit>& list) {
  std::vector<std::string> icons;
  for (const SkinUnit& unit : list) icons.push_back(unit.icon);
  return icons;
}

std::vector<std::string> SkinNames(const std::vector<SkinUnit>& list) {
  std::vector<std::string> names;
  for (const SkinUnit& unit : list) names.push_back(unit.config.skinName);
  return names;
}

std::string ShownCharacterName(const SkinConfig& config, std::size_t index) {
  // An index past characterNames counts as 0, so the skinName is tried next; past both lists the
  // result is empty.
  const int number = index < config.characterNames.size() ? config.characterNames[index] : 0;
  if (number > 0) return LocalisedText(number);
  return index < config.listSkinCharacter.size() ? config.listSkinCharacter[index].config.skinName : std::string();
}

}  // namespace woffin
