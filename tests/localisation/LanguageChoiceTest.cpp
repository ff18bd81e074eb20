// The player's language: read at start (first start, a value out of range, a negative one), the
// language of one run, and a change in the picker, which every bound text, the level counter and
// the level label follow at once.

#include "localisation/LanguageManager.h"
#include "localisation/SelectLanguage.h"
#include "player_data/PersistedKeys.h"
#include "platform/assets/AssetsDirectory.h"
#include "scenes/ui/Localised.h"
#include "skins/SkinConfig.h"
#include "skins/SkinConfigFile.h"
#include "ui/InGameOverlay.h"
#include "ui/MainMenu.h"
#include "ui/ScreensFixture.h"

namespace woffin::ui_test {
namespace {

// A manager made over a record whose stored language is `stored` (none when absent).
struct StartCase {
  const char* what;
  std::optional<int> stored;
  std::optional<ELanguage> run;
  ELanguage current;
  int storedAfter;
  const char* levelWord;
};

class LanguageStart : public ::testing::TestWithParam<StartCase> {
 protected:
  void TearDown() override {
    LanguageManager::runLanguage.reset();
    Stores::Use(nullptr, nullptr);
  }
  HeadlessHost host;
  ServicesPlayerRecord record;
};

TEST_P(LanguageStart, ReadsTheStoredChoice) {
  const StartCase& c = GetParam();
  Stores::Use(&record.preferences, &record.saveFile);
  if (c.stored) record.preferences.SetInt(keys::currentLanguage, *c.stored);
  LanguageManager::runLanguage = c.run;
  LanguageManager& manager = CreateLanguageManager(ShippedLanguages());
  host.Step();  // its Start reads the choice again: the same result
  EXPECT_EQ(manager.currentLanguage, c.current);
  EXPECT_EQ(record.preferences.GetInt(keys::currentLanguage, 99), c.storedAfter);
  EXPECT_EQ(LocalisedText(texts::kLevelWord), c.levelWord);
}

INSTANTIATE_TEST_SUITE_P(
    EveryStart, LanguageStart,
    ::testing::Values(StartCase{"first start", std::nullopt, std::nullopt, ELanguage::English, 0, "Level"},
                      StartCase{"stored French", 2, std::nullopt, ELanguage::French, 2, "Niveau"},
                      StartCase{"stored Portuguese", 5, std::nullopt, ELanguage::Portuguese, 5, "Nível"},
                      StartCase{"stored 6 is reset", 6, std::nullopt, ELanguage::English, 0, "Level"},
                      StartCase{"a negative value is kept", -1, std::nullopt, static_cast<ELanguage>(-1), -1, "Level"},
                      StartCase{"the run's language", 2, ELanguage::Vietnamese, ELanguage::Vietnamese, 2, "Màn"},
                      StartCase{"the run's language on a first start", std::nullopt, ELanguage::Turkish,
                                ELanguage::Turkish, 99, "Seviye"}),
    [](const auto& info) {
      std::string name;
      for (char c : std::string(info.param.what))
        if (std::isalnum(static_cast<unsigned char>(c))) name += c;
      return name;
    });

class LanguagePicker : public ScreensTest {
 protected:
  static constexpr const char* kButtons = "Screens/SelectLanguage/Frame/Buttons/";

