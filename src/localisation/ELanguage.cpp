/*
 * Translates between a language, its name and its code. Both tables are indexed by the
 * enumeration's value, so their order must follow it: German is 3 and finds "German" and "de".
 */
#include "localisation/ELanguage.h"

namespace woffin {

namespace {
constexpr std::array<std::string_view, kLanguageCount> kLanguageNames{"English", "Vietnamese", "French",
                                                              "German",  "Turkish",    "Portuguese"};
constexpr std::array<std::string_view, kLanguageCount> kLanguageCodes{"en", "vi", "fr", "de", "tr", "pt"};
}  // namespace

std::string_view LanguageName(ELanguage language) { return kLanguageNames[static_cast<std::size_t>(language)]; }

std::string_view LanguageCode(ELanguage language) { return kLanguageCodes[static_cast<std::size_t>(language)]; }

// The match is exact, so "EN" or an empty code gives nothing.
std::optional<ELanguage> LanguageFromCode(std::string_view code) {
  for (ELanguage language : kLanguages)
    if (LanguageCode(language) == code) return language;
  return std::nullopt;
}

}  // namespace woffin
