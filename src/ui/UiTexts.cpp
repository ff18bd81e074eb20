/*
 * Turns a text number into its English words through a fixed switch; it keeps no state, so calls
 * may come in any order.
 */
#include "ui/UiTexts.h"

namespace woffin {

std::string UiTexts::GetCharacter(int number) {
  switch (number) {
    case kLevelWord: return "Level";
    case kBonusLevel: return "Bonus Level";
    case kAllSkinsOwned: return "Every skin is yours!";
    case kSpinCoins: return "Coins";
    case kSpinSkin: return "A new skin!";
    case kSpinHints: return "Hints";
    case kSpinTicket: return "Spins";
    default: return "";
  }
}

}  // namespace woffin
