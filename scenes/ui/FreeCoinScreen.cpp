/*
 * Builds the free coins popup: a coin total, a row of three step cards, a countdown text, and the
 * claim and close buttons. BuildFreeCoinPopup adds the FreeCoinPanel early, because the cards show
 * the rewards stored in it, and then fills in the panel's references as each part is made.
 * BuildFreeCoinStep makes one card and returns its FreeCoinUnit, which the panel keeps in step
 * order. The claim button calls the panel directly, while closing is left to a separate
 * CloseButton component.
 */
#include "scenes/ui/FreeCoinScreen.h"

#include <string>

#include "rewards/FreeCoinPanel.h"
#include "rewards/FreeCoinUnit.h"
#include "localisation/LanguageManager.h"
#include "scenes/ui/Localised.h"
#include "scenes/ui/UiKit.h"
#include "ui/CloseButton.h"
#include "ui/ZoomOutInPopup.h"

namespace woffin {

using namespace ui_kit;

namespace {

constexpr Vector2 kFreeCoinCard{260, 340};
// Measured between card centres: with cards 260 wide it leaves 30 between them, and the three span
// 840 of the row's 900.
constexpr float kFreeCoinCardGap = 290;
// Indexed by step, like the looks below, so a fourth step would need another entry in both arrays.
constexpr const char* kFreeCoinPiles[] = {"rewards/free_coins_step1", "rewards/free_coins_step2", "rewards/free_coins_step3"};
// A card's three looks (the panel picks one per card as it opens). The cards are built showing
// one look each, so that the renderer prepares all three at the cards' size before the popup
// first opens.
constexpr const char* kFreeCoinCardLooks[] = {"rewards/free_coins_card_next", "rewards/free_coins_card_later",
                                              "rewards/free_coins_card_claimed"};

// The index must be 0 to 2, as it picks from both arrays. It also places the card: 0 goes to x =
// -290, 1 to the middle and 2 to 290.
FreeCoinUnit& BuildFreeCoinStep(GameObject& row, int index, int coins) {
  GameObject& card = Box(row, "Step" + std::to_string(index + 1), {0.5f, 0.5f},
                         {kFreeCoinCardGap * static_cast<float>(index - 1), 0}, kFreeCoinCard);
  Image& bg = AddImage(card, colors::white, kFreeCoinCardLooks[index]);
  bg.SetPreserveAspect(false);
  Localised(Label(card, "Day", "Step " + std::to_string(index + 1), {0.5f, 1}, {0, -62}, {230, 60}, 40,
                  colors::woodDark), texts::kStepNumber, std::to_string(index + 1));
  GameObject& coin = Box(card, "Coins", {0.5f, 0.5f}, {0, -10}, {200, 190});
  AddImage(coin, colors::white, kFreeCoinPiles[index]);
  Text& value = Label(card, "Value", "+" + std::to_string(coins), {0.5f, 0}, {0, 52}, {230, 70}, 54, colors::white);
  value.SetOutlineWidth(5);
  // The tick shares the coin pile's centre and starts hidden; the unit gets both objects so that
  // it can show either.
  GameObject& claimed = Box(card, "Claimed", {0.5f, 0.5f}, {0, -10}, {150, 150});
  AddImage(claimed, colors::white, "ui/icon_tick");
  claimed.SetActive(false);
  auto& unit = card.AddComponent<FreeCoinUnit>();
  unit._coinObj = &coin;
  unit._claimedObj = &claimed;
  unit._bg = &bg;
  // The same amount that the label shows, kept as a number; a change to one has to reach the
  // other.
  unit._coinValue = coins;
  return unit;
}

}  // namespace

FreeCoinPanel& BuildFreeCoinPopup(GameObject& root, IUiAdverts& adverts) {
  GameObject& popup = Localised(Popup(root, "FreeCoins", "Free coins", {960, 1180}, colors::gold), texts::kFreeCoins);
  ZoomIn(popup);
  GameObject& frame = FrameOf(popup);
  // Must come before the cards are built, since the loop below reads stepReward from this
  // component.
  auto& panel = popup.AddComponent<FreeCoinPanel>(adverts);

  GameObject& total = Box(frame, "Total", {0.5f, 1}, {0, -170}, {420, 100});
  AddImage(Box(total, "CoinIcon", {0, 0.5f}, {50, 0}, {90, 90}), colors::white, "ui/coin");
  panel._totalCoinText = &Label(total, "Coins", "0", {0, 0.5f}, {250, 0}, {300, 90}, 64, colors::ink);
  Localised(Label(frame, "Note", "Watch an advert for each step", {0.5f, 1}, {0, -255}, {880, 70}, 42,
                  colors::woodDark, false), texts::kAdvertPerStep);

  GameObject& row = Box(frame, "Steps", {0.5f, 0.5f}, {0, 20}, {900, kFreeCoinCard.y});
  // Cards are appended from first to last, so a unit's place in the list matches its index in
  // stepReward.
  for (int i = 0; i < 3; ++i) panel._freeCoinUnits.emplace_back(&BuildFreeCoinStep(row, i, panel.stepReward[static_cast<std::size_t>(i)]));
  // These three rely on the order of kFreeCoinCardLooks: next, later, claimed. Reordering that
  // array changes what the panel shows for each state.
  panel._avalibleIcon = kFreeCoinCardLooks[0];
  panel._unavalibleIcon = kFreeCoinCardLooks[1];
  panel._fadedIcon = kFreeCoinCardLooks[2];

  // Starts with the claimable text; the panel keeps the pointer so that it can replace it with a
  // countdown.
  panel.timeCountDownText = &Label(frame, "Countdown", LocalisedText(texts::kClaimable), {0.5f, 0.5f},
                                   {0, -200}, {700, 90}, 60, colors::woodDark);
  Button& claim = Localised(MakeButton(frame, "Claim", "Claim", {0.5f, 0}, {0, 265}, {420, 140}, colors::green, 60),
                            texts::kClaim);
  Localised(Badge(claim.gameObject(), "AdMark", {-18, -18}, 64, colors::red, "AD"), texts::kAdMark);
  claim.onClick() += Delegate<>::Bind(&panel, &FreeCoinPanel::PressClaim);
  // The panel gets the button's whole object, so hiding it takes the advert badge along.
  panel.btnClaim = &claim.gameObject();
  Button& close = Localised(MakeButton(frame, "Close", "Close", {0.5f, 0}, {0, 110}, {340, 130}, colors::red, 56),
                            texts::kClose);
  // The window to close is the popup's own rectangle, not the frame or the button.
  close.gameObject().AddComponent<CloseButton>().disableWindow = popup.GetComponent<RectTransform>();
  popup.SetActive(false);
  return panel;
}

}  // namespace woffin
