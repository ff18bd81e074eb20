/*
 * Builds a skin catalogue as JSON with a chosen number of entries and creates a placeholder file
 * for each picture and rig it names. The constructor fills the lists first and then has the art
 * written from them. Parse hands the JSON text straight to the reader, Write puts the same text on
 * disk, and Read is Parse with a test failure on refusal. They use the JSON as it stands at the
 * call, so later edits reach them while the art stays as constructed.
 */
#include "SkinFixture.h"

#include <gtest/gtest.h>

#include "skins/SkinConfigFile.h"

namespace woffin::skins_test {

namespace {

// Each name is both a key of a house's pack and the last part of its picture id, so the
// constructor and WriteArt must share one list.
const char* const kPackPictures[] = {"MaleHouse", "FemaleHouse", "FullHouse", "MaleCabine", "FemaleCabine", "FullCabine"};

Json Config(int index, const std::string& skinName, const char* currency = "coin", int price = 500) {
  return {{"index", index}, {"skinName", skinName}, {"unlock", {{"currency", currency}, {"price", price}}}};
}

void Touch(const std::filesystem::path& file) {
  std::filesystem::create_directories(file.parent_path());
  testing::WriteText(file, "<svg xmlns=\"http://www.w3.org/2000/svg\"/>");
}

}  // namespace

FixtureCatalogue::FixtureCatalogue(CatalogueSize size) {
  Json characters = Json::array();
  for (int i = 0; i < size.characters; ++i) {
    // Entries 0 and 1 are the free ones, at price 0; entry 2 becomes "Dog2" for 500 coin. Even
    // entries are male, odd ones female.
    const std::string name = i == 0 ? "Husky" : i == 1 ? "Shiba" : "Dog" + std::to_string(i);
    characters.push_back({{"gender", i % 2 == 0 ? "Male" : "Female"},
                          {"config", Config(i, name, i < 2 ? "free" : "coin", i < 2 ? 0 : 500)},
                          {"icon", Icon(i)},
                          {"rig", Rig(i)},
                          {"genderIcon", Mark(i)}});
  }
  Json houses = Json::array();
  for (int i = 0; i < size.houses; ++i) {
    Json pack = Json::object();
    for (const char* picture : kPackPictures) pack[picture] = PackPicture(i, picture);
    houses.push_back({{"config", Config(i, "house_" + std::to_string(i), "ads", 1)},
                      {"icon", PackPicture(i, "icon")},
                      {"pack", pack}});
  }
  Json backgrounds = Json::array();
  Json sprites = Json::array();
  for (int i = 0; i < size.backgrounds; ++i) {
    // A background yields two ids: entry 0 has the icon "fixture/bg_0_icon", and listSpriteBG
    // holds "fixture/bg_0" at the same index.
    backgrounds.push_back({{"config", Config(i, "background_" + std::to_string(i))}, {"icon", Background(i) + "_icon"}});
    sprites.push_back(Background(i));
  }
  json = {{"listSkinCharacter", characters},
          {"listSkinHouse", houses},
          {"listSkinBackground", backgrounds},
          {"listSpriteBG", sprites}};
  // Has to come last, because WriteArt walks the finished lists.
  WriteArt();
}

void FixtureCatalogue::WriteArt() const {
  auto picture = [&](const std::string& id) { Touch(art() / (id + ".svg")); };
  for (const Json& entry : json["listSkinCharacter"]) {
    picture(entry["icon"]);
    picture(entry["genderIcon"]);
    const std::string rig = entry["rig"];
    Touch(art() / rig / "rig.json");
    Touch(art() / rig / "shadow.svg");
  }
  for (const Json& entry : json["listSkinHouse"]) {
    picture(entry["icon"]);
    for (const char* name : kPackPictures) picture(entry["pack"][name]);
  }
  for (const Json& entry : json["listSkinBackground"]) picture(entry["icon"]);
  for (const Json& id : json["listSpriteBG"]) picture(id);
  // No entry built above names this rig.
  Touch(art() / kShadowlessRig / "rig.json");
}

void FixtureCatalogue::Write() const {
  std::filesystem::create_directories(std::filesystem::path(file()).parent_path());
  testing::WriteText(file(), json.dump(2));
}

std::optional<SkinConfig> FixtureCatalogue::Parse(std::string& error) const {
  return ParseSkinConfig(json.dump(2), file(), art().string(), error);
}

SkinConfig FixtureCatalogue::Read() const {
  std::string error;
  std::optional<SkinConfig> config = Parse(error);
  EXPECT_TRUE(config.has_value()) << error;
  // EXPECT_TRUE doesn't end the function, so a refused catalogue still needs a value to return.
  return config.value_or(SkinConfig{});
}

}  // namespace woffin::skins_test
