// The skin catalogue file: what a good file gives, every malformed file refused with the file and
// the field named, the shipped file, and the game refusing to start on a bad one.

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "SkinFixture.h"
#include "platform/assets/AssetsDirectory.h"
#include "scenes/GameCatalogue.h"
#include "skins/GameSkins.h"
#include "skins/SkinConfigFile.h"
#include "support/CommandRun.h"

namespace woffin {
namespace {

using skins_test::FixtureCatalogue;
using skins_test::Json;

TEST(SkinConfigFileTest, AGoodFileGivesEveryEntryWithItsLooks) {
  // The default fixture has four characters, four houses and two backgrounds, the counts checked
  // below.
  const FixtureCatalogue fixture;
  const SkinConfig config = fixture.Read();

  ASSERT_EQ(config.listSkinCharacter.size(), 4u);
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    const SkinUnit& unit = config.listSkinCharacter[static_cast<std::size_t>(i)];
    // Gender follows from the position: even entries are male, odd ones female. Other code relies
    // on this, so the reader refuses a file that breaks it.
    EXPECT_EQ(unit.gender, i % 2 == 0 ? Gender::Male : Gender::Female);
    EXPECT_EQ(unit.icon, FixtureCatalogue::Icon(i));
    EXPECT_EQ(unit.config.index, i);
    // The rigs and gender marks are kept in lists beside the characters, matched by position.
    EXPECT_EQ(config.characterRigs[static_cast<std::size_t>(i)], FixtureCatalogue::Rig(i));
    EXPECT_EQ(config.genderIcons[static_cast<std::size_t>(i)], FixtureCatalogue::Mark(i));
  }
  EXPECT_EQ(config.listSkinCharacter[0].config.skinName, "Husky");
  EXPECT_EQ(config.listSkinCharacter[1].config.skinName, "Shiba");
  // These two entries and house 3 below cover the three currencies: free, coin and ads.
  EXPECT_EQ(config.listSkinCharacter[0].config.unlock, (Price{CurrencyType::free, 0}));
  EXPECT_EQ(config.listSkinCharacter[2].config.unlock, (Price{CurrencyType::coin, 500}));

  ASSERT_EQ(config.housePacks.size(), 4u);
  // Filled by position: the male, female and full house, then the three cabins in the same order.
  // Every picture has its own name, so two swapped fields would fail the comparison.
  const HousePack expected{FixtureCatalogue::PackPicture(2, "MaleHouse"),  FixtureCatalogue::PackPicture(2, "FemaleHouse"),
                           FixtureCatalogue::PackPicture(2, "FullHouse"),  FixtureCatalogue::PackPicture(2, "MaleCabine"),
                           FixtureCatalogue::PackPicture(2, "FemaleCabine"), FixtureCatalogue::PackPicture(2, "FullCabine")};
  EXPECT_EQ(config.housePacks[2], expected);
  EXPECT_EQ(config.listSkinHouse[3].config.unlock, (Price{CurrencyType::ads, 1}));
  EXPECT_EQ(config.listSkinHouse[3].config.skinName, "house_3");

