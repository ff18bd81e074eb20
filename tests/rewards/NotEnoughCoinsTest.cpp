// The not-enough-coins popup: it shows the balance as it fades in, pays 50 coins for each
// rewarded advert through a count-up that starts after a short delay, keeps the credit when
// closed during the count, and changes nothing for an advert that is not rewarded.

#include "platform/ui/CanvasGroup.h"
#include "rewards/NotEnoughtCoinPanel.h"
#include "scenes/ui/GameScreens.h"
#include "tests/rewards/RewardsFixture.h"

namespace woffin::rewards_test::not_enough_coins {
namespace {

constexpr const char* kPopup = "Screens/NotEnoughCoins";
constexpr const char* kClaim = "Screens/NotEnoughCoins/Frame/Claim";
constexpr const char* kClose = "Screens/NotEnoughCoins/Frame/Close";
constexpr const char* kCoins = "Screens/NotEnoughCoins/Frame/Total/Coins";

class NotEnoughCoinsTest : public RewardsTest {
 protected:
  // As the shop opens it for a 500-coin skin.
  void OpenWith(int coins) {
    player().coins = coins;
    screens.notEnoughCoins->Show();
  }
  float Opacity() { return Object(kPopup).GetComponent<CanvasGroup>()->alpha(); }
};

TEST_F(NotEnoughCoinsTest, ShowsTheBalanceAndFadesIn) {
  OpenWith(480);
  EXPECT_TRUE(Shown(kPopup));
  EXPECT_EQ(TextAt(kCoins), "480");
  EXPECT_FLOAT_EQ(Opacity(), 0);
  Seconds(0.2);
  EXPECT_GT(Opacity(), 0);
  EXPECT_LT(Opacity(), 1);
  Seconds(0.2);
  EXPECT_FLOAT_EQ(Opacity(), 1);
}

TEST_F(NotEnoughCoinsTest, ARewardedAdvertCountsUpToFiftyMoreAfterTheDelay) {
  OpenWith(480);
  Seconds(0.4);
  Tap(kClaim);
  EXPECT_EQ(adverts.rewarded, std::vector<std::string>{"popup_notenoughcoin_watchads"});
  adverts.Grant();
  Seconds(0.3);
  EXPECT_EQ(player().coins, 480) << "the count has not begun";
  EXPECT_EQ(TextAt(kCoins), "480");
  Seconds(0.1);
  EXPECT_EQ(player().coins, 530) << "credited as the count begins";
  EXPECT_LT(std::stoi(TextAt(kCoins)), 530) << "the counter is on its way";
  Seconds(0.4);
  const int running = std::stoi(TextAt(kCoins));
  EXPECT_GT(running, 480);
  EXPECT_LT(running, 530);
  Seconds(0.4);
  EXPECT_EQ(TextAt(kCoins), "530");
  EXPECT_TRUE(Shown(kPopup)) << "the popup stays open after the reward";
}

// Each case opens the popup with 480 coins, watches `adverts` adverts one after another, closes
// `closeAfter` seconds after the last one paid (or never, when negative) and lets the time run out.
TEST_F(NotEnoughCoinsTest, CreditsEveryRewardedAdvertAndNothingElse) {
  struct Case {
    const char* name;
    int adverts;
    bool rewarded;
    double closeAfter;
    int coins;
    bool open;
  };
  const Case cases[] = {
      {"one advert", 1, true, -1, 530, true},
      {"two adverts in a row", 2, true, -1, 580, true},
      {"closed while the counter runs", 1, true, 0.6, 530, false},
      {"closed before the counter begins", 1, true, 0, 530, false},
      {"an advert not rewarded", 1, false, -1, 480, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    OpenWith(480);
    Seconds(0.4);
    for (int i = 0; i < c.adverts; ++i) {
      Tap(kClaim);
      if (!c.rewarded) continue;
      adverts.Grant();
      if (i + 1 < c.adverts) Seconds(1.2);
    }
    if (c.closeAfter >= 0) {
      Seconds(c.closeAfter);
      Tap(kClose);
    }
    Seconds(1.5);
    EXPECT_EQ(player().coins, c.coins);
    EXPECT_EQ(Shown(kPopup), c.open);
    if (c.open) {
      EXPECT_EQ(TextAt(kCoins), std::to_string(c.coins));
    }
    adverts.pendingReward = nullptr;
    if (Shown(kPopup)) Tap(kClose);
    Seconds(0.4);
    ASSERT_FALSE(Shown(kPopup));
  }
}

TEST_F(NotEnoughCoinsTest, ClosingFadesOutBeforeHiding) {
  OpenWith(480);
  Seconds(0.4);
  Tap(kClose);
  Seconds(0.2);
  EXPECT_TRUE(Shown(kPopup));
  EXPECT_GT(Opacity(), 0);
  EXPECT_LT(Opacity(), 1);
  Seconds(0.2);
  EXPECT_FALSE(Shown(kPopup));
  OpenWith(480);
  EXPECT_FLOAT_EQ(Opacity(), 0) << "shown again, it fades in from nothing";
}

}  // namespace
}  // namespace woffin::rewards_test::not_enough_coins
