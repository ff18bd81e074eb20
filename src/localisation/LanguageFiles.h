#pragma once
// The language tables as authored, one file per language in assets/languages/ named by the
// language's code (en.json, vi.json, fr.json, de.json, tr.json, pt.json):
//
//   { "language": "German",
//     "names": { "1": "Englisch", "2": "Vietnamesisch", ..., "6": "Portugiesisch" },
//     "texts": { "1": "Level", "2": "Lädt … {0} %", ... } }
//
// Read and checked whole at start, like the level files. Refused, naming the file, the
// language and the text number: a file that is missing or not JSON, an unknown or missing
// member, a "language" that is not the file's, a language name or text that is missing, empty
// or not a string, a key that is not a text number, a number the English table does not hold
// (English numbers its texts 1 to N without a gap), and a text whose "{0}" placeholder (the
// number put in at run time) is missing or extra against English.

#include <optional>
#include <string>

#include "localisation/LanguageDatabase.h"

namespace woffin {

// <assetsDir>/languages.
std::string LanguagesDirectory(const std::string& assetsDir);

// Every language's file in `directory`; nothing, with `error` listing the problems, when one is
// refused.
std::optional<LanguageDatabase> ReadLanguageDatabase(const std::string& directory, std::string& error);

}  // namespace woffin
