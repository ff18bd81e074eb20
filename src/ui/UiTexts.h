#pragma once
// Texts of the screens by their number in the language tables ("Level" is text 1, the
// bonus-level label text 40, the skin-progress bar's caption once every skin is owned text 11,
// the lucky wheel's prizes 25 to 28). The game has no language tables yet: every number gives
// its English words, and a number without words gives an empty text.

#include <string>

namespace woffin {

class UiTexts {
 public:
  static constexpr int kLevelWord = 1;
  static constexpr int kBonusLevel = 40;
  // The skin-progress bar's caption once every skin is owned.
  static constexpr int kAllSkinsOwned = 11;
  // The captions of the lucky wheel's prizes: coins, a skin, hints, a spin.
  static constexpr int kSpinCoins = 25;
  static constexpr int kSpinSkin = 26;
  static constexpr int kSpinHints = 27;
  static constexpr int kSpinTicket = 28;

  static std::string GetCharacter(int number);
};

}  // namespace woffin
