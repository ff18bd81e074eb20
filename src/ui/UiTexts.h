#pragma once
// Texts of the screens by their number in the language tables ("Level" is text 1, the
// bonus-level label text 40). The game has no language tables yet: every number gives its English
// words, and a number without words gives an empty text.

#include <string>

namespace woffin {

class UiTexts {
 public:
  static constexpr int kLevelWord = 1;
  static constexpr int kBonusLevel = 40;

  static std::string GetCharacter(int number);
};

}  // namespace woffin
