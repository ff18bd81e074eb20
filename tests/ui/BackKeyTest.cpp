// The back key's branches, pressed as the platform reports it (Escape / the Android back button).

#include "rewards/PopupDailyBonus.h"
#include "tests/ui/ScreensFixture.h"
#include "ui/BonusLevelPanel.h"
#include "ui/ShopPanel.h"
#include "ui/UiStateControl.h"

namespace woffin::ui_test {
namespace {

// Presses the back key on the headless pointer, steps one frame and checks which screens are
// showing. What a press does depends on the state: it closes an open popup from a list, does
// nothing while a forbidding popup shows, and otherwise toggles the options in play or the exit
// popup on the menu.
class BackKeyTest : public ScreensTest {
 protected:
  void Back() {
    host.pointer().PressBack();
    host.Step();
  }
};

TEST_F(BackKeyTest, InPlayTogglesTheOptions) {
  ASSERT_TRUE(screens.backKey->isPlaying);
  Back();
  EXPECT_TRUE(Shown("Screens/Options"));
  Back();
  EXPECT_FALSE(Shown("Screens/Options"));
  EXPECT_FALSE(Shown("Screens/Exit"));
}

TEST_F(BackKeyTest, OnTheMenuTogglesTheExitPopup) {
  Tap("Screens/Overlay/Band/Menu");
  // Hidden first, so that the press finds no open popup and gets as far as the exit branch.
  screens.dailyBonus->gameObject().SetActive(false);  // the rotation's popup
  Back();
  EXPECT_TRUE(Shown("Screens/Exit"));
  EXPECT_FALSE(Shown("Screens/Options"));
  Back();
  EXPECT_FALSE(Shown("Screens/Exit"));
}

// The options opened from the menu are a popup like the others: the back key closes them, and
// only then opens the exit popup.
TEST_F(BackKeyTest, OnTheMenuClosesTheOptionsBeforeOpeningTheExitPopup) {
  Tap("Screens/Overlay/Band/Menu");
  screens.dailyBonus->gameObject().SetActive(false);  // the rotation's popup
  ASSERT_FALSE(screens.backKey->isPlaying);
  Tap("Screens/MainMenu/Options");
  ASSERT_TRUE(Shown("Screens/Options"));
  Back();
  EXPECT_FALSE(Shown("Screens/Options"));
  EXPECT_FALSE(Shown("Screens/Exit"));
  Back();
  EXPECT_TRUE(Shown("Screens/Exit"));
  EXPECT_FALSE(Shown("Screens/Options"));
}

TEST_F(BackKeyTest, ClosesTheFirstShowingPopupOfItsListAndNothingElse) {
  screens.shop->ShowPanel();
  screens.freeCoins->ShowPanel();
  // One press closes one popup even though two are open; the second press takes the next.
  Back();
  EXPECT_FALSE(Shown("Screens/Shop")) << "the shop comes first in the list";
  EXPECT_TRUE(Shown("Screens/FreeCoins"));
  EXPECT_FALSE(Shown("Screens/Options"));
  Back();
  EXPECT_FALSE(Shown("Screens/FreeCoins"));
}

TEST_F(BackKeyTest, DoesNothingWhileAPopupThatForbidsItShows) {
  screens.hub->OfferBonusLevel([] {});
  // The shop is a popup that back would otherwise close, so its staying open shows that the bonus
  // panel blocks the key completely.
  screens.shop->ShowPanel();
  Back();
  EXPECT_TRUE(Shown("Screens/BonusPanel"));
  EXPECT_TRUE(Shown("Screens/Shop"));
  EXPECT_FALSE(Shown("Screens/Options"));
}

}  // namespace
}  // namespace woffin::ui_test
