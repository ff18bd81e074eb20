// The language tables as shipped, and every way a table can be refused: each refusal names the
// file, the language and the text number, so that a translator finds the line to fix.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "localisation/LanguageFiles.h"
#include "localisation/TextNumbers.h"
#include "platform/assets/AssetsDirectory.h"
#include "support/TempDirectory.h"

namespace woffin::testing {
namespace {

// These tests read language tables through ReadLanguageDatabase, which hands back a database or,
// on a refusal, nothing and a filled error string. The tests of good tables read the shipped
// folder in place and look texts up by language and number. The refusal tests copy that folder to
// a temporary one, spoil or leave out a single file there and search the error for the words
// expected. The other tables stay as shipped, so the one fault is what the reader has to report.
std::string Shipped() { return LanguagesDirectory(AssetsDirectory()); }

TEST(LanguageFiles, TheShippedTablesHoldEveryTextInEveryLanguage) {
  std::string error;
  const auto database = ReadLanguageDatabase(Shipped(), error);
  ASSERT_TRUE(database) << error;
  ASSERT_EQ(database->listCharacter.size(), 6u);
  ASSERT_EQ(database->listLanguage.size(), 6u);
  for (ELanguage language : kLanguages) {
    SCOPED_TRACE(std::string(LanguageName(language)));
    // A table's place in listCharacter has to be its LanguageIndex, because lookups by index would
    // otherwise show another language's texts.
    EXPECT_EQ(database->listCharacter[static_cast<std::size_t>(LanguageIndex(language))].language, language);
    // The texts the game's own text building uses.
    for (int n : {texts::kLevelWord, texts::kEverySkinOwned, texts::kSpinCoins, texts::kSpinSkin, texts::kSpinHints,
                  texts::kSpinTicket, texts::kBonusLevel})
      EXPECT_FALSE(database->GetCharacter(language, n).empty()) << n;
    // Language names have their own numbering, also from 1: name 1 is English, so the French table
    // holds "Anglais" there, and name 4 is German, "Deutsch" in its own table.
    for (int n = 1; n <= kLanguageCount; ++n) EXPECT_FALSE(database->GetLanguage(language, n).empty()) << n;
  }
  EXPECT_EQ(database->GetCharacter(ELanguage::English, 1), "Level");
  EXPECT_EQ(database->GetCharacter(ELanguage::English, 40), "Bonus Level");
  EXPECT_EQ(database->GetLanguage(ELanguage::German, 4), "Deutsch");
  EXPECT_EQ(database->GetLanguage(ELanguage::French, 1), "Anglais");
  // A number no table holds reads as nothing rather than past the table.
  EXPECT_EQ(database->GetCharacter(ELanguage::English, 0), "");
  // Numbers start at 1, so CharacterCount() is itself the last valid number and the first one past
  // the table is one more.
  EXPECT_EQ(database->GetCharacter(ELanguage::English, database->CharacterCount() + 1), "");
}

TEST(LanguageFiles, ALoadingTextIsTheLanguagesOwnWord) {
  std::string error;
  const auto database = ReadLanguageDatabase(Shipped(), error);
  ASSERT_TRUE(database) << error;
  for (ELanguage language : kLanguages) {
    // The whole pattern comes from the table, percent sign included, since its place differs:
    // Turkish puts it before the number, giving "Yükleniyor %40" for the argument "40".
    const std::string loading = FormatText(database->GetCharacter(language, texts::kLoading), "40");
    EXPECT_NE(loading.find("40"), std::string::npos) << loading;
    EXPECT_EQ(loading.find("加载"), std::string::npos) << loading;
  }
  EXPECT_EQ(FormatText(database->GetCharacter(ELanguage::Turkish, texts::kLoading), "40"), "Yükleniyor %40");
}

// One row is one fault: `edit` changes the parsed copy of `file`, and `message` is what must
// follow the file's path in the error. `what` also becomes the test's name, so two rows must
// differ in their letters or digits.
struct BadTable {
  const char* what;
  const char* file;
  std::function<void(nlohmann::ordered_json&)> edit;
  const char* message;  // the part of the error that names the language, the number and the fault
};

// GoogleTest finds this by argument lookup, so it must stay in BadTable's namespace; without it a
// failing case would be printed as raw bytes.
void PrintTo(const BadTable& bad, std::ostream* out) { *out << bad.what; }

class LanguageFileRefusals : public ::testing::TestWithParam<BadTable> {};

TEST_P(LanguageFileRefusals, AreNamedByFileLanguageAndNumber) {
  const BadTable& bad = GetParam();
  TempDirectory dir;
  for (const auto& entry : std::filesystem::directory_iterator(Shipped()))
    std::filesystem::copy_file(entry.path(), dir / entry.path().filename().string());
  // The row's path is kept whole, because the error is expected to begin its message with this
  // same path.
  const std::filesystem::path file = dir / bad.file;
  nlohmann::ordered_json table = nlohmann::ordered_json::parse(ReadText(file));
  bad.edit(table);
  // The stream is a temporary, closed at the end of this statement, so the file is completely
  // written before the reader opens it.
  std::ofstream(file, std::ios::trunc) << table.dump(2);
  std::string error;
  EXPECT_FALSE(ReadLanguageDatabase(dir.path().string(), error));
  EXPECT_NE(error.find(file.string() + ": " + bad.message), std::string::npos) << error;
}

// The rows lean on the shipped English table: text 43 must keep its {0}, text 4 must have none and
// 999 must stay unused, or these edits stop being faults. The language in a message follows the
// file's name, so tr.json claiming "German" is still reported as Turkish. The key "07" is refused
// rather than read as 7.
INSTANTIATE_TEST_SUITE_P(
    EveryFault, LanguageFileRefusals,
    ::testing::Values(
        BadTable{"a missing text", "de.json", [](auto& t) { t["texts"].erase("12"); }, "German: text 12: missing"},
        BadTable{"an empty text", "vi.json", [](auto& t) { t["texts"]["3"] = ""; }, "Vietnamese: text 3: empty"},
        BadTable{"a text that is no string", "fr.json", [](auto& t) { t["texts"]["7"] = 7; },
                 "French: text 7: wrong type"},
        BadTable{"a number English lacks", "tr.json", [](auto& t) { t["texts"]["999"] = "fazla"; },
                 "Turkish: text 999: not in the English table"},
        BadTable{"a key that is no number", "pt.json", [](auto& t) { t["texts"]["07"] = "x"; },
                 "Portuguese: text \"07\": not a text number"},
        BadTable{"a lost placeholder", "de.json", [](auto& t) { t["texts"]["43"] = "Tag"; },
                 "German: text 43: lacks the {0} of the English text"},
        BadTable{"a placeholder English lacks", "vi.json", [](auto& t) { t["texts"]["4"] = "Cửa hàng {0}"; },
                 "Vietnamese: text 4: has a {0} the English text lacks"},
        BadTable{"a missing language name", "fr.json", [](auto& t) { t["names"].erase("6"); },
                 "French: language name 6: missing"},
        BadTable{"a language of another file", "tr.json", [](auto& t) { t["language"] = "German"; },
                 "Turkish: language: \"German\", the file holds Turkish"},
        BadTable{"an unknown member", "pt.json", [](auto& t) { t["extra"] = 1; }, "Portuguese: extra: unknown member"},
        BadTable{"a gap in the English numbers", "en.json", [](auto& t) { t["texts"].erase("5"); },
                 "English: text 5: missing"},
        BadTable{"a file that is no JSON object", "de.json", [](auto& t) { t = nlohmann::ordered_json::array(); },
                 "German: the text is not a JSON object"}),
    [](const auto& info) {
      // GoogleTest takes no spaces in a test name, so "a missing text" becomes "amissingtext".
      std::string name;
      for (char c : std::string(info.param.what))
        if (std::isalnum(static_cast<unsigned char>(c))) name += c;
      return name;
    });

// Five of the six files are present and sound, so the error must single out pt.json. The wording
// after the language is left open.
TEST(LanguageFiles, AMissingFileIsRefusedByItsName) {
  TempDirectory dir;
  for (const auto& entry : std::filesystem::directory_iterator(Shipped()))
    if (entry.path().filename() != "pt.json") std::filesystem::copy_file(entry.path(), dir / entry.path().filename().string());
  std::string error;
  EXPECT_FALSE(ReadLanguageDatabase(dir.path().string(), error));
  EXPECT_NE(error.find((dir / "pt.json").string() + ": Portuguese: "), std::string::npos) << error;
}

}  // namespace
}  // namespace woffin::testing
