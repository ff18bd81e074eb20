#pragma once
// Localised texts of the screens by their number in the language tables ("Level" is text 1, the
// bonus-level label text 40). Until the language tables are in place the screens show the
// English words; the language manager replaces `provider`.

#include <functional>
#include <string>

namespace woffin {

class UiTexts {
 public:
  static constexpr int kLevelWord = 1;
  static constexpr int kBonusLevel = 40;

  // The text of a number in the current language; null: the built-in English words.
  static inline std::function<std::string(int)> provider;

  static std::string GetCharacter(int number);
};

}  // namespace woffin
