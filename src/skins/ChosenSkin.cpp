/*
 * Turns a stored skin number into an index that fits the caller's list. Read pairs the stored
 * number with a new player's, and ChosenSkinIndex takes the first of the two that fits, or else 0.
 */
#include "skins/ChosenSkin.h"

#include <string>

#include "platform/log/Log.h"
#include "player_data/PlayerData.h"
#include "player_data/SkinSaver.h"

namespace woffin {

namespace {

struct Slot {
  const char* field;  // the record's field, named in the warning
  int stored;
  int newPlayer;
};

Slot Read(SkinChoice choice) {
  const PlayerData fresh;
  switch (choice) {
    case SkinChoice::Male: return {"currentSkinMale", SkinSaver::LoadMaleSkin(), fresh.currentSkinMale};
    case SkinChoice::Female: return {"currentSkinFemale", SkinSaver::LoadFemaleSkin(), fresh.currentSkinFemale};
    case SkinChoice::House: return {"currentSkinHouse", SkinSaver::LoadHouseSkin(), fresh.currentSkinHouse};
    case SkinChoice::Background: return {"currentSkinBG", SkinSaver::LoadSkinBg(), fresh.currentSkinBG};
  }
  // Reached only by a value that is none of the four enumerators.
  return {"currentSkinMale", 0, 0};
}

// The sign is tested first, because a negative number cast to an unsigned type would become huge.
bool Within(int index, std::size_t count) { return index >= 0 && static_cast<std::size_t>(index) < count; }

}  // namespace

std::size_t ChosenSkinIndex(SkinChoice choice, std::size_t count) {
  const Slot slot = Read(choice);
  if (Within(slot.stored, count)) return static_cast<std::size_t>(slot.stored);
  // A stored female skin 7 in a list of 5 gives 1; in a list of one look, 1 does not fit either
  // and 0 is used.
  const int fallback = Within(slot.newPlayer, count) ? slot.newPlayer : 0;
  Log::Warning(std::string("the chosen skin ") + slot.field + " = " + std::to_string(slot.stored) +
               " is not in the skin catalogue (" + std::to_string(count) + " entries); " + std::to_string(fallback) +
               " is shown instead");
  return static_cast<std::size_t>(fallback);
}

SkinChoice CharacterChoice(std::string_view actualGender) {
  return actualGender == "Female" ? SkinChoice::Female : SkinChoice::Male;
}

}  // namespace woffin
