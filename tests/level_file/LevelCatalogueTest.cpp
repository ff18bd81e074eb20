// The level catalogue: both lists read in play order, every kind of bad entry refused with the
// file and the entry named.

#include <filesystem>
#include <fstream>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "level_file/LevelCatalogue.h"
#include "level_file/LevelCatalogue.h"
#include "platform/assets/AssetsDirectory.h"

namespace woffin::testing {
namespace {

using ::testing::HasSubstr;

// The catalogue's folder is put in front of each name. Listing b before a shows that the order is
// kept rather than sorted, and All() gives the normal levels first, then the bonus ones. The
// folder is made up, so parsing must not depend on the files being there.
TEST(LevelCatalogueTest, ReadsBothListsInPlayOrderBesideTheCatalogue) {
  std::string error;
  const auto catalogue = ParseLevelCatalogue(
      R"({"normal": ["b.json", "a.json"], "bonus": ["bonus_1.json"]})", "some/folder/catalogue.json", error);
  ASSERT_TRUE(catalogue) << error;
  EXPECT_THAT(catalogue->normal, ::testing::ElementsAre("some/folder/b.json", "some/folder/a.json"));
  EXPECT_THAT(catalogue->bonus, ::testing::ElementsAre("some/folder/bonus_1.json"));
  EXPECT_THAT(catalogue->All(),
              ::testing::ElementsAre("some/folder/b.json", "some/folder/a.json", "some/folder/bonus_1.json"));
}

TEST(LevelCatalogueTest, TheShippedCatalogueListsExistingLevels) {
  std::string error;
  const auto catalogue = ReadLevelCatalogue(CataloguePath(AssetsDirectory()), error);
  // Has to stop the test on failure, since the lines below read through the result.
  ASSERT_TRUE(catalogue) << error;
  EXPECT_FALSE(catalogue->normal.empty());
  for (const std::string& file : catalogue->All()) EXPECT_TRUE(std::filesystem::is_regular_file(file)) << file;
}

struct BadCatalogue {
  const char* text;
  const char* problem;  // expected in the message, after the file's name
};

class BadCatalogueTest : public ::testing::TestWithParam<BadCatalogue> {};

// The file's name, a colon and the problem must follow each other directly, but more text may come
// after them, so a case needs to give just the start of its message.
TEST_P(BadCatalogueTest, IsRefusedNamingTheFileAndTheProblem) {
  std::string error;
  EXPECT_FALSE(ParseLevelCatalogue(GetParam().text, "levels/catalogue.json", error));
  EXPECT_THAT(error, HasSubstr(std::string("levels/catalogue.json: ") + GetParam().problem));
}

// Entries are numbered from 0 within their own list. A name found in both lists is blamed on the
// bonus entry, here bonus[0]. The unfinished text is 23 characters long, so its error is placed at
// column 24, where the text ends. Apart from its one mistake, a case is kept valid, so that no
// other refusal can come first.
INSTANTIATE_TEST_SUITE_P(
    Entries, BadCatalogueTest,
    ::testing::Values(
        BadCatalogue{R"({"normal": [], "bonus": ["b.json"]})", "normal: lists no level"},
        BadCatalogue{R"({"normal": ["a.json"], "bonus": []})", "bonus: lists no level"},
        BadCatalogue{R"({"normal": ["../secret.json"], "bonus": ["b.json"]})", "normal[0]: expected the plain name"},
        BadCatalogue{R"({"normal": ["a.json", "sub/level.json"], "bonus": ["b.json"]})", "normal[1]: expected the plain name"},
        BadCatalogue{R"({"normal": ["a.json"], "bonus": [".hidden.json"]})", "bonus[0]: expected the plain name"},
        BadCatalogue{R"({"normal": ["a.json"], "bonus": ["..json"]})", "bonus[0]: expected the plain name"},
        BadCatalogue{R"({"normal": ["a.json", 3], "bonus": ["b.json"]})", "normal[1]: expected the plain name"},
        BadCatalogue{R"({"normal": ["a.txt"], "bonus": ["b.json"]})", "normal[0]: expected the plain name"},
        BadCatalogue{R"({"normal": ["a.json"], "bonus": ["a.json"]})", "bonus[0]: \"a.json\" is listed twice"},
        BadCatalogue{R"({"normal": ["a.json"]})", "bonus: missing"},
        BadCatalogue{R"({"bonus": ["b.json"]})", "normal: missing"},
        BadCatalogue{R"({"normal": "a.json", "bonus": ["b.json"]})", "normal: expected an array"},
        BadCatalogue{R"({"levels": ["a.json"], "normal": ["a.json"], "bonus": ["b.json"]})", "levels: unknown field"},
        BadCatalogue{R"(["a.json"])", "(top level): expected an object"},
        BadCatalogue{R"({"normal": ["a.json"], )", "line 1, column 24: not valid JSON"}));

TEST(LevelCatalogueTest, AMissingFileIsRefusedByName) {
  // The test relies on no file of this name lying in the temporary folder. The message is compared
  // whole, unlike the cases above.
  const std::string missing = (std::filesystem::temp_directory_path() / "woffin-no-such-catalogue.json").string();
  std::string error;
  EXPECT_FALSE(ReadLevelCatalogue(missing, error));
  EXPECT_EQ(error, missing + ": cannot be read (does not exist)");
}

}  // namespace
}  // namespace woffin::testing
