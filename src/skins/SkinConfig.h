#pragma once
// The skin catalogue: every skin of the game by kind, with its icon and gender, the full-screen
// background pictures, and the looks the levels take from the player's choices. The player
// record keeps only indices into these lists (player_data/SkinSaver.h). Read from
// assets/skins/skins.json (SkinConfigFile.h), which also holds the ordering rules.

#include <optional>
#include <string>
#include <vector>

#include "player_data/ETypeSkin.h"
#include "skins/HousePack.h"
#include "skins/SkinUnit.h"

namespace woffin {

struct SkinConfig {
  // Male skins at even positions, female at odd; 0 and 1 are the skins a new player uses.
  std::vector<SkinUnit> listSkinCharacter;
  std::vector<SkinUnit> listSkinHouse;
  // The backgrounds as the shop shows them (their icons).
  std::vector<SkinUnit> listSkinBackground;
  // The full-screen picture of each background, in the order of listSkinBackground.
  std::vector<std::string> listSpriteBG;

  // The looks behind the entries, position for position.
  std::vector<std::string> characterRigs;  // the dog's rig per character skin ("dogs/male_0")
  std::vector<std::string> genderIcons;    // a home's gender mark per character skin
  // The number of the dog's shown name in the language tables per character skin, 0 for none (the
  // card then shows its skinName, which is a storage key).
  std::vector<int> characterNames;
  std::vector<HousePack> housePacks;       // the home pictures per house skin

  // A copy of entry `index` of the list of that kind. Past the end (or for a kind outside the
  // three) it logs the error "Can't find skin <kind> with index = <index>" and gives nothing.
  std::optional<SkinUnit> GetSkinByTypeAndIndex(ETypeSkin eTypeSkin, int index) const;
  // The list of a kind; null for a value outside the three.
  const std::vector<SkinUnit>* ListOf(ETypeSkin eTypeSkin) const;

  bool operator==(const SkinConfig&) const = default;
};

// "Character", "House", "Background", or the number of any other value.
std::string SkinKindName(ETypeSkin eTypeSkin);

// The icons of a list, position for position (the menu's character shows a character's icon).
std::vector<std::string> SkinIcons(const std::vector<SkinUnit>& list);
// The skinName of each entry of a list.
std::vector<std::string> SkinNames(const std::vector<SkinUnit>& list);
// The name a player reads for character skin `index`: its numbered text in the current language,
// or its skinName when the catalogue gives it none.
std::string ShownCharacterName(const SkinConfig& config, std::size_t index);

}  // namespace woffin
