// The screens' looks follow the player's chosen skins: the menu's dog and backdrop, the
// background behind the level and its panels, the loading screen.

#include <gtest/gtest.h>

#include <string>

#include "SkinFixture.h"
#include "platform/log/Log.h"
#include "platform/ui/Image.h"
#include "player_data/SkinSaver.h"
#include "scenes/ui/LoadingScreen.h"
#include "skins/GameSkins.h"
#include "skins/UnitMenu.h"
#include "ui/MainMenu.h"
#include "ui/ScreensFixture.h"

namespace woffin {
namespace {

using skins_test::FixtureCatalogue;

// The catalogue and the saved choices have to be ready before the fixture builds its screens,
// which is why they are set up in the members and the constructor and not in the tests.
class ScreenSkinsTest : public ui_test::ScreensTest {
 protected:
  // Chosen before the screens are built (SetUp).
  ScreenSkinsTest() : skins(fixture.Read()) {
    // Neither choice is entry 0, the one shown for an invalid index, so a screen that ignored the
    // saved choice would be caught.
    SkinSaver::SaveMaleSkinIndex(2);
    SkinSaver::SaveBackgroundSkinIndex(1);
  }

  // The screens draw their pictures with an Image, while the backdrop behind the level is a
  // SpriteRenderer; hence two helpers.
  std::string ImageAt(const std::string& path) { return Object(path).GetComponent<Image>()->sprite(); }
  std::string BehindTheLevel() { return Object("Backdrop").GetComponent<SpriteRenderer>()->sprite(); }

  // Of the record's lengths (ServicesPlayerRecord).
  FixtureCatalogue fixture{{.characters = 4, .houses = 2, .backgrounds = 2}};
  // Must stay declared after fixture: members are initialised in declaration order, and this one
  // is built from fixture.Read().
  ScopedSkinConfig skins;
};

TEST_F(ScreenSkinsTest, TheMenuShowsTheChosenDogAndBackgroundAndFollowsANewChoice) {
  ASSERT_TRUE(Shown("Backdrop"));  // the play action has run
  EXPECT_EQ(BehindTheLevel(), FixtureCatalogue::Background(1));

  ReturnToMenu();
  ASSERT_TRUE(Shown("Screens/MainMenu"));
  EXPECT_EQ(ImageAt("Screens/MainMenu/Backdrop"), FixtureCatalogue::Background(1));
  EXPECT_EQ(ImageAt("Screens/MainMenu/Mascot"), FixtureCatalogue::Icon(2));

  // A new choice: the dog follows at CheckUnit, the backgrounds when they are shown again.
  SkinSaver::SaveMaleSkinIndex(0);
  SkinSaver::SaveBackgroundSkinIndex(0);
  // Saving alone does not redraw the mascot; it keeps dog 2 until CheckUnit reads the choice
  // again.
  EXPECT_EQ(ImageAt("Screens/MainMenu/Mascot"), FixtureCatalogue::Icon(2));
  Object("Screens/MainMenu/Mascot").GetComponent<UnitMenu>()->CheckUnit();
  EXPECT_EQ(ImageAt("Screens/MainMenu/Mascot"), FixtureCatalogue::Icon(0));
  Tap("Screens/MainMenu/Play");
  Seconds(0.5);
  EXPECT_EQ(BehindTheLevel(), FixtureCatalogue::Background(0));
  ReturnToMenu();
  EXPECT_EQ(ImageAt("Screens/MainMenu/Backdrop"), FixtureCatalogue::Background(0));
}

TEST_F(ScreenSkinsTest, ABackgroundChoiceOutsideTheCatalogueShowsTheFirstWithAWarning) {
  // Created before the menu is shown again, so that it catches the warnings logged while the
  // pictures are chosen.
  LogCapture log;
  // Both indices lie past the end of their lists, 7 of 2 backgrounds and 11 of 4 dogs. The
  // fallback is the first entry, not the nearest valid one.
  SkinSaver::SaveBackgroundSkinIndex(7);
  SkinSaver::SaveMaleSkinIndex(11);
  ReturnToMenu();
  EXPECT_EQ(ImageAt("Screens/MainMenu/Backdrop"), FixtureCatalogue::Background(0));
  EXPECT_EQ(ImageAt("Screens/MainMenu/Mascot"), FixtureCatalogue::Icon(0));
  screens.menu->ShowBackground();
  EXPECT_EQ(BehindTheLevel(), FixtureCatalogue::Background(0));
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "currentSkinBG = 7 is not in the skin catalogue (2 entries); 0 is shown"));
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "currentSkinMale = 11 is not in the skin catalogue (4 entries); 0 is shown"));
}

TEST_F(ScreenSkinsTest, AFemaleMenuDogShowsTheChosenFemaleSkin) {
  // Female skins stand at odd positions: 1 is the starter and 3 the next, so the two stages
  // checked below show different icons.
  SkinSaver::SaveFemaleSkinIndex(3);
  UnitMenu* dog = nullptr;
  Image* picture = nullptr;
  {
    BuildScope scope(host.engine());
    GameObject& object = GameObject::Create("MenuDog");
    object.AddComponent<RectTransform>();
    picture = &object.AddComponent<Image>();
    dog = &object.AddComponent<UnitMenu>();
    // The fields are filled in before Author, which uses them to draw the starter skin.
    dog->_currentSkin = picture;
    dog->_skins = SkinIcons(CurrentSkinConfig().listSkinCharacter);
    dog->_gender = Gender::Female;
    dog->Author();
  }
  // Authored: the starter skin of the gender, until its first frame.
  EXPECT_EQ(dog->ActualGender(), "Female");
  EXPECT_EQ(dog->CurrentUnit(), FixtureCatalogue::Icon(1));
  EXPECT_EQ(picture->sprite(), FixtureCatalogue::Icon(1));
  // The first frame reads the saved choice and replaces starter 1 with skin 3.
  host.Step();
  EXPECT_EQ(picture->sprite(), FixtureCatalogue::Icon(3));
}

TEST_F(ScreenSkinsTest, TheLoadingScreenShowsTheChosenBackground) {
  {
    // The inner block closes the build scope before the picture is checked.
    BuildScope scope(host.engine());
    BuildLoadingScreen();
  }
  EXPECT_EQ(ImageAt("LoadingScreen/Garden"), FixtureCatalogue::Background(1));
}

}  // namespace
}  // namespace woffin