  // The large pictures are in listSpriteBG, while each background entry has a smaller icon of its
  // own. The two lists share their positions and must be equally long.
  EXPECT_EQ(config.listSpriteBG, (std::vector<std::string>{FixtureCatalogue::Background(0), FixtureCatalogue::Background(1)}));
  ASSERT_EQ(config.listSkinBackground.size(), 2u);
  EXPECT_EQ(config.listSkinBackground[1].icon, FixtureCatalogue::Background(1) + "_icon");
}

// One fault put into an otherwise good catalogue, and the start of the message it must cause. The
// problem text may stop before the explanation that follows it in the message.
struct RefusalCase {
  const char* name;
  std::function<void(Json&)> edit;
  std::string problem;  // "<field path>: <what>", after "<file>: "
};

// These three return references into the document, so assigning to the result or erasing from it
// edits the fixture's catalogue in place.
Json& Character(Json& j, int i) { return j["listSkinCharacter"][static_cast<std::size_t>(i)]; }
Json& House(Json& j, int i) { return j["listSkinHouse"][static_cast<std::size_t>(i)]; }
Json& Background(Json& j, int i) { return j["listSkinBackground"][static_cast<std::size_t>(i)]; }

TEST(SkinConfigFileTest, AMalformedFileIsRefusedNamingTheFileAndTheField) {
  // Together the cases pin the file's rules: gender by position, Husky and Shiba first, names
  // unique within their list, index equal to position, no negative price, and every picture, rig
  // and rig shadow present. A member that the reader does not know is refused as well, so a
  // misspelt field cannot pass unnoticed.
  const std::vector<RefusalCase> cases = {
      {"male at an odd position", [](Json& j) { Character(j, 1)["gender"] = "Male"; },
       "listSkinCharacter[1].gender: \"Male\" at an odd position"},
      {"female at an even position", [](Json& j) { Character(j, 2)["gender"] = "Female"; },
       "listSkinCharacter[2].gender: \"Female\" at an even position"},
      {"gender not a gender", [](Json& j) { Character(j, 3)["gender"] = "Both"; },
       "listSkinCharacter[3].gender: \"Both\" is not one of \"Male\", \"Female\""},
      {"first skin not Husky", [](Json& j) { Character(j, 0)["config"]["skinName"] = "Rex"; },
       "listSkinCharacter[0].config.skinName: entry 0 is the starter skin \"Husky\", found \"Rex\""},
      {"second skin not Shiba", [](Json& j) { Character(j, 1)["config"]["skinName"] = "Poodle"; },
       "listSkinCharacter[1].config.skinName: entry 1 is the starter skin \"Shiba\", found \"Poodle\""},
      {"shown name not a text number", [](Json& j) { Character(j, 2)["nameText"] = "Dalmatian"; },
       "listSkinCharacter[2].nameText: wrong type (an integer from 1 to 9999)"},
      {"skinName used twice", [](Json& j) { House(j, 2)["config"]["skinName"] = "house_0"; },
       "listSkinHouse[2].config.skinName: \"house_0\" is used twice in listSkinHouse"},
      {"empty skinName", [](Json& j) { Background(j, 1)["config"]["skinName"] = ""; },
       "listSkinBackground[1].config.skinName: empty"},
      {"index not the position", [](Json& j) { House(j, 1)["config"]["index"] = 0; },
       "listSkinHouse[1].config.index: expected 1 (the entry's position), found 0"},
      {"index not an integer", [](Json& j) { Character(j, 2)["config"]["index"] = 2.5; },
       "listSkinCharacter[2].config.index: wrong type"},
      {"negative price", [](Json& j) { Background(j, 0)["config"]["unlock"]["price"] = -5; },
       "listSkinBackground[0].config.unlock.price: out of range"},
      {"unknown currency", [](Json& j) { House(j, 0)["config"]["unlock"]["currency"] = "gems"; },
       "listSkinHouse[0].config.unlock.currency: \"gems\" is not one of \"free\", \"coin\", \"ads\""},
      {"price missing", [](Json& j) { House(j, 3)["config"]["unlock"].erase("price"); },
       "listSkinHouse[3].config.unlock.price: missing"},
      {"icon names no picture", [](Json& j) { Character(j, 2)["icon"] = "fixture/absent"; },
       "listSkinCharacter[2].icon: no picture \"fixture/absent\""},
      {"gender mark names no picture", [](Json& j) { Character(j, 3)["genderIcon"] = "icons/absent"; },
       "listSkinCharacter[3].genderIcon: no picture \"icons/absent\""},
      {"rig folder absent", [](Json& j) { Character(j, 2)["rig"] = "fixture/absent_rig"; },
       "listSkinCharacter[2].rig: no rig \"fixture/absent_rig\""},
      {"rig without its shadow", [](Json& j) { Character(j, 3)["rig"] = FixtureCatalogue::kShadowlessRig; },
       "listSkinCharacter[3].rig: no shadow of rig \"fixture/shadowless\""},
      {"house pack picture absent", [](Json& j) { House(j, 1)["pack"]["FullCabine"] = "fixture/absent"; },
       "listSkinHouse[1].pack.FullCabine: no picture \"fixture/absent\""},
      {"house pack without cabins", [](Json& j) { House(j, 0)["pack"].erase("MaleCabine"); },
       "listSkinHouse[0].pack.MaleCabine: missing"},
      {"background picture absent", [](Json& j) { j["listSpriteBG"][1] = "fixture/absent"; },
       "listSpriteBG[1]: no picture \"fixture/absent\""},
      {"picture outside the art folder", [](Json& j) { Background(j, 0)["icon"] = "../skins/skins"; },
       "listSkinBackground[0].icon: \"../skins/skins\" is not a picture id"},
      {"fewer background pictures than backgrounds", [](Json& j) { j["listSpriteBG"].erase(1); },
       "listSpriteBG: lists 1 for 2 backgrounds"},
      {"only one starter skin", [](Json& j) { j["listSkinCharacter"] = Json::array({Character(j, 0)}); },
       "listSkinCharacter: lists 1 skin: a male and a female starter skin"},
      {"a kind with no skin", [](Json& j) { j["listSkinHouse"] = Json::array(); }, "listSkinHouse: lists no skin"},
      {"a kind missing", [](Json& j) { j.erase("listSkinBackground"); }, "listSkinBackground: missing"},
      {"a member nothing reads", [](Json& j) { Character(j, 0)["colour"] = "red"; },
       "listSkinCharacter[0].colour: unknown field"},
      {"a gender on a house", [](Json& j) { House(j, 0)["gender"] = "Male"; }, "listSkinHouse[0].gender: unknown field"},
      {"gender mark missing", [](Json& j) { Character(j, 1).erase("genderIcon"); },
       "listSkinCharacter[1].genderIcon: missing"},
      {"entry not an object", [](Json& j) { j["listSkinBackground"][0] = "garden"; },
       "listSkinBackground[0]: expected an object, found a string"},
  };
  for (const RefusalCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A new fixture for each case, so that one edit does not carry over into the next.
    FixtureCatalogue fixture;
    c.edit(fixture.json);
    std::string error;
    EXPECT_FALSE(fixture.Parse(error).has_value());
    // A search and not an equality, because the message may go on after the problem text and may
    // name further problems on other lines.
    EXPECT_NE(error.find(fixture.file() + ": " + c.problem), std::string::npos) << error;
  }
}

TEST(SkinConfigFileTest, EveryProblemOfAFileIsNamedOnALineOfItsOwn) {
  FixtureCatalogue fixture;
  // The two faults are in different lists, so reporting both shows that the reader does not stop
  // at the first.
  Character(fixture.json, 1)["gender"] = "Male";
  House(fixture.json, 2)["icon"] = "fixture/absent";
  std::string error;
  ASSERT_FALSE(fixture.Parse(error).has_value());
  // Here the whole text is compared: the lines come in the order characters, then houses, each
  // repeats the file name, and there is no line break after the last. For a missing picture the
  // message also gives the path that was tried, the art folder plus the id plus ".svg".
  EXPECT_EQ(error, fixture.file() + ": listSkinCharacter[1].gender: \"Male\" at an odd position: male skins stand at even "
                                    "positions, female skins at odd ones\n" +
                       fixture.file() + ": listSkinHouse[2].icon: no picture \"fixture/absent\": " +
                       (fixture.art() / "fixture/absent.svg").string() + " does not exist");
}

TEST(SkinConfigFileTest, AFileThatDoesNotReadIsRefusedNamingTheFile) {
  const FixtureCatalogue fixture;
  std::string error;
  // Reading goes to the path on disk, unlike the fixture's Parse, which works from the document in
  // memory.
  EXPECT_FALSE(ReadSkinConfig(fixture.file(), fixture.art().string(), error).has_value());
  // rfind with position 0 tries only the start of the text, so a result of 0 means that the
  // message begins with these words.
  EXPECT_EQ(error.rfind(fixture.file() + ": cannot be read", 0), 0u) << error;

  // The array and the object are never closed. The message must give the place in the text; the
  // column is left open here. The same error string is used again, so the call has to replace its
  // contents: appended text would fail the prefix check.
  EXPECT_FALSE(ParseSkinConfig("{\"listSkinCharacter\": [", fixture.file(), fixture.art().string(), error));
  EXPECT_EQ(error.rfind(fixture.file() + ": line 1, column ", 0), 0u) << error;
}

// The shipped catalogue: enough of each kind for the shop, males at even and females at odd
// positions, the two starters a migrated player keeps under their old names, every skin with
// looks of its own.
TEST(SkinConfigFileTest, TheShippedFileHasTheSkinsTheShopSells) {
  std::string error;
  const std::optional<SkinConfig> config = LoadSkinConfig(AssetsDirectory(), error);
  // Has to stop the test, since everything after it reads through the optional.
  ASSERT_TRUE(config.has_value()) << error;
  const std::vector<std::string> names = SkinNames(config->listSkinCharacter);
  // Also guards names[0] and names[1] below, which would be out of range in a shorter list.
  ASSERT_GE(names.size(), 10u);
  EXPECT_EQ(names[0], "Husky");
  EXPECT_EQ(names[1], "Shiba");
  for (std::size_t i = 0; i < config->listSkinCharacter.size(); ++i)
    EXPECT_EQ(config->listSkinCharacter[i].gender, i % 2 == 0 ? Gender::Male : Gender::Female) << i;
  // A set drops equal elements, so the sizes match only when no value occurs twice: three entries
  // with two alike give a set of 2 against a list of 3. The parentheses around the iterators
  // matter, because braces would make a set of the two iterators.
  const auto distinct = [](const auto& list) { return std::set(list.begin(), list.end()).size() == list.size(); };
  EXPECT_TRUE(distinct(config->characterRigs));
  EXPECT_TRUE(distinct(config->genderIcons));
  EXPECT_TRUE(distinct(SkinIcons(config->listSkinCharacter)));
  ASSERT_GE(config->housePacks.size(), 4u);
  // Packs are told apart by their full house alone; other pictures may be shared between them
  // without failing here.
  std::vector<std::string> bothHouses;
  for (const HousePack& pack : config->housePacks) bothHouses.push_back(pack.FullHouse);
  EXPECT_TRUE(distinct(bothHouses));
  EXPECT_EQ(config->housePacks[0].FullHouse, "homes/house_both") << "the first pack is the homes every level was drawn with";
  ASSERT_GE(config->listSkinBackground.size(), 4u);
  // Backgrounds and their large pictures are matched by position, so a surplus on either side
  // would leave an entry without its partner.
  EXPECT_EQ(config->listSpriteBG.size(), config->listSkinBackground.size());
  EXPECT_TRUE(distinct(config->listSpriteBG));
  EXPECT_EQ(config->listSpriteBG[0], "backgrounds/garden");
  // What a tool that starts no game builds its levels with.
  EXPECT_EQ(CurrentSkinConfig().characterRigs, config->characterRigs);
}

// An assets folder whose levels and art are the shipped ones and whose skin catalogue is the
// fixture's file.
class BadCatalogueAssets : public ::testing::Test {
 protected:
  BadCatalogueAssets() {
    // The four folders are links, so nothing is copied. The skins folder is made as a real
    // directory instead: through a link, WriteCatalogue would overwrite the shipped catalogue.
    for (const char* folder : {"levels", "art", "ads", "audio"})
      std::filesystem::create_directory_symlink(std::filesystem::path(AssetsDirectory()) / folder, assets / folder);
    std::filesystem::create_directories(assets / "skins");
  }
  // Writes over the catalogue of an earlier call, so one test can try a bad file and then a good
  // one at the same path.
  void WriteCatalogue(const Json& json) { testing::WriteText(assets / "skins" / "skins.json", json.dump(2)); }
  std::string CatalogueFile() const { return (assets / "skins" / "skins.json").string(); }

