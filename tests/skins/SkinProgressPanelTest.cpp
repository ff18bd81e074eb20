// The skin-progress panel as the screens build it: its text and bar across fives and tens, the
// buttons of a claim step and of any other, the draw order by kind and the draw that has nothing
// left, the claim that pays only on a rewarded advert, the skip, and the no-internet stop.

#include <set>

#include "SkinPanelsFixture.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace woffin::skins_test {
namespace {

// Checks the panel against the player record on a headless host. The screen tests open it with
// ShowAfter, whose first argument is the number of wins before the one just won, step the clock
// and tap a button; the draw tests set the win count and call the panel's draw methods directly.
// Outcomes are read from the widgets, the record, the hub's count of ways on and the adverts asked
// for. The cases of a loop share one fixture, so each must reset, or take a baseline of, what the
// case before it left behind.
constexpr const char* kPanel = "Screens/SkinProgress";

class SkinProgressPanelTest : public SkinPanelsTest {
 protected:
  std::string Caption() { return Object("Screens/SkinProgress/Frame/Bar/Text").GetComponent<Text>()->text(); }
  float Filled() { return panel->unlockSkillFillBar->fillAmount(); }
  Vector2 SkipAt() { return Object("Screens/SkinProgress/Frame/Skip").GetComponent<RectTransform>()->anchoredPosition(); }
  // The sprite of the offered reward whatever its kind: a house or a background shows in the same
  // icon.
  std::string Dog() { return panel->petIcon->sprite(); }
};

// The win just won is n + 1 and the target is the first multiple of five not below it: n = 4 gives
// 5/5, while n = 5 gives 6/10.
TEST(SkinProgressText, CountsTheWinAgainstTheNextMultipleOfFive) {
  const struct {
    int n;
    const char* text;
  } cases[] = {{0, "1/5"}, {3, "4/5"}, {4, "5/5"}, {5, "6/10"}, {9, "10/10"}, {10, "11/15"}, {14, "15/15"}};
  for (const auto& c : cases) EXPECT_EQ(GetSkinPanel::ProgressText(c.n), c.text) << c.n;
}

// The steps add up to 0.5, 1.1, 2.4, 3.3, 4.3 and 4.9 s after opening, each placed just before or
// after a change. The progress step comes at 1 s, so the bar starts at 2.5 s. The fill is the
// caption's fraction: n = 13 gives 14/15.
TEST_F(SkinProgressPanelTest, BarTextAndButtonsFollowTheWinJustWon) {
  const struct {
    int n;
    const char* text;
    float filled;
    bool claim;
  } cases[] = {{0, "1/5", 0.2f, false}, {2, "3/5", 0.6f, false}, {4, "5/5", 1, true},
               {5, "6/10", 0.6f, false}, {9, "10/10", 1, true}, {13, "14/15", 14.0f / 15, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.n);
    ShowAfter(c.n, 0.5);
    EXPECT_EQ(Caption(), "0 / 0") << "while the panel fades in";
    EXPECT_FLOAT_EQ(Filled(), 0);
    host.StepSeconds(0.6);  // faded in at 1 s: the progress step
    EXPECT_EQ(Caption(), c.text);
    host.StepSeconds(1.3);  // the bar waits 1.5 s before it fills
    EXPECT_FLOAT_EQ(Filled(), 0);
    EXPECT_FLOAT_EQ(ScaleOf("Screens/SkinProgress/Frame/Skip"), 0);
    host.StepSeconds(0.9);
    EXPECT_NEAR(Filled(), c.filled, 1e-4);
    EXPECT_FLOAT_EQ(ScaleOf("Screens/SkinProgress/Frame/Claim"), c.claim ? 1 : 0);
    EXPECT_EQ(player().nextSkinReward.isActive, c.claim) << "a claim step marks the reward it offers";
    // The skip button grows over 0.8 s from 2 s after the progress step, 3 s on a claim step.
    host.StepSeconds(1.0);
    // At 4.3 s the skip button of a plain step has been full since 3.8 s, but that of a claim step
    // only began to grow at 4 s and needs until 4.8 s.
    if (c.claim) EXPECT_LT(ScaleOf("Screens/SkinProgress/Frame/Skip"), 1);
    else EXPECT_FLOAT_EQ(ScaleOf("Screens/SkinProgress/Frame/Skip"), 1);
    host.StepSeconds(0.6);
    EXPECT_FLOAT_EQ(ScaleOf("Screens/SkinProgress/Frame/Skip"), 1);
    EXPECT_EQ(SkipAt().y, c.claim ? panel->claimPos.y : panel->currentPos.y);
    EXPECT_EQ(Object("Screens/SkinProgress/Frame/Skip/Label").GetComponent<Text>()->text(),
              c.claim ? "No thanks" : "Next");
    EXPECT_EQ(Dog(), IconOf(player().nextSkinReward.typeSkin, player().nextSkinReward.idSkin));
    // Keeps the same reward but clears the mark a claim step set, so that the next case's check of
    // isActive does not see this one's.
    manager.ChangeDataNextSkin(false, player().nextSkinReward.typeSkin, player().nextSkinReward.idSkin);
  }
}

// The cases sit on both sides of each limit. The first two limits follow the same pattern as the
// third: 5 x 10 - 5 = 45 and 5 x (10 + 4) - 5 = 65.
TEST_F(SkinProgressPanelTest, TheDrawWalksCharactersThenBackgroundsThenHousesThenAnyKind) {
  // With 10 dogs and 4 backgrounds: dogs below 45 wins, backgrounds below 65, houses below
  // 5 x (4 + 2 x 10) - 5 = 115, then any kind.
  const struct {
    int n;
    std::set<ETypeSkin> kinds;
  } cases[] = {{0, {ETypeSkin::Character}},   {44, {ETypeSkin::Character}}, {45, {ETypeSkin::Background}},
               {64, {ETypeSkin::Background}}, {65, {ETypeSkin::House}},     {114, {ETypeSkin::House}},
               {115, {ETypeSkin::Character, ETypeSkin::House, ETypeSkin::Background}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.n);
    player().levelCompleteCounts = c.n;
    std::set<ETypeSkin> drawn;
    // Nothing is claimed here, so repeated draws use up no skins; there are enough of them to let
    // all three kinds turn up in the last case.
    for (int i = 0; i < 60; ++i) {
      const TryNewSkin before = player().nextSkinReward;
      panel->GetRandomSkinReward();
      const TryNewSkin after = player().nextSkinReward;
      // Only kind and number are compared, because the mark is not part of which skin it is.
      EXPECT_FALSE(after.typeSkin == before.typeSkin && after.idSkin == before.idSkin) << "never the same again";
      EXPECT_FALSE(Owned(after));
      drawn.insert(after.typeSkin);
    }
    EXPECT_EQ(drawn, c.kinds);
  }
}

// Three wins is still the dogs' turn, so it is ownership and not the win count that moves the draw
// on, first to backgrounds and then to houses.
TEST_F(SkinProgressPanelTest, AKindWhollyOwnedGivesWayToTheNext) {
  OwnAll(ETypeSkin::Character, kCharacters);
  player().levelCompleteCounts = 3;
  panel->GetRandomSkinReward();
  EXPECT_EQ(player().nextSkinReward.typeSkin, ETypeSkin::Background);
  OwnAll(ETypeSkin::Background, kBackgrounds);
  panel->GetRandomSkinReward();
  EXPECT_EQ(player().nextSkinReward.typeSkin, ETypeSkin::House);
}

// Differs from a kind wholly owned: the pending dog is not owned yet, so at 4 wins the dogs' turn
// does not pass to the backgrounds, though those are still free.
TEST_F(SkinProgressPanelTest, ADrawWithNothingLeftButThePendingRewardKeepsIt) {
  // Every dog but the pending one (dog 2) owned: there is no other dog to draw.
  for (int i = 0; i < kCharacters; ++i)
    if (i != 2) Own(ETypeSkin::Character, i);
  player().levelCompleteCounts = 4;
  panel->RandomSkinWoffin();
  EXPECT_EQ(player().nextSkinReward, (TryNewSkin{false, ETypeSkin::Character, 2}));
  panel->GetRandomSkinReward();
  EXPECT_EQ(player().nextSkinReward, (TryNewSkin{false, ETypeSkin::Character, 2}));
  // Past the kinds' turns the pending reward is the only candidate of any kind.
  OwnAll(ETypeSkin::House, kHouses);
  OwnAll(ETypeSkin::Background, kBackgrounds);
  // Well past 115, where the draw takes from any kind.
  player().levelCompleteCounts = 200;
  panel->GetRandomSkinReward();
  EXPECT_EQ(player().nextSkinReward, (TryNewSkin{false, ETypeSkin::Character, 2}));
}

// A fifth win would normally be a claim step. With nothing to offer, the panel keeps the full bar
// but takes the plain step's layout, and its skip button leads on without an advert.
TEST_F(SkinProgressPanelTest, WithEverySkinOwnedTheFifthWinShowsTheFullBarWithoutAClaim) {
  OwnAll(ETypeSkin::Character, kCharacters);
  OwnAll(ETypeSkin::House, kHouses);
  OwnAll(ETypeSkin::Background, kBackgrounds);
  ASSERT_TRUE(GetSkinPanel::IsUnlockAllSkin());
  // A copy taken before the panel opens, since opening it may draw a new reward into the record.
  const TryNewSkin pending = player().nextSkinReward;
  ShowAfter(4, kSettled);
  EXPECT_EQ(player().nextSkinReward, pending) << "nothing to draw: the pending reward stays";
  EXPECT_EQ(Caption(), "You own every skin!");
  EXPECT_FLOAT_EQ(Filled(), 1);
  EXPECT_FLOAT_EQ(ScaleOf("Screens/SkinProgress/Frame/Claim"), 0);
  EXPECT_EQ(SkipAt().y, panel->currentPos.y);
  Tap("Screens/SkinProgress/Frame/Skip");
  EXPECT_EQ(hub.nexts, 1);
  EXPECT_TRUE(adverts.rewarded.empty());
}

TEST_F(SkinProgressPanelTest, AClaimPaysOnlyWhenItsAdvertIsRewardedAndPutsTheSkinInUse) {
  const struct {
    TryNewSkin offered;
    // The record field that holds the skin in use for this kind. Dogs have two, one for each
    // gender: dog 4 goes to the male field and dog 7 to the female one.
    int PlayerData::*chosen;
  } cases[] = {{{false, ETypeSkin::Character, 4}, &PlayerData::currentSkinMale},
               {{false, ETypeSkin::Character, 7}, &PlayerData::currentSkinFemale},
               {{false, ETypeSkin::House, 2}, &PlayerData::currentSkinHouse},
               {{false, ETypeSkin::Background, 3}, &PlayerData::currentSkinBG}};
  for (const auto& c : cases) {
    SCOPED_TRACE(IconOf(c.offered.typeSkin, c.offered.idSkin));
    const int nexts = hub.nexts;
    // Cleared so that the comparison below sees this case's single request and not those of
    // earlier cases.
    adverts.rewarded.clear();
    manager.ChangeDataNextSkin(false, c.offered.typeSkin, c.offered.idSkin);
    ShowAfter(4, kSettled);
    EXPECT_EQ(Dog(), IconOf(c.offered.typeSkin, c.offered.idSkin));
    Tap("Screens/SkinProgress/Frame/Claim");
    EXPECT_EQ(adverts.rewarded, std::vector<std::string>{"unlock_skin"});
    host.StepSeconds(1);
    EXPECT_FALSE(Owned(c.offered)) << "no reward yet, nothing owned";
    EXPECT_TRUE(Object(kPanel).activeSelf()) << "the panel waits with both buttons";
    EXPECT_EQ(hub.nexts, nexts);
    // Runs the callback kept since the tap; until then the claim has changed neither the record
    // nor the hub's count.
    adverts.Grant();
    EXPECT_TRUE(Owned(c.offered));
    EXPECT_EQ(player().*c.chosen, c.offered.idSkin);
    EXPECT_EQ(hub.nexts, nexts + 1);
    EXPECT_FALSE(Object(kPanel).activeSelf());
    EXPECT_FALSE(Owned(player().nextSkinReward)) << "a new reward is drawn";
  }
}

// Claim steps are those where n + 1 is a multiple of five, so 4 and 9 draw again, while 10, just
// after a five, keeps its reward.
TEST_F(SkinProgressPanelTest, SkippingAClaimStepLosesTheSkinAndAnyOtherStepKeepsIt) {
  const struct {
    int n;
    bool drawsAgain;
  } cases[] = {{4, true}, {2, false}, {9, true}, {10, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.n);
    manager.ChangeDataNextSkin(false, ETypeSkin::Character, 5);
    const int nexts = hub.nexts;
    ShowAfter(c.n, kSettled);
    Tap("Screens/SkinProgress/Frame/Skip");
    EXPECT_EQ(hub.nexts, nexts + 1);
    EXPECT_FALSE(Object(kPanel).activeSelf());
    // The number alone is enough to tell a new draw: below 45 wins the draw gives dogs, and it
    // does not repeat the pending one.
    EXPECT_EQ(player().nextSkinReward.idSkin != 5, c.drawsAgain);
    EXPECT_FALSE(Owned({false, ETypeSkin::Character, 5}));
  }
}

TEST_F(SkinProgressPanelTest, ARewardThatCannotBeOfferedIsReplacedWhenThePanelOpens) {
  const struct {
    const char* name;
    TryNewSkin pending;
  } cases[] = {{"bought in the shop meanwhile", {false, ETypeSkin::Character, 2}},
               {"past the catalogue's end", {false, ETypeSkin::House, kHouses + 3}}};
  Own(ETypeSkin::Character, 2);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    manager.ChangeDataNextSkin(false, c.pending.typeSkin, c.pending.idSkin);
    // Looks after 0.1 s, long before the progress step at 1 s, so the replacement must belong to
    // the opening itself.
    ShowAfter(1, 0.1);
    const TryNewSkin now = player().nextSkinReward;
    EXPECT_LT(now.idSkin, now.typeSkin == ETypeSkin::Character ? kCharacters : kHouses);
    EXPECT_FALSE(Owned(now));
    EXPECT_EQ(Dog(), IconOf(now.typeSkin, now.idSkin));
    // No button is tapped in this test, so the panel is closed by hand to let the next case open
    // it anew.
    panel->gameObject().SetActive(false);
  }
}

