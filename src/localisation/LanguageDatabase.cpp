/*
 * Looks up numbered texts by language and position, and fills placeholders in them. Both getters
 * share LookupTable, which turns a number from 1 into an index from 0.
 */
#include "localisation/LanguageDatabase.h"

namespace woffin {

namespace {

std::string LookupTable(const std::vector<ListLanguage>& lists, ELanguage eLanguage, int id) {
  const auto index = static_cast<std::size_t>(LanguageIndex(eLanguage));
  if (index >= lists.size() || id < 1) return "";
  const auto& values = lists[index].listValue;
  const auto at = static_cast<std::size_t>(id - 1);
  // The position alone decides; the stored id is not compared.
  return at < values.size() ? values[at].value : "";
}

}  // namespace

std::string LanguageDatabase::GetLanguage(ELanguage eLanguage, int id) const { return LookupTable(listLanguage, eLanguage, id); }

std::string LanguageDatabase::GetCharacter(ELanguage eLanguage, int id) const {
  return LookupTable(listCharacter, eLanguage, id);
}

int LanguageDatabase::CharacterCount() const {
  // Takes the first list as the English one.
  return listCharacter.empty() ? 0 : static_cast<int>(listCharacter.front().listValue.size());
}

std::string FormatText(std::string text, const std::string& argument) {
  static constexpr std::string_view kPlaceholder = "{0}";
  // The search resumes behind the inserted argument, so an argument that itself holds "{0}" cannot
  // loop forever.
  for (std::size_t at = text.find(kPlaceholder); at != std::string::npos; at = text.find(kPlaceholder, at + argument.size()))
    text.replace(at, kPlaceholder.size(), argument);
  return text;
}

}  // namespace woffin
