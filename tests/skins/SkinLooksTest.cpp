// The looks of a level copy follow the player's chosen skins, taken from the installed catalogue:
// the dogs' rigs and shadows, the homes' pictures and gender marks, the field's background; the
// low shadow of house skin 3; stored choices outside the catalogue; a running level keeping its
// looks.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "SkinFixture.h"
#include "gameplay/ToiletEditor.h"
#include "level_file/PieceFootprints.h"
#include "platform/headless/HeadlessHost.h"
#include "platform/log/Log.h"
#include "platform/render/SkeletonAnimation.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "player_data/SkinSaver.h"
#include "scenes/LevelLoader.h"
#include "skins/GameSkins.h"
#include "support/LevelText.h"
#include "support/ServicesPlayerRecord.h"

namespace woffin {
namespace {

using skins_test::FixtureCatalogue;
using testing::LevelText;

// The tests fill this by position, so the order of the fields matters. Values may lie outside the
// catalogue.
struct Choice {
  int male, female, house, background;
};

// Has to run before the level is built, since a level that already stands keeps the looks it was
// built with.
void Choose(const Choice& c) {
  SkinSaver::SaveMaleSkinIndex(c.male);
  SkinSaver::SaveFemaleSkinIndex(c.female);
  SkinSaver::SaveHouseSkinIndex(c.house);
  SkinSaver::SaveBackgroundSkinIndex(c.background);
}

// Two dogs and a home of every mark, as houses and as cabins.
LevelText EveryHome() {
  LevelText text;
  text.Dog("Male", -3, -7).Dog("Female", 3, -7);
  text.Home("Male", -3, 6).Home("Female", 0, 6).Home("Universal", 3, 6);
  text.Home("Male", -3, 1, "Cabine").Home("Female", 0, 1, "Cabine").Home("Universal", 3, 1, "Cabine");
  return text;
}

class SkinLooksTest : public ::testing::Test {
 protected:
  // Installs the fixture's catalogue, so the ids a level shows can be worked out from the
  // FixtureCatalogue helpers.
  SkinLooksTest() : skins(fixture.Read()) {}

  GameObject& BuildLevel(const LevelText& text) {
    LevelLoadResult loaded = ParseLevelText(text.Text(), "skins.json");
    // Throws because ASSERT macros can only be used in functions returning void; GoogleTest
    // reports the exception as a failure of the running test.
    if (!loaded) throw std::runtime_error(loaded.error);
    GameObject& root = loaded.level->MakeTemplate().Instantiate();
    host.Step();
    return root;
  }

  static GameObject& At(GameObject& root, const std::string& path) {
    GameObject* found = root.Find(path);
    if (found == nullptr) throw std::runtime_error("no object " + path);
    return *found;
  }
  static std::string Picture(GameObject& root, const std::string& path) {
    return At(root, path).GetComponent<SpriteRenderer>()->sprite();
  }
  static const SkeletonAnimation& Rig(GameObject& root, const std::string& dog) {
    return *At(root, dog + "/Visual/Rig").GetComponent<SkeletonAnimation>();
  }

