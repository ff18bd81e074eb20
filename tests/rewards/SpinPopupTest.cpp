// The lucky wheel's rules on the game's screens: the daily free spin, the three ways to spin,
// the turn and its stop, the prizes, and the skins offered on segments 1 and 3.

#include <cmath>

#include "SpinFixture.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "rewards/NotEnoughtCoinPanel.h"
#include "player_data/PersistedKeys.h"
#include "skins/GameSkins.h"
#include "ui/UiMotion.h"

namespace woffin::spin_test {
namespace {

std::string Path(const std::string& rest) { return std::string(kPopup) + "/" + rest; }

TEST_F(SpinTest, AFreeSpinComesOncePerCalendarDay) {
  struct Case {
    const char* name;
    bool newPlayer;
    DateTime lastGrant;  // when not a new player
    int spinsBefore;
    int year, month, day, hour;
    int spinsAfter;
  } cases[] = {
      {"new player, first opening", true, {}, 0, 2027, 1, 31, 12, 1},
      {"free spin used, reopened the same day", false, LocalAt(2027, 1, 31, 9), 0, 2027, 1, 31, 23, 0},
      {"last grant 31 January, reopened 1 February", false, LocalAt(2027, 1, 31, 23), 0, 2027, 2, 1, 0, 1},
      {"three days without opening add one", false, LocalAt(2027, 1, 28, 12), 0, 2027, 1, 31, 12, 1},
      {"an untaken free spin stays and a new day adds one", false, LocalAt(2027, 1, 30, 12), 1, 2027, 1, 31, 12, 2},
      {"a grant in the future adds nothing", false, LocalAt(2027, 2, 3, 12), 0, 2027, 1, 31, 12, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (!c.newPlayer) player().timeFreeSpin = c.lastGrant;
    else player().timeFreeSpin = DateTime::MinValue();
    player().spinCount = c.spinsBefore;
    SetToday(c.year, c.month, c.day, c.hour);
    Open();
    EXPECT_EQ(player().spinCount, c.spinsAfter);
    EXPECT_EQ(TextAt(Path("Frame/Free/Count/Text")), std::to_string(c.spinsAfter));
    EXPECT_EQ(Shown(Path("Frame/Free")), c.spinsAfter > 0);
    EXPECT_EQ(Shown(Path("Frame/Coin")), c.spinsAfter <= 0);
    EXPECT_EQ(Shown(Path("Frame/Ads")), c.spinsAfter <= 0);
    // The grant is in the stored record at once, not only in memory.
    EXPECT_NE(record.preferences.GetString(keys::PlayerData).find("\"spinCount\":" + std::to_string(c.spinsAfter)),
              std::string::npos);
    spin().gameObject().SetActive(false);
    Seconds(0.1);
  }
}

TEST_F(SpinTest, TheWheelTurnsClockwiseSevenTurnsPlusItsAngleAndStopsOnTheDrawnSegment) {
  Open();
  for (int segment : {0, 5, 2, 7}) {
    SCOPED_TRACE(segment);
    OnlySegment(segment);
    GiveFreeSpin();
    const float before = WheelAngle();
    float s = std::fmod(before, 360.0f);
    if (s < 0) s += 360;
    Tap(Path("Frame/Free"));
    ASSERT_TRUE(spin().spinning);
    EXPECT_EQ(spin().rewardIndex, segment);
    EXPECT_FALSE(Shown(Path("Frame/Close")));
    for (const char* b : {"Frame/Free", "Frame/Coin", "Frame/Ads"})
      EXPECT_FALSE(Object(Path(b)).GetComponent<Button>()->interactable()) << b;
    Seconds(PopupSpin::kTurnDuration - 0.2);
    EXPECT_TRUE(spin().spinning) << "the turn lasts 4.8 s";
    const float nearlyThere = WheelAngle();
    Seconds(0.4);
    EXPECT_FALSE(spin().spinning);
    EXPECT_NEAR(WheelAngle(), 45.0f * segment - 2520, 0.01f);
    EXPECT_NEAR(s - WheelAngle(), 2520 + s - 45.0f * segment, 0.01f);
    // Exponential ease-out: the last 0.2 s move the wheel a few degrees (evenly, 105).
    EXPECT_LT(std::abs(nearlyThere - WheelAngle()), 10.0f);
    EXPECT_TRUE(Shown(Path("TakeReward")));
    EXPECT_TRUE(Shown(Path("Frame/Close")));
    for (const char* b : {"Frame/Free", "Frame/Coin", "Frame/Ads"})
      EXPECT_TRUE(Object(Path(b)).GetComponent<Button>()->interactable()) << b;
    spin().popupTakeReward->SetActive(false);
  }
}

TEST_F(SpinTest, APressDuringATurnIsIgnored) {
  Open();
  player().spinCount = 3;
  player().coins = 500;
  spin().CheckFreeSpin();
  Tap(Path("Frame/Free"));
  Seconds(1);
  const int spins = player().spinCount;
  spin().FreeSpin();
  spin().SpinByCoin();
  spin().SpinByAds();
  EXPECT_EQ(player().spinCount, spins);
  EXPECT_EQ(player().coins, 500);
  EXPECT_TRUE(adverts.rewarded.empty());
}

TEST_F(SpinTest, EachPrizeIsPaidWithItsCaption) {
  struct Case {
    int segment;
    const char* caption;
    int coins, hints, spins;  // added
  } cases[] = {
      {0, "Coins x50", 50, 0, 0},
      {6, "Coins x200", 200, 0, 0},
      {2, "Hints x2", 0, 2, 0},
      {7, "Hints x1", 0, 1, 0},
      {5, "Spins x5", 0, 0, 1},  // a ticket adds one spin whatever it shows
  };
  Open();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.segment);
    OnlySegment(c.segment);
    GiveFreeSpin();
    const int coins = player().coins, hints = player().hintCount;
    Tap(Path("Frame/Free"));
    Seconds(PopupSpin::kTurnDuration + 0.1);
    EXPECT_EQ(TextAt(Path("TakeReward/Frame/Caption")), c.caption);
    EXPECT_EQ(player().coins - coins, c.coins);
    EXPECT_EQ(player().hintCount - hints, c.hints);
    EXPECT_EQ(player().spinCount, c.spins);
    EXPECT_EQ(Object(Path("TakeReward/Frame/Icon")).GetComponent<Image>()->sprite(), spin().itemIcons[c.segment]);
    Seconds(PopupSpin::kCoinCount);
    EXPECT_EQ(TextAt(Path("Frame/Coins/Amount")), std::to_string(player().coins));
    spin().popupTakeReward->SetActive(false);
  }
}

// The prize shows below the pointer, so that the segment the wheel stopped on stays in sight over
// it: the top of the prize's ribbon lies under the bottom of the icon under the pointer.
TEST_F(SpinTest, ThePrizeLeavesTheSegmentUnderThePointerInSight) {
  Open();
  OnlySegment(0);
  GiveFreeSpin();
  Tap(Path("Frame/Free"));
  Seconds(PopupSpin::kTurnDuration + 0.1);
  ASSERT_TRUE(Object(Path("TakeReward")).activeSelf());
  const auto& icon = *spin().itemRW[0]->children()[0]->GetComponent<RectTransform>();
  const auto& ribbon = *Object(Path("TakeReward/Frame/Ribbon")).GetComponent<RectTransform>();
  const float iconBottom = CanvasPositionOf(icon).y - icon.sizeDelta().y / 2;
  const float ribbonTop = CanvasPositionOf(ribbon).y + ribbon.sizeDelta().y / 2;
  EXPECT_LT(ribbonTop, iconBottom);
}

// A turn paid for and left before it stopped (the game killed: its turn and its state gone, the
// preferences kept) pays its prize at the next opening, once.
TEST_F(SpinTest, ATurnLeftBeforeItStopsIsPaidAtTheNextOpeningOnce) {
  Open();
  OnlySegment(4);  // 100 coins
  GiveFreeSpin();
  const int coins = player().coins;
  Tap(Path("Frame/Free"));
  Seconds(2);
  ASSERT_TRUE(spin().spinning);
  Tweens::Kill(*spin().spinWheel);
  spin().spinning = false;
  spin().gameObject().SetActive(false);
  EXPECT_EQ(player().coins, coins);
  Open();
  EXPECT_EQ(player().coins, coins + 100);
  EXPECT_TRUE(Object(Path("TakeReward")).activeSelf());
  EXPECT_EQ(TextAt(Path("TakeReward/Frame/Caption")), "Coins x100");
  EXPECT_FLOAT_EQ(WheelAngle(), PopupSpin::StopAngle(4));
  Tap(Path("TakeReward/Frame/Collect"));
  Open();
  EXPECT_EQ(player().coins, coins + 100) << "paid twice";
  EXPECT_FALSE(Object(Path("TakeReward")).activeSelf());
}

TEST_F(SpinTest, ACoinSpinCostsAHundredAndNeedsThem) {
  player().timeFreeSpin = LocalAt(2027, 1, 31, 8);
  player().spinCount = 0;
  Open();
  player().coins = 99;
  Tap(Path("Frame/Coin"));
  EXPECT_TRUE(Shown("Screens/NotEnoughCoins"));
  EXPECT_EQ(TextAt("Screens/NotEnoughCoins/Frame/Total/Coins"), "99");
  EXPECT_EQ(player().coins, 99);
  EXPECT_FALSE(spin().spinning);
  Tap("Screens/NotEnoughCoins/Frame/Close");
  Seconds(NotEnoughtCoinPanel::kFade + 0.05);  // its dim takes presses until it has faded out
  player().coins = 100;
  OnlySegment(2);
  Tap(Path("Frame/Coin"));
  EXPECT_TRUE(spin().spinning);
  EXPECT_EQ(player().coins, 0);
}

TEST_F(SpinTest, AnAdvertSpinTurnsOnlyOnceTheRewardIsGranted) {
  player().timeFreeSpin = LocalAt(2027, 1, 31, 8);
  player().spinCount = 0;
  Open();
  Tap(Path("Frame/Ads"));
  ASSERT_EQ(adverts.rewarded, std::vector<std::string>{"spin_byAds"});
  Seconds(1);
  EXPECT_FALSE(spin().spinning);
  adverts.Grant();
  EXPECT_TRUE(spin().spinning);
  EXPECT_EQ(player().spinCount, 0);
}

TEST_F(SpinTest, EverySkinOwnedTakesTheSkinSegmentsOutOfTheDraw) {
  for (ETypeSkin type : {ETypeSkin::Character, ETypeSkin::House, ETypeSkin::Background})
    for (int id = 0; id < record.manager.catalogue().SkinCount(type); ++id) record.manager.ChangeDataSkin(type, id, 1);
  record.preferences.SetString(keys::rw_skin_1, R"({"typeSkin":1,"id":1})");
  Open();
  EXPECT_EQ(spin().spinRewards[1].rate, 0);
  EXPECT_EQ(spin().spinRewards[3].rate, 0);
  EXPECT_EQ(spin().spinRewards[0].rate, 1);
  EXPECT_EQ(spin().skin1, (SpinRewardSkin{ETypeSkin::Character, 2}));
  EXPECT_EQ(spin().skin2, (SpinRewardSkin{ETypeSkin::Character, 4}));
}

TEST_F(SpinTest, ASkinCountedZeroIsNotOwned) {
  // Every skin owned but background 1, whose entry reads 0.
  for (ETypeSkin type : {ETypeSkin::Character, ETypeSkin::House, ETypeSkin::Background})
    for (int id = 0; id < record.manager.catalogue().SkinCount(type); ++id) record.manager.ChangeDataSkin(type, id, 1);
  record.manager.ChangeDataSkin(ETypeSkin::Background, 1, 0);
  Open();
  EXPECT_FALSE(spin().IsUnlockAllSkin());
  EXPECT_EQ(spin().spinRewards[1].rate, 1);
  EXPECT_EQ(spin().skin1, (SpinRewardSkin{ETypeSkin::Background, 1}));
}

TEST_F(SpinTest, SkinSegmentsOfferUnownedSkinsKeptBetweenOpenings) {
  // Stored: a house the player does not own on segment 1, an owned character on segment 3.
  record.preferences.SetString(keys::rw_skin_1, R"({"typeSkin":1,"id":1})");
  record.preferences.SetString(keys::rw_skin_2, R"({"typeSkin":0,"id":0})");
  Open();
  EXPECT_EQ(spin().skin1, (SpinRewardSkin{ETypeSkin::House, 1}));
  const SpinRewardSkin redrawn = spin().skin2;
  // Each skin segment shows its skin's icon from the skin catalogue.
  const auto iconOn = [&](int segment) {
    return spin().itemRW[static_cast<std::size_t>(segment)]->children()[0]->GetComponent<Image>()->sprite();
  };
  EXPECT_EQ(iconOn(1), CurrentSkinConfig().GetSkinByTypeAndIndex(ETypeSkin::House, 1)->icon);
  EXPECT_EQ(iconOn(3), CurrentSkinConfig().GetSkinByTypeAndIndex(redrawn.typeSkin, redrawn.id)->icon);
  EXPECT_LE(record.manager.GetDataSkin(redrawn.typeSkin, redrawn.id), 0);
  EXPECT_NE(redrawn, spin().skin1);
  EXPECT_EQ(SkinFromJson(record.preferences.GetString(keys::rw_skin_2)), redrawn);

  // Winning segment 1 grants its skin; closing offers a new one there and keeps segment 3's.
  OnlySegment(1);
  GiveFreeSpin();
  Tap(Path("Frame/Free"));
  Seconds(PopupSpin::kTurnDuration + 0.1);
  EXPECT_EQ(TextAt(Path("TakeReward/Frame/Caption")), "A new skin!");
  EXPECT_EQ(record.manager.GetDataSkin(ETypeSkin::House, 1), 1);
  Tap(Path("TakeReward/Frame/Collect"));
  EXPECT_FALSE(Shown(kPopup));
  EXPECT_NE(spin().skin1, (SpinRewardSkin{ETypeSkin::House, 1}));
  EXPECT_LE(record.manager.GetDataSkin(spin().skin1.typeSkin, spin().skin1.id), 0);
  EXPECT_EQ(spin().skin2, redrawn);
  EXPECT_EQ(SkinFromJson(record.preferences.GetString(keys::rw_skin_1)), spin().skin1);
}

TEST_F(SpinTest, ARedrawNeverOffersAnOwnedSkinOrTheOtherSlotsSkin) {
  // Unowned: characters 2 and 3, house 1, background 1. Many redraws of both slots.
  Open();
  for (int i = 0; i < 200; ++i) {
    spin().GetRandomSkinReward(i % 3);
    for (const SpinRewardSkin& s : {spin().skin1, spin().skin2}) {
      ASSERT_LT(s.id, record.manager.catalogue().SkinCount(s.typeSkin));
      ASSERT_LE(record.manager.GetDataSkin(s.typeSkin, s.id), 0);
    }
    ASSERT_NE(spin().skin1, spin().skin2);
  }
}

TEST_F(SpinTest, ARedrawWithoutACandidateKeepsTheSlot) {
  // Only house 1 is unowned and segment 3 holds it: segment 1 has nothing else to offer.
  for (int id : {2, 3}) record.manager.ChangeDataSkin(ETypeSkin::Character, id, 1);
  record.manager.ChangeDataSkin(ETypeSkin::Background, 1, 1);
  record.preferences.SetString(keys::rw_skin_2, R"({"typeSkin":1,"id":1})");
  Open();
  EXPECT_EQ(spin().skin2, (SpinRewardSkin{ETypeSkin::House, 1}));
  spin().GetRandomSkinReward(1);
  EXPECT_EQ(spin().skin1, (SpinRewardSkin{ETypeSkin::Character, 2}));
}

TEST(SpinRewardSkinJson, ReadsOnlyBothIntegerMembers) {
  EXPECT_EQ(SkinFromJson(SkinToJson({ETypeSkin::Background, 7})), (SpinRewardSkin{ETypeSkin::Background, 7}));
  EXPECT_EQ(SkinToJson({ETypeSkin::House, 3}), R"({"typeSkin":1,"id":3})");
  for (const char* bad : {"", "{}", R"({"typeSkin":0})", R"({"id":2})", R"({"typeSkin":3,"id":2})",
                          R"({"typeSkin":0,"id":-1})", R"({"typeSkin":"0","id":2})", "[0,2]"})
    EXPECT_FALSE(SkinFromJson(bad)) << bad;
}

}  // namespace
}  // namespace woffin::spin_test
