#pragma once
// The language tables: for every language, the names of the six languages as the picker shows
// them (`listLanguage`) and the numbered texts of the screens (`listCharacter`), both indexed by
// ELanguage value. Text numbers start at 1: text n of a language is `listValue[n - 1]`.
// The tables are data (assets/languages/, read and checked by LanguageFiles.h); a database made
// here is empty.
//
// A number that a table does not hold gives an empty text rather than reading past the table:
// the shipped tables are checked whole at start, so this only guards code asking for a number
// that was never authored.

#include <string>
#include <vector>

#include "localisation/ELanguage.h"

namespace woffin {

struct LocalizeLanguage {
  int id = 0;
  std::string value;
};

struct ListLanguage {
  ELanguage language = ELanguage::English;
  std::vector<LocalizeLanguage> listValue;
};

class LanguageDatabase {
 public:
  std::vector<ListLanguage> listLanguage;
  std::vector<ListLanguage> listCharacter;

  // The name of language `id - 1`, in `eLanguage`.
  std::string GetLanguage(ELanguage eLanguage, int id) const;
  // Screen text number `id` in `eLanguage`.
  std::string GetCharacter(ELanguage eLanguage, int id) const;
  // How many screen texts the English table numbers (1 to this).
  int CharacterCount() const;
};

// `text` with its placeholder "{0}" replaced by `argument` (every occurrence); a text without
// one is returned as it is.
std::string FormatText(std::string text, const std::string& argument);

}  // namespace woffin