  // What every look of the level must show for choice `c`.
  static void ExpectLooks(GameObject& level, const Choice& c) {
    // With the choice {2, 1, 3, 0} the male dog must show the rig "fixture/dog_2" and the shadow
    // "fixture/dog_2/shadow", the female dog those of dog_1.
    for (const auto& [dog, skin] : {std::pair{"Unit Male", c.male}, std::pair{"Unit Female", c.female}}) {
      SCOPED_TRACE(dog);
      const SkeletonAnimation& rig = Rig(level, dog);
      EXPECT_EQ(rig.skeletonData().id, FixtureCatalogue::Rig(skin));
      // Guards the dereference on the next line. A failure here leaves only ExpectLooks; the
      // calling test goes on.
      ASSERT_NE(rig.state().GetCurrent(0), nullptr);
      EXPECT_EQ(rig.state().GetCurrent(0)->animation, "idle");
      EXPECT_EQ(Picture(level, std::string(dog) + "/Shadow"), FixtureCatalogue::Rig(skin) + "/shadow");
    }
    struct Home {
      const char* object;
      const char* picture;
      int firstMark;
      int secondMark;  // -1: hidden
    };
    // A home for one gender carries that dog's mark alone, a universal one the male's and then the
    // female's. For {2, 3, 1, 1} the universal toilet shows "fixture/pack_1/FullHouse" with marks
    // 2 and 3.
    const std::vector<Home> homes = {
        {"ToiletEditor Male Toilet", "MaleHouse", c.male, -1},
        {"ToiletEditor Female Toilet", "FemaleHouse", c.female, -1},
        {"ToiletEditor Universal Toilet", "FullHouse", c.male, c.female},
        {"ToiletEditor Male Cabine", "MaleCabine", c.male, -1},
        {"ToiletEditor Female Cabine", "FemaleCabine", c.female, -1},
        {"ToiletEditor Universal Cabine", "FullCabine", c.male, c.female},
    };
    for (const Home& home : homes) {
      SCOPED_TRACE(home.object);
      const std::string path = home.object;
      EXPECT_EQ(Picture(level, path + "/Picture"), FixtureCatalogue::PackPicture(c.house, home.picture));
      EXPECT_EQ(Picture(level, path + "/GenderParent/GenderLogo1"), FixtureCatalogue::Mark(home.firstMark));
      // The second mark is looked up even when it should be hidden: it must exist and be inactive,
      // not be absent.
      GameObject& second = At(level, path + "/GenderParent/GenderLogo2");
      EXPECT_EQ(second.activeSelf(), home.secondMark >= 0);
      if (home.secondMark >= 0) {
        EXPECT_EQ(Picture(level, path + "/GenderParent/GenderLogo2"), FixtureCatalogue::Mark(home.secondMark));
      }
      // The marks stand where the shipped level drew them: centred, or kHomeMarkGap either side.
      const float centre = home.secondMark >= 0 ? -PieceArt::kHomeMarkGap : 0;
      const GameObject& first = At(level, path + "/GenderParent/GenderLogo1");
      // Subtracting the home's own x leaves the mark's offset, so one expected value serves homes
      // at -3, 0 and 3.
      EXPECT_FLOAT_EQ(first.transform().position().x - level.Find(path)->transform().position().x, centre);
      if (home.secondMark >= 0) {
        EXPECT_FLOAT_EQ(second.transform().position().x - level.Find(path)->transform().position().x,
                        PieceArt::kHomeMarkGap);
      }
    }
    EXPECT_EQ(Picture(level, "Field"), FixtureCatalogue::Background(c.background));
  }

  // Members are constructed in the order declared. The skins member is initialised from
  // fixture.Read(), so fixture must stay above it.
  HeadlessHost host;
  ServicesPlayerRecord record;
  FixtureCatalogue fixture;
  ScopedSkinConfig skins;
};

TEST_F(SkinLooksTest, ALevelShowsThePlayersChosenSkins) {
  // Male choices are even and female ones odd, matching the genders the fixture gives its dogs.
  // Together the rows use each of the four house skins and both backgrounds.
  const std::vector<Choice> choices = {{0, 1, 0, 0}, {2, 3, 1, 1}, {2, 1, 3, 0}, {0, 3, 2, 1}};
  for (const Choice& c : choices) {
    SCOPED_TRACE(::testing::Message() << "male " << c.male << ", female " << c.female << ", house " << c.house
                                      << ", background " << c.background);
    Choose(c);
    LogCapture log;
    // Levels of earlier rows are not destroyed here; the checks search from the returned root, so
    // they look at this row's copy.
    ExpectLooks(BuildLevel(EveryHome()), c);
    EXPECT_FALSE(log.Contains(LogLevel::Warning, "skin")) << "no fallback for choices within the catalogue";
  }
}

TEST_F(SkinLooksTest, OnlyTheHomeForBothOfHouseSkinThreeHasItsShadowLowered) {
  struct Case {
    int house;
    const char* home;
    bool lowered;
  };
  // Both conditions are needed: the first two rows meet them, the next two have skin 3 on a home
  // for one gender, and the last two have a universal home with another skin.
  const std::vector<Case> cases = {
      {3, "ToiletEditor Universal Toilet", true}, {3, "ToiletEditor Universal Cabine", true},
      {3, "ToiletEditor Male Toilet", false},     {3, "ToiletEditor Female Cabine", false},
      {2, "ToiletEditor Universal Toilet", false}, {0, "ToiletEditor Universal Cabine", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "house " << c.house << ", " << c.home);
    Choose({0, 1, c.house, 0});
    GameObject& level = BuildLevel(EveryHome());
    const Vector3 shadow = At(level, std::string(c.home) + "/Shadow").transform().localPosition();
    EXPECT_FLOAT_EQ(shadow.x, 0);
    // A lowered shadow sits kLowShadowDrop below the usual height and moves to z 1; the others
    // stay at kHomeShadowY and z 0.
    EXPECT_FLOAT_EQ(shadow.y, PieceArt::kHomeShadowY - (c.lowered ? ToiletEditor::kLowShadowDrop : 0));
    EXPECT_FLOAT_EQ(shadow.z, c.lowered ? 1 : 0);
  }
  // The loop computes its expectation from the same constant and would follow any change to it, so
  // the value is pinned here.
  EXPECT_FLOAT_EQ(ToiletEditor::kLowShadowDrop, 0.18f);
}

TEST_F(SkinLooksTest, ChoicesOutsideTheCatalogueShowANewPlayersSkinsWithAWarning) {
  // Opened before the choices are saved, so a warning counts whether it comes from saving or from
  // building.
  LogCapture log;
  // The default fixture has 4 dogs, 4 houses and 2 backgrounds. So 9 and 12 lie well past the end,
  // 4 is the first house index that fails, and -1 lies below the range.
  Choose({9, 12, 4, -1});
  ExpectLooks(BuildLevel(EveryHome()), {0, 1, 0, 0});
  // The space after each number ends the match, so "= 4 " can't be satisfied by 40.
  for (const char* slot : {"currentSkinMale = 9 ", "currentSkinFemale = 12 ", "currentSkinHouse = 4 ", "currentSkinBG = -1 "})
    EXPECT_TRUE(log.Contains(LogLevel::Warning, slot)) << slot;
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "the chosen skin currentSkinFemale = 12 is not in the skin catalogue (4 "
                                              "entries); 1 is shown instead"));
}