// All three conditions must hold: no connection, the remote switch on and at least five wins
// counted today. The first case meets them all and each other case breaks exactly one.
TEST_F(SkinProgressPanelTest, OfflineAfterFiveWinsTheNoInternetPopupStopsTheWayOn) {
  const struct {
    const char* name;
    bool offline;
    bool remoteSwitch;
    int winsToday;
    bool stops;
  } cases[] = {{"offline, switch on, sixth win", true, true, 5, true},
               {"offline, switch on, fifth win", true, true, 4, false},
               {"online", false, true, 9, false},
               {"switch off", true, false, 9, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    services.appInfo.reachability =
        c.offline ? NetworkReachability::NotReachable : NetworkReachability::ReachableViaLocalAreaNetwork;
    RemoteConfig::enableNoInternet = c.remoteSwitch;
    manager.levelCompleteToday = c.winsToday;
    noInternet->SetActive(false);
    const int nexts = hub.nexts;
    // Two earlier wins make a plain step (3/5), so the skip tap meets only the internet check and
    // no new draw.
    ShowAfter(2, kSettled);
    Tap("Screens/SkinProgress/Frame/Skip");
    EXPECT_EQ(noInternet->activeSelf(), c.stops);
    EXPECT_EQ(Object(kPanel).activeSelf(), c.stops) << "the panel stays open under the popup";
    EXPECT_EQ(hub.nexts, nexts + (c.stops ? 0 : 1));
    // The case that stops leaves the panel open; closing it here gives the next case a fresh
    // opening.
    panel->gameObject().SetActive(false);
  }
}

}  // namespace
}  // namespace woffin::skins_test
