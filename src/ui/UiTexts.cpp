#include "ui/UiTexts.h"

namespace woffin {

std::string UiTexts::GetCharacter(int number) {
  switch (number) {
    case kLevelWord: return "Level";
    case kBonusLevel: return "Bonus Level";
    default: return "";
  }
}

}  // namespace woffin
