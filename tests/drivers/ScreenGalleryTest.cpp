// Every named screen builds on the demonstration record and shows what its name promises: its
// own panel, fully opaque and grown in, with no screen drawn over it, and the level under the
// level's screens.

#include <gtest/gtest.h>

#include <map>

#include "gameplay/Level.h"
#include "platform/headless/HeadlessHost.h"
#include "platform/ui/CanvasGroup.h"
#include "player_data/PlayerDataManager.h"
#include "gameplay/LevelHandler.h"
#include "drivers/ScreenGallery.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "rewards/PopupDailyBonus.h"
#include "rewards/PopupSpin.h"

namespace woffin {
namespace {

// The object of the screens' canvas each name shows (the overlay for the level itself).
const std::map<std::string, std::string>& ShownObject() {
  // Built on the first call and then shared by the whole run. A name in ScreenNames() with no
  // entry here makes at() throw, so a new screen needs a row unless the test returns before the
  // lookup. Several names may share one object: the three shop names show the same panel in
  // different states.
  static const std::map<std::string, std::string> objects{
      {"level", "Overlay"},        {"menu", "MainMenu"},           {"complete", "CompletePanel"},
      {"fail", "FailPanel"},       {"bonus", "BonusPanel"},        {"final", "FinalPanel"},
      {"select", "SelectLevel"},   {"leaderboard", "Leaderboard"}, {"skin-progress", "SkinProgress"},
      {"skin-progress-claim", "SkinProgress"}, {"skin-card", "NewSkin"},
      {"shop", "Shop"},            {"shop-houses", "Shop"},        {"shop-backgrounds", "Shop"},
      {"options", "Options"},         {"remove-ads", "RemoveAds"},
      {"daily-bonus", "DailyBonus"}, {"daily-bonus-wait", "DailyBonus"},
      {"spin", "LuckySpin"},       {"free-coins", "FreeCoins"},
      {"spin-wait", "LuckySpin"},  {"spin-turning", "LuckySpin"}, {"spin-reward", "LuckySpin"},
      {"free-coins-wait", "FreeCoins"}, {"remove-ads-running", "RemoveAds"},
      {"rate", "Rate"},            {"exit", "Exit"},               {"no-internet", "NoInternet"},
      {"not-enough-coins", "NotEnoughCoins"},
      {"save-failed", "SaveFailedToast/Panel"}, {"language", "SelectLanguage"}, {"level-banner", "Overlay"},
      {"fail-rectangle", "FailPanel"}};
  return objects;
}

// The full-screen children of the canvas that a player sees over the level.
const std::vector<std::string> kModal{"MainMenu", "CompletePanel", "FailPanel", "BonusPanel", "FinalPanel",
                                      "SelectLevel", "Leaderboard", "SkinProgress", "Shop", "Options",
                                      "RemoveAds", "DailyBonus", "LuckySpin", "FreeCoins", "Rate", "Exit",
                                      "NotEnoughCoins", "NewSkin", "NoInternet"};

// The parameter is a screen name, and googletest makes a fresh test object for each one. The host
// is local to the test body, so no screen starts from what another left behind.
class ScreenGalleryTest : public ::testing::TestWithParam<std::string> {};

// Goes from the general to the particular: the screen can be prepared, the record is in place, the
// panel is up and finished, nothing later in the canvas hides it, then the banner and the level
// are as the name demands.
TEST_P(ScreenGalleryTest, ShowsItsScreen) {
  HeadlessHost host;
  PreparedScreen screen;
  std::string error;
  // Stops the test on a refusal, since the checks below read a scene that must have been built.
  // The error text goes into the failure message.
  ASSERT_TRUE(PrepareScreen(host, GetParam(), screen, error)) << error;
  // A lower bound, not an exact amount: a screen whose preparation adds coins still passes.
  EXPECT_EQ(PlayerDataManager::Instance()._playerData.coins >= 1240, true) << "the demonstration record is in use";
  // These two names have no row in ShownObject(), so this branch must return before the lookup
  // below, which would throw for them.
  if (GetParam() == "loading" || GetParam() == "consent") {
    EXPECT_NE(host.engine().Find("LoadingScreen"), nullptr);
    // Checked both ways: the form must be there for "consent" and must be absent for "loading".
    EXPECT_EQ(host.engine().FindRoot("TestConsentForm") != nullptr, GetParam() == "consent");
    return;
  }
  GameObject* canvas = host.engine().Find("Screens");
  ASSERT_NE(canvas, nullptr);
  const std::string& own = ShownObject().at(GetParam());
  GameObject* shown = canvas->Find(own);
  ASSERT_NE(shown, nullptr) << own;
  EXPECT_TRUE(shown->activeInHierarchy()) << own;
  // A panel caught half-way through its entrance would show an alpha or a scale below 1, so these
  // two checks demand that preparation has run the entrance to its end.
  EXPECT_FLOAT_EQ(CanvasGroup::On(*shown).alpha, 1) << own << " has faded in";
  EXPECT_FLOAT_EQ(shown->transform().localScale().x, 1) << own << " has grown in";
  // Only screens later in sibling order are checked, as those are drawn on top. One that lies
  // beneath may stay active. "Overlay" is not in the list, so for "level" no entry is skipped as
  // its own.
  for (const std::string& other : kModal) {
    GameObject* over = canvas->Find(other);
    if (other != own && over->SiblingIndex() > shown->SiblingIndex()) {
      EXPECT_FALSE(over->activeSelf()) << other << " is over " << own;
    }
  }
  // The prefix takes in both "skin-progress" and "skin-progress-claim", but not "skin-card", which
  // must have no level. A new screen over a level has to be added here, or the last check fails.
  const bool levelScreen = GetParam() == "level" || GetParam() == "complete" || GetParam() == "fail" ||
                           GetParam() == "bonus" || GetParam() == "final" || GetParam() == "save-failed" ||
                           GetParam().starts_with("skin-progress") || GetParam() == "level-banner" ||
                           GetParam() == "fail-rectangle";
  // The ad network's screens show their test banner, the others none.
  auto up = [&host](const char* name) {
    // A banner that was never created and one that exists but is switched off both count as not
    // up.
    const GameObject* banner = host.engine().FindRoot(name);
    return banner != nullptr && banner->activeSelf();
  };
  // Equality tests both directions: a banner on the wrong screen fails just as a missing one does.
  EXPECT_EQ(up("TestBanner"), GetParam() == "level-banner");
  EXPECT_EQ(up("TestRectangle"), GetParam() == "fail-rectangle");
  // Compares presence with expectation, so a level left loaded under the menu fails as surely as a
  // level missing under the fail panel.
  EXPECT_EQ(screen.scene.levels->currentLevel() != nullptr, levelScreen) << "a level under the level's screens only";
}

// No button the player may press lies, even in part, under the test banner of the screen that
// shows one: the bottom banner under the level, the rectangle under the fail panel.
TEST(ScreenGalleryBanners, NoButtonLiesUnderTheBanner) {
  const std::pair<const char*, const char*> screens[] = {{"level-banner", "TestBanner"}, {"fail-rectangle", "TestRectangle"}};
  for (const auto& [name, bannerName] : screens) {
    SCOPED_TRACE(name);
    HeadlessHost host;
    PreparedScreen screen;
    std::string error;
    ASSERT_TRUE(PrepareScreen(host, name, screen, error)) << error;
    GameObject* banner = host.engine().FindRoot(bannerName);
    ASSERT_NE(banner, nullptr);
    // The area tested is the banner's "Card" child, not the banner's root object.
    const RectTransform* card = banner->Find("Card")->GetComponent<RectTransform>();
    // Counts the buttons really examined. Without the check after the loop, a canvas with no
    // active button would pass with nothing tested.
    int buttons = 0;
    for (Button* button : host.engine().Find("Screens")->GetComponentsInChildren<Button>()) {
      const RectTransform* rt = button->gameObject().GetComponent<RectTransform>();
      // Activity is taken through the whole hierarchy: a button that is itself on but sits in a
      // hidden panel cannot be pressed and is left out.
      if (rt == nullptr || !button->gameObject().activeInHierarchy()) continue;
      ++buttons;
      const Rect r = rt->rect();
      // The rectangle is in the button's own space, so its points go through this transform before
      // they are compared with the card, which takes canvas points.
      const Affine2 toCanvas = rt->LocalToCanvas();
      // Four corners plus the middle of the edge at r.y. For a rectangle at (-150, -60) sized 300
      // by 120 the fifth point is (0, -60), which catches a card that covers the middle of that
      // edge but reaches neither corner.
      for (const Vector2 corner : {Vector2{r.x, r.y}, Vector2{r.x + r.width, r.y}, Vector2{r.x, r.y + r.height},
                                   Vector2{r.x + r.width, r.y + r.height}, Vector2{r.x + r.width / 2, r.y}})
        EXPECT_FALSE(card->ContainsCanvasPoint(toCanvas.Apply(corner))) << button->gameObject().name();
    }
    EXPECT_GT(buttons, 0);
  }
}

// Each row is one moment in the wheel's cycle. The free button and the paid pair are never shown
// together, and the prize is up only once the wheel has stopped.
TEST(ScreenGallerySpin, EachWheelScreenShowsItsState) {
  struct Case {
    const char* name;
    // paidShown stands for two objects, the coin button and the ads button, which must appear and
    // vanish together.
    bool freeShown, paidShown, turning, prizeShown;
  } cases[] = {{"spin", true, false, false, false},
               {"spin-wait", false, true, false, false},
               {"spin-turning", true, false, true, false},
               {"spin-reward", false, true, false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HeadlessHost host;
    PreparedScreen screen;
    std::string error;
    ASSERT_TRUE(PrepareScreen(host, c.name, screen, error)) << error;
    GameObject& popup = screen.scene.screens.spin->gameObject();
    EXPECT_EQ(popup.Find("Frame/Free")->activeSelf(), c.freeShown);
    EXPECT_EQ(popup.Find("Frame/Coin")->activeSelf(), c.paidShown);
    EXPECT_EQ(popup.Find("Frame/Ads")->activeSelf(), c.paidShown);
    // Read from the popup's own state, because the buttons alone cannot tell "spin" from
    // "spin-turning": both show the free one.
    EXPECT_EQ(screen.scene.screens.spin->spinning, c.turning);
    EXPECT_EQ(popup.Find("TakeReward")->activeSelf(), c.prizeShown);
    EXPECT_EQ(screen.scene.screens.spin->spinRewards.size(), 8u) << "the shipped wheel is on it";
  }
}

// The demonstration record stands at one moment (18:00), so a countdown's picture is the same
// whenever it is drawn: six hours to the midnight at which the daily bonus opens again.
TEST(ScreenGalleryClock, ACountdownReadsTheSameWheneverItIsDrawn) {
  HeadlessHost host;
  PreparedScreen screen;
  std::string error;
  ASSERT_TRUE(PrepareScreen(host, "daily-bonus-wait", screen, error)) << error;
  // Checked for null before its text is read, so a renamed child gives a plain failure and not a
  // crash.
  GameObject* time = screen.scene.screens.dailyBonus->gameObject().Find("Frame/Countdown/Time");
  ASSERT_NE(time, nullptr);
  // The whole string is compared, so the layout is fixed too: two digits for each part, with the
  // leading zero of the hours kept.
  EXPECT_EQ(time->GetComponent<Text>()->text(), "06:00:00");
}

// Only the option that lists the names is looked for, so the rest of the message may be reworded
// freely.
TEST(ScreenGalleryNames, UnknownNameIsRefusedWithTheListNamed) {
  HeadlessHost host;
  PreparedScreen screen;
  std::string error;
  EXPECT_FALSE(PrepareScreen(host, "nope", screen, error));
  EXPECT_NE(error.find("--screen list"), std::string::npos);
}

// The names come from ScreenNames() itself, so a screen added there is tested without any change
// to this list.
INSTANTIATE_TEST_SUITE_P(EveryScreen, ScreenGalleryTest, ::testing::ValuesIn(ScreenNames()),
                         [](const auto& info) {
                           std::string name = info.param;
                           // Googletest accepts only letters, digits and underscores in these
                           // names, so "skin-progress-claim" becomes "skin_progress_claim". Two
                           // screens differing only in '-' against '_' would collide, and
                           // duplicate names are refused.
                           for (char& c : name)
                             if (c == '-') c = '_';
                           return name;
                         });

}  // namespace
}  // namespace woffin
