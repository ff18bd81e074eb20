#pragma once
// The six languages of the game. The value is also the index of the language in every table of
// the language database, in the picker and in the stored "currentLanguage".

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace woffin {

enum class ELanguage { English = 0, Vietnamese = 1, French = 2, German = 3, Turkish = 4, Portuguese = 5 };

inline constexpr int kLanguageCount = 6;

inline constexpr std::array<ELanguage, kLanguageCount> kLanguages{ELanguage::English, ELanguage::Vietnamese,
                                                                  ELanguage::French,  ELanguage::German,
                                                                  ELanguage::Turkish, ELanguage::Portuguese};

// The enumeration's value name ("English", "German").
std::string_view LanguageName(ELanguage language);
// The two-letter code of the command line and of the table files ("en", "vi", "fr", "de", "tr",
// "pt").
std::string_view LanguageCode(ELanguage language);
std::optional<ELanguage> LanguageFromCode(std::string_view code);

inline int LanguageIndex(ELanguage language) { return static_cast<int>(language); }

}  // namespace woffin