  // GoogleTest builds a new fixture for each test, so each one gets an assets folder of its own.
  testing::TempDirectory assets;
};

// Parses the shipped file anew at each call and returns a copy, so edits to it stay within the
// test.
Json ShippedCatalogue() { return Json::parse(testing::ReadText(SkinConfigPath(AssetsDirectory()))); }

TEST_F(BadCatalogueAssets, TheGameCatalogueIsRefusedAtStartAndTheGoodOneInstalled) {
  Json json = ShippedCatalogue();
  // Entry 1 must be female, so this single change to the shipped file is enough to have it
  // refused.
  json["listSkinCharacter"][1]["gender"] = "Male";
  WriteCatalogue(json);
  std::string error;
  EXPECT_FALSE(LoadGameCatalogue(assets.path().string(), error).has_value());
  // The message must begin with the path of the file written here, which shows that the catalogue
  // was looked for under the given assets folder.
  EXPECT_EQ(error.rfind(CatalogueFile() + ": listSkinCharacter[1].gender: \"Male\" at an odd position", 0), 0u) << error;

  // A good file gives the record its skin names and becomes the catalogue the looks read.
  const ScopedSkinConfig keep(CurrentSkinConfig());
  // Read again to get rid of the wrong gender set above.
  json = ShippedCatalogue();
  // A name the shipped file does not have, so the checks below can tell the newly loaded catalogue
  // from the one in force before.
  json["listSkinHouse"][0]["config"]["skinName"] = "house_renamed";
  WriteCatalogue(json);
  const std::optional<StaticGameCatalogue> catalogue = LoadGameCatalogue(assets.path().string(), error);
  ASSERT_TRUE(catalogue.has_value()) << error;
  // Takes the expected names from the same document that was written, so the test keeps working
  // when skins are added to the shipped file.
  const auto namesIn = [&](const char* list) {
    std::vector<std::string> names;
    for (const Json& entry : json[list]) names.push_back(entry["config"]["skinName"]);
    return names;
  };
  EXPECT_EQ(catalogue->characterSkinNames, namesIn("listSkinCharacter"));
  EXPECT_EQ(catalogue->houseSkinNames, namesIn("listSkinHouse"));
  // Checked against the literal as well, so the comparison with namesIn is not the only proof that
  // the edit arrived.
  EXPECT_EQ(catalogue->houseSkinNames[0], "house_renamed");
  EXPECT_EQ(catalogue->backgroundSkinNames, namesIn("listSkinBackground"));
  // The load has a second effect besides its result: the catalogue that the looks read is now this
  // one.
  EXPECT_EQ(CurrentSkinConfig().listSkinHouse[0].config.skinName, "house_renamed");
}

#ifdef WOFFIN_GAME_BINARY
// The game binary on these assets: its exit status and what it printed.
testing::CommandRun RunGame(const std::filesystem::path& assets, const std::string& arguments) {
  // The assignment in front of the command sets WOFFIN_ASSETS for this one run and leaves the
  // environment of the test process alone.
  return testing::RunCommandLine("WOFFIN_ASSETS=" + assets.string() + " " + WOFFIN_GAME_BINARY + " " + arguments);
}

// The game exits 1 with the refusal before anything starts; so does a level screenshot, which
// reads the catalogue only when it builds the level.
TEST_F(BadCatalogueAssets, TheGameExitsWithTheRefusal) {
  Json json = ShippedCatalogue();
  // With no pictures left, the two background lists differ in length, which the reader refuses.
  json["listSpriteBG"] = Json::array();
  WriteCatalogue(json);
  // The number of backgrounds comes from the document, so the expected text stays right when the
  // shipped catalogue grows.
  const std::string refusal = CatalogueFile() + ": listSpriteBG: lists 0 for " +
                              std::to_string(json["listSkinBackground"].size()) + " backgrounds";
  // Keeps what the game saves inside the test's own folder.
  const std::string data = " --data-dir " + (assets / "data").string();
  const std::string level = (std::filesystem::path(AssetsDirectory()) / "levels" / "level_01.json").string();
  // The first command starts the game without a window and with no running time; the second draws
  // one level to a picture. They reach the catalogue by different routes and must end in the same
  // refusal.
  for (const std::string& arguments :
       {"--headless --run-for 0" + data, "--screenshot " + (assets / "shot.png").string() + " --level " + level + data}) {
    SCOPED_TRACE(arguments);
    const testing::CommandRun run = RunGame(assets.path(), arguments);
    // The program's output is added to a failed check, since the exit status alone would not tell
    // why it ended differently.
    EXPECT_EQ(run.status, 1) << run.output;
    // Searched for anywhere in the output, because the program may print other lines around it.
    EXPECT_NE(run.output.find(refusal), std::string::npos) << run.output;
  }
}
#endif

}  // namespace
}  // namespace woffin