TEST_F(SkinLooksTest, ARunningLevelKeepsItsLooksAndTheNextCopyTakesTheNewChoice) {
  Choose({2, 3, 1, 1});
  GameObject& running = BuildLevel(EveryHome());
  // All four slots differ from the first choice, so a running level that picked up any one of them
  // again would fail the check after the 30 frames.
  Choose({0, 1, 2, 0});
  host.StepFrames(30);
  ExpectLooks(running, {2, 3, 1, 1});
  ExpectLooks(BuildLevel(EveryHome()), {0, 1, 2, 0});
}

// The home's look set-up on its own, with every look field set by hand.
TEST_F(SkinLooksTest, AHomeTintsItsShadowByMarkAndPlacesItsMarksAsItsFieldsSay) {
  struct Case {
    ToiletGender gender;
    float parentX;
    std::size_t colour;
  };
  // The colours are three distinct primaries, so a tint taken from the wrong position can't pass.
  const std::vector<Color> colours = {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}};
  for (const Case& c : {Case{ToiletGender::Male, 0, 0}, Case{ToiletGender::Female, 0, 1}, Case{ToiletGender::Universal, -3, 2}}) {
    SCOPED_TRACE(static_cast<int>(c.gender));
    Choose({2, 3, 1, 0});
    GameObject* home = nullptr;
    {
      // No frame is stepped between this block and the checks, so the look must have been applied
      // by the time the scope closes. The fields therefore have to be set inside it.
      BuildScope scope(host.engine());
      home = &GameObject::Create("Home");
      GameObject& marks = GameObject::Create("Marks", home);
      // The marks start at x 7, which no case expects, so the result shows that x was rewritten to
      // 0 or -3 while y stayed at 1.5.
      marks.transform().SetLocalPosition({7, 1.5f, 0});
      GameObject& shadow = GameObject::Create("Shadow", home);
      shadow.AddComponent<SpriteRenderer>();
      auto& toilet = home->AddComponent<ToiletEditor>();
      toilet.SetIdentity(c.gender, ToiletType::Toilet);
      toilet._genderParent = &marks;
      toilet._genderMaleLogo = &GameObject::Create("First", &marks).AddComponent<SpriteRenderer>();
      toilet._genderFemaleLogo = &GameObject::Create("Second", &marks).AddComponent<SpriteRenderer>();
      toilet._currentToiletType = &GameObject::Create("Picture", home).AddComponent<SpriteRenderer>();
      toilet._genderIcons = CurrentSkinConfig().genderIcons;
      toilet.housePacks = CurrentSkinConfig().housePacks;
      toilet.shadow = &shadow;
      toilet.ShadowColor = colours;
    }
    // Male takes the first colour, Female the second and Universal the third.
    EXPECT_EQ(home->Find("Shadow")->GetComponent<SpriteRenderer>()->color(), colours[c.colour]);
    EXPECT_EQ(home->Find("Marks")->transform().localPosition(), (Vector3{c.parentX, 1.5f, 0}));
    // Removes this home before the next case creates another under the same name.
    Destroy(home);
    host.Step();
  }
}

}  // namespace
}  // namespace woffin