  void OpenPicker() {
    ReturnToMenu();
    Tap("Screens/MainMenu/Options");
    Seconds(0.5);
    Tap("Screens/Options/Frame/Language");
    Seconds(SelectLanguage::kShowDuration);
  }
  Button& ButtonOf(const char* language) { return *Object(std::string(kButtons) + language).GetComponent<Button>(); }
  bool InUse(const char* language) { return Shown(std::string(kButtons) + language + "/InUse"); }
};

TEST_F(LanguagePicker, OpensFromTheOptionsWithEveryLanguageAndTheOneInUseMarked) {
  OpenPicker();
  ASSERT_TRUE(Shown("Screens/SelectLanguage"));
  EXPECT_EQ(Object("Screens/SelectLanguage/Frame/Buttons").children().size(), 6u);
  EXPECT_TRUE(InUse("English"));
  EXPECT_FALSE(ButtonOf("English").interactable()) << "the language in use cannot be chosen again";
  EXPECT_FALSE(InUse("German"));
  EXPECT_TRUE(ButtonOf("German").interactable());
  EXPECT_EQ(TextAt(std::string(kButtons) + "German/Name"), "German");
  EXPECT_EQ(Object(std::string(kButtons) + "German/Flag").GetComponent<Image>()->sprite(), "flags/de");
}

TEST_F(LanguagePicker, ATapChangesEveryBoundTextTheCaptionsAndTheStoredChoiceAtOnce) {
  LevelBonusUtility::onBonusLevel = true;
  record.manager.ChangeCurrentLevel(30);  // the overlay shows the bonus-level label on level 30
  screens.overlay->SetLevelText();
  OpenPicker();
  Tap(std::string(kButtons) + "French");
  // No frame stepped: the change is immediate.
  EXPECT_EQ(record.preferences.GetInt(keys::currentLanguage), LanguageIndex(ELanguage::French));
  EXPECT_EQ(TextAt("Screens/Overlay/Band/LevelLabel"), "Niveau bonus");
  EXPECT_EQ(TextAt("Screens/MainMenu/LevelCounter"), "Niveau 30");
  EXPECT_EQ(TextAt("Screens/FailPanel/Frame/Retry/Label"), "Rejouer");
  EXPECT_EQ(TextAt("Screens/SelectLanguage/Frame/Ribbon/Title"), "Langue");
  EXPECT_EQ(TextAt("Screens/DailyBonus/Frame/Packs/Day3/Normal/Day"), "Jour 3") << "a bound text keeps its number";
  // The picker names the languages in the new language and moves the mark.
  EXPECT_EQ(TextAt(std::string(kButtons) + "German/Name"), "Allemand");
  EXPECT_TRUE(InUse("French"));
  EXPECT_FALSE(InUse("English"));
  EXPECT_TRUE(ButtonOf("English").interactable());
  EXPECT_FALSE(ButtonOf("French").interactable());

  LevelBonusUtility::onBonusLevel = false;
  Tap(std::string(kButtons) + "German");
  EXPECT_EQ(TextAt("Screens/Overlay/Band/LevelLabel"), "Level 30");
  EXPECT_EQ(TextAt("Screens/FailPanel/Frame/Retry/Label"), "Nochmal");
}

TEST_F(LanguagePicker, ClosesWithAFade) {
  OpenPicker();
  Tap("Screens/SelectLanguage/Frame/Close");
  Seconds(SelectLanguage::kHideDuration / 2);
  EXPECT_TRUE(Shown("Screens/SelectLanguage"));
  Seconds(SelectLanguage::kHideDuration);
  EXPECT_FALSE(Shown("Screens/SelectLanguage"));
  EXPECT_TRUE(Shown("Screens/Options")) << "back on the options that opened it";
}

}  // namespace
}  // namespace woffin::ui_test

namespace woffin::ui_test {
namespace {

// The authoring operation: every English text as an empty entry, one entry appended, one English
// text refreshed.
TEST(GenerateListText, MakesAppendsAndRefreshesEntriesFromTheEnglishTable) {
  HeadlessHost host;
  const auto database = ShippedLanguages();
  ChangeLanguageControl* control = nullptr;
  {
    BuildScope scope(host.engine());
    control = &GameObject::Create("Control").AddComponent<ChangeLanguageControl>();
  }
  control->database = database.get();
  control->GenerateListText(-1);
  ASSERT_EQ(static_cast<int>(control->listTextLocalize.size()), database->CharacterCount());
  EXPECT_EQ(control->listTextLocalize[0].id, 0);
  EXPECT_EQ(control->listTextLocalize[0].valueEng, "Level");
  EXPECT_EQ(control->listTextLocalize[39].valueEng, "Bonus Level");
  EXPECT_TRUE(control->listTextLocalize[39].listText.empty());

  control->listTextLocalize.resize(3);
  control->GenerateListText(4);  // the list holds fewer than 4: text 4 is appended as entry 3
  ASSERT_EQ(control->listTextLocalize.size(), 4u);
  EXPECT_EQ(control->listTextLocalize[3].id, 3);
  EXPECT_EQ(control->listTextLocalize[3].valueEng, database->GetCharacter(ELanguage::English, 4));

  control->listTextLocalize[1].valueEng = "stale";
  control->GenerateListText(2);  // present: its English text is refreshed
  EXPECT_EQ(control->listTextLocalize.size(), 4u);
  EXPECT_EQ(control->listTextLocalize[1].valueEng, database->GetCharacter(ELanguage::English, 2));
}

// The dogs' names are texts of the tables: the new-skin card shows "Dackel" to a German player, and
// a catalogue entry without a number keeps its skinName.
TEST_F(LanguageStart, TheDogsNamesAreReadInTheCurrentLanguage) {
  Stores::Use(&record.preferences, &record.saveFile);
  std::string error;
  std::optional<SkinConfig> config = LoadSkinConfig(AssetsDirectory(), error);
  ASSERT_TRUE(config.has_value()) << error;
  LanguageManager::runLanguage = ELanguage::German;
  CreateLanguageManager(ShippedLanguages());
  ASSERT_EQ(config->characterNames.size(), config->listSkinCharacter.size());
  for (std::size_t i = 0; i < config->listSkinCharacter.size(); ++i)
    EXPECT_FALSE(ShownCharacterName(*config, i).empty()) << config->listSkinCharacter[i].config.skinName;
  EXPECT_EQ(ShownCharacterName(*config, 8), "Dackel");
  config->characterNames[8] = 0;
  EXPECT_EQ(ShownCharacterName(*config, 8), "Dachshund");
}

}  // namespace
}  // namespace woffin::ui_test
