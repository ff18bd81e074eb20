/*
 * Builds the daily bonus popup as a tree of UI objects and connects it to the component that runs
 * it. BuildDailyBonusPopup lays out the coin total, the day cards, the countdown and the buttons
 * inside the popup's frame, then gives PopupDailyBonus pointers to the parts it works with. Each
 * card comes from BuildPack, which makes a normal and a claimed look through CardLook and hands
 * both to the card's UIDailyBonusPack. Rewards and the number of days come from DailyBonusUtility,
 * so the amounts on the cards follow it. The popup is hidden once everything is connected.
 */
#include "scenes/ui/DailyBonusScreen.h"

#include <string>

#include "platform/ui/CanvasGroup.h"
#include "rewards/DailyBonusUtility.h"
#include "rewards/PopupDailyBonus.h"
#include "rewards/UIDailyBonusPack.h"
#include "scenes/ui/Localised.h"
#include "scenes/ui/UiKit.h"
#include "ui/ZoomOutInPopup.h"

namespace woffin::screen_parts {

using namespace ui_kit;

namespace {

constexpr Vector2 kCardSize{200, 250};
// The ring adds one rim on each side (224 x 274 for a 200 x 250 card), the glow three (272 x 322).
constexpr float kRim = 12;  // the ring's and the glow's room around a card (make_daily_bonus.py)
// Distance between card centres: 230 leaves 30 between neighbours in a row, and kRow's 300 leaves
// 50 between the rows.
constexpr float kColumn = 230;
constexpr float kRow = 300;
// The big days show a gift, the others a pile of coins.
constexpr int kGiftFrom = 200;

// Where day `day` (0 to 6) sits in the packs' box: four on the top row, three below.
Vector2 CardPosition(int day) {
  // Centres the four cards on x = 0: day 0 lands at -345, day 1 at -115 and day 3 at 345.
  if (day < 4) return {kColumn * (static_cast<float>(day) - 1.5f), kRow / 2};
  // Restarts the count at day 4, which lands at -230, with day 5 at 0 and day 6 at 230. The layout
  // has places for seven days only; an eighth would continue the lower row to 460.
  return {kColumn * (static_cast<float>(day - 4) - 1.0f), -kRow / 2};
}

// One look of a day's card: the card, the day's name in its band, a picture and the amount.
GameObject& CardLook(GameObject& pack, const char* name, const char* card, int day, const std::string& picture,
                     Color amountColor) {
  GameObject& look = Fill(pack, name);
  AddImage(look, colors::white, card).SetPreserveAspect(false);
  // Days count from 0 in the code and from 1 on screen, so day 0 reads as 1 both in the built text
  // and in the number passed for the localised one.
  Localised(Label(look, "Day", "Day " + std::to_string(day + 1), {0.5f, 1}, {0, -32}, {180, 50}, 38, colors::ink),
            texts::kDayNumber, std::to_string(day + 1));
  AddImage(Box(look, "Picture", {0.5f, 0.5f}, {0, 0}, {120, 120}), colors::white, picture);
  Text& amount = Label(look, "Amount", std::to_string(DailyBonusUtility::RewardOf(day)), {0.5f, 0}, {0, 46}, {180, 56},
                       48, amountColor);
  amount.SetOutlineWidth(4);
  return look;
}

// Both looks fill the same card and differ in card art, picture and amount colour. The component
// holds a pointer to each, so a change of state needs no rebuilding.
void BuildPack(GameObject& packs, int day) {
  GameObject& pack = Box(packs, "Day" + std::to_string(day + 1), {0.5f, 0.5f}, CardPosition(day), kCardSize);
  auto& component = pack.AddComponent<UIDailyBonusPack>();
  // Created ahead of the looks and the ring, which makes it the first child of the card. At 136
  // from centre to side it reaches 6 units over the neighbouring card, whose edge is 130 away.
  GameObject& glow = Box(pack, "Glow", {0.5f, 0.5f}, {0, 0}, {kCardSize.x + 6 * kRim, kCardSize.y + 6 * kRim});
  AddImage(glow, colors::white, "rewards/daily_glow").SetPreserveAspect(false);
  // The picture depends on the amount, not on the day: a reward of exactly 200 already shows the
  // gift.
  const bool big = DailyBonusUtility::RewardOf(day) >= kGiftFrom;
  const std::string picture = big ? "rewards/daily_gift" : "rewards/daily_coins";
  component.normalObject = &CardLook(pack, "Normal", "rewards/daily_card", day, picture, colors::gold);
  component.claimedObject =
      &CardLook(pack, "Claimed", "rewards/daily_card_claimed", day, "ui/icon_tick", colors::white);
  GameObject& ring = Box(pack, "Outline", {0.5f, 0.5f}, {0, 0}, {kCardSize.x + 2 * kRim, kCardSize.y + 2 * kRim});
  Image& outline = AddImage(ring, colors::woodDark, "rewards/daily_ring");
  outline.SetPreserveAspect(false);
  component.selectImage = &glow;
  component.outline = &outline;
  // The ring is built in this same colour, so a card starts out looking unselected.
  component.normalColor = colors::woodDark;
  component.selectedColor = colors::gold;
}

}  // namespace

PopupDailyBonus& BuildDailyBonusPopup(GameObject& root, IUiAdverts& adverts) {
  GameObject& popup = Localised(Popup(root, "DailyBonus", "Daily bonus", {980, 1560}, colors::gold),
                                texts::kDailyBonus);
  auto& group = popup.AddComponent<CanvasGroup>();
  ZoomIn(popup);
  GameObject& frame = FrameOf(popup);

  GameObject& total = Box(frame, "Total", {0.5f, 0.5f}, {0, 560}, {440, 90});
  AddImage(total, colors::ink);
  AddImage(Box(total, "Coin", {0, 0.5f}, {50, 0}, {76, 76}), colors::white, "ui/coin");
  Text& totalText = Label(total, "Coins", "0", {0.5f, 0.5f}, {40, 0}, {320, 80}, 54, colors::gold);

  // The top row of cards spans 890 of the 940 width. The box is two rows high, which puts the row
  // centres 150 above and below its middle.
  GameObject& packs = Box(frame, "Packs", {0.5f, 0.5f}, {0, 150}, {940, 2 * kRow});
  for (int day = 0; day < DailyBonusUtility::kDays; ++day) BuildPack(packs, day);

  GameObject& countdown = Box(frame, "Countdown", {0.5f, 0.5f}, {0, -275}, {700, 150});
  Localised(Label(countdown, "Caption", "Next bonus in", {0.5f, 1}, {0, -25}, {700, 50}, 42, colors::woodDark),
            texts::kNextBonusIn);
  Text& time = Label(countdown, "Time", "00:00:00", {0.5f, 0}, {0, 45}, {600, 90}, 78, colors::ink);

  Button& claim = Localised(MakeButton(frame, "Claim", "Claim", {0.5f, 0.5f}, {-215, -460}, {390, 160}, colors::green,
                                       64), texts::kClaim);
  // Built with an empty caption because it carries two labels of its own, the multiplier on the
  // left and the claim text on the right.
  Button& claimx2 = MakeButton(frame, "ClaimX2", "", {0.5f, 0.5f}, {215, -460}, {390, 160}, colors::gold);
  Label(claimx2.gameObject(), "Multiplier", "x2", {0.5f, 0.5f}, {-70, 0}, {160, 130}, 90, colors::white)
      .SetOutlineWidth(7);
  Localised(Label(claimx2.gameObject(), "Watch", "Claim", {0.5f, 0.5f}, {80, 0}, {190, 100}, 50, colors::white),
            texts::kClaim)
      .SetOutlineWidth(4);
  Localised(Badge(claimx2.gameObject(), "AdMark", {-20, -20}, 70, colors::red, "AD"), texts::kAdMark);
  Button& close = Localised(MakeButton(frame, "Close", "Close", {0.5f, 0}, {0, 105}, {340, 130}, colors::red, 56),
                            texts::kClose);

  // Added after the parts so that their pointers can be filled in at once. The adverts object is
  // passed on by reference and has to outlive the popup.
  auto& component = popup.AddComponent<PopupDailyBonus>(adverts);
  component.packTransform = &packs;
  component.countDownObject = &countdown;
  component.nextRewardTime = &time;
  component.canvasGroup = &group;
  component.claim = &claim;
  component.claimx2 = &claimx2;
  component.totalCoinText = &totalText;
  component.closeButton = &close;
  popup.SetActive(false);
  return component;
}

}  // namespace woffin::screen_parts
